/*
 * Checks the order in which the state machine runs exits and entries and which two states it
 * remembers. The test states write "+" and their letter into the owner's diary on entry and "-" on
 * exit, so one string shows the whole sequence.
 */
#include "game/cooking/StateMachine.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// An owner that writes down the entries and exits its states run.
struct Diary {
    std::string entries;
};

class Step : public State<Diary> {
public:
    explicit Step(char name) : name_(name) {}
    const char* getName() const override { return "step"; }
    void onEnter(Diary* diary) override { diary->entries += std::string("+") + name_; }
    void onExit(Diary* diary) override { diary->entries += std::string("-") + name_; }

private:
    char name_;
};

TEST(StateMachineTest, RevertingRightAfterAChangeReturnsAndSwapsTheTwo)
{
    Diary diary;
    Step a('a');
    Step b('b');
    StateMachine<Diary> machine(&diary);
    machine.setCurrentState(&a);
    // Setting the first state runs no entry, so the diary is still empty.
    EXPECT_EQ(diary.entries, "");
    machine.changeState(&b);
    EXPECT_EQ(machine.getCurrentState(), &b);
    EXPECT_EQ(machine.getPreviousState(), &a);
    machine.revertToPreviousState();
    EXPECT_EQ(machine.getCurrentState(), &a);
    EXPECT_EQ(machine.getPreviousState(), &b);
    // Reverting is a full change: b is left before a is entered again.
    EXPECT_EQ(diary.entries, "-a+b-b+a");
}

TEST(StateMachineTest, ChangingToTheSameStateRunsItsExitAndEntry)
{
    Diary diary;
    Step a('a');
    StateMachine<Diary> machine(&diary);
    machine.setCurrentState(&a);
    machine.changeState(&a);
    EXPECT_EQ(diary.entries, "-a+a");
    EXPECT_EQ(machine.getPreviousState(), &a);
}

} // namespace
