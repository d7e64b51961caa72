/*
 * Checks how the notification center delivers posts by name, replaces and removes observers, and
 * copes with changes made while a post is under way. The center is one shared instance, so the
 * fixture takes its observers out again after each test. Handlers append to a log whose order and
 * content are compared at the end.
 */
#include "engine/events/NotificationCenter.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

struct Message : Ref {
    int number = 0;
};

class NotificationCenterTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The handlers capture the fixture, so observers left behind in the shared center would
        // call into a destroyed object during a later test.
        for (const int* target : {&a_, &b_, &c_}) {
            center().removeAllObservers(target);
        }
    }
    static NotificationCenter& center() { return NotificationCenter::getInstance(); }
    NotificationCenter::Handler logAs(const std::string& name)
    {
        // A post without an object arrives as null, and dynamic_cast turns null into null, so the
        // bare name is logged. With message 22, observer "a" logs "a:22".
        return [this, name](Ref* object) {
            const auto* message = dynamic_cast<Message*>(object);
            log_.push_back(name + (message ? ":" + std::to_string(message->number) : ""));
        };
    }

    // Their values do not matter: the addresses serve as three distinct observer identities.
    int a_ = 0, b_ = 0, c_ = 0;
    std::vector<std::string> log_;
};

TEST_F(NotificationCenterTest, ObserversOfTheNameHearItInOrderWithItsObject)
{
    center().addObserver(&a_, "MINI_GAME_SEND_COIN", logAs("a"));
    center().addObserver(&b_, "ENotify_Dialog_Tip", logAs("b"));
    center().addObserver(&c_, "MINI_GAME_SEND_COIN", logAs("c"));
    RefPtr<Message> message(new Message);
    // The new object starts with one reference and RefPtr adds its own; giving up the first leaves
    // the RefPtr as sole owner.
    message->release();
    message->number = 22;
    center().postNotification("MINI_GAME_SEND_COIN", message.get());
    center().postNotification("ENotify_Dialog_Tip");
    center().postNotification("nobody listens");
    EXPECT_EQ(log_, (std::vector<std::string>{"a:22", "c:22", "b"}));
}

TEST_F(NotificationCenterTest, RegisteringTwiceReplacesAndRemovalIsByTargetAndName)
{
    center().addObserver(&a_, "n", logAs("first"));
    // Same target and same name, so this takes the place of "first" rather than joining it. The
    // "m" observer has the same target but another name and outlives the removal of "n".
    center().addObserver(&a_, "n", logAs("second"));
    center().addObserver(&a_, "m", logAs("m"));
    center().postNotification("n");
    center().removeObserver(&a_, "n");
    center().postNotification("n");
    center().postNotification("m");
    center().removeAllObservers(&a_);
    center().postNotification("m");
    EXPECT_EQ(log_, (std::vector<std::string>{"second", "m"}));
}

TEST_F(NotificationCenterTest, ObserversRemovedDuringAPostAreNotCalled)
{
    // While the first post is running, the handler removes itself and "b", whose turn has not
    // come, and adds "c". The first post therefore logs just "a": "b" is skipped and "c" waits.
    // The second post reaches "c" alone.
    center().addObserver(&a_, "n", [this](Ref*) {
        log_.push_back("a");
        center().removeAllObservers(&a_);
        center().removeObserver(&b_, "n");
        center().addObserver(&c_, "n", logAs("c"));
    });
    center().addObserver(&b_, "n", logAs("b"));
    center().postNotification("n");
    center().postNotification("n");
    EXPECT_EQ(log_, (std::vector<std::string>{"a", "c"}));
}

TEST_F(NotificationCenterTest, TheObjectLivesThroughThePost)
{
    // Deliberately a raw pointer with the single reference from new. Once the first observer
    // releases it, the object lasts until "b" reads the number 5 only if the center holds a
    // reference during the post.
    Message* message = new Message;
    message->number = 5;
    // The first observer drops the sender's only reference; the second still reads the object.
    center().addObserver(&a_, "n", [message](Ref*) { message->release(); });
    center().addObserver(&b_, "n", logAs("b"));
    center().postNotification("n", message);
    EXPECT_EQ(log_, std::vector<std::string>{"b:5"});
}

} // namespace
} // namespace engine
