#include "game/shell/ButtonTouch.h"

#include "game/platform/SoundManage.h"
#include "tests/support/ShellFixture.h"

#include <vector>

namespace shell_test {
namespace {

const engine::Vec2 ON_BUTTON{320.0f, 480.0f};
const engine::Vec2 OFF_BUTTON{40.0f, 40.0f};

struct Gesture {
    const char* name;
    // Where the finger moves to before it is lifted, and where it is lifted.
    engine::Vec2 movedTo;
    engine::Vec2 liftedAt;
    int actions;
};

// A 100 x 100 button in the middle of the screen whose action counts its calls.
class ButtonTouchTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        SoundManage::getInstance()->setSoundOn(true);
        button = engine::ui::Widget::create();
        button->setContentSize(engine::Size{100.0f, 100.0f});
        button->setAnchorPoint(engine::Vec2{0.5f, 0.5f});
        button->setPosition(ON_BUTTON);
        button->setTouchEnabled(true);
        button->addTouchEventListener([this](engine::Ref*, engine::ui::TouchEventType type) {
            if (ButtonTouch::clicked(type)) {
                ++actions;
            }
        });
        runningScene()->addChild(button);
        frames(1);
        env.clearRecords();
    }

    void touch(engine::TouchPhase phase, engine::Vec2 at)
    {
        engine::Director::getInstance().getEventDispatcher().dispatchTouch(phase, 1, at);
    }

    engine::ui::Widget* button = nullptr;
    int actions = 0;
};

// The click is heard as the finger goes down, whatever follows; the action waits for the finger
// to be lifted on the button.
TEST_F(ButtonTouchTest, ClicksOnPressAndActsOnlyWhenLiftedOnTheButton)
{
    const std::vector<Gesture> gestures = {
        {"tap", ON_BUTTON, ON_BUTTON, 1},
        {"slide within the button", ON_BUTTON + engine::Vec2{30.0f, 0.0f}, ON_BUTTON + engine::Vec2{30.0f, 0.0f}, 1},
        {"slide off and lift", OFF_BUTTON, OFF_BUTTON, 0},
    };
    for (const Gesture& gesture : gestures) {
        env.clearRecords();
        actions = 0;
        touch(engine::TouchPhase::Began, ON_BUTTON);
        EXPECT_EQ(env.countEffectPlays("effect_button"), 1) << gesture.name << ": the click as the finger goes down";
        EXPECT_EQ(actions, 0) << gesture.name;
        touch(engine::TouchPhase::Moved, gesture.movedTo);
        touch(engine::TouchPhase::Ended, gesture.liftedAt);
        frames(1);
        EXPECT_EQ(env.countEffectPlays("effect_button"), 1) << gesture.name << ": one click for one touch";
        EXPECT_EQ(actions, gesture.actions) << gesture.name;
    }
}

TEST_F(ButtonTouchTest, ATouchBesideTheButtonIsSilent)
{
    touch(engine::TouchPhase::Began, OFF_BUTTON);
    touch(engine::TouchPhase::Ended, OFF_BUTTON);
    frames(1);
    EXPECT_EQ(env.countEffectPlays("effect_button"), 0);
    EXPECT_EQ(actions, 0);
}

TEST_F(ButtonTouchTest, WithTheSoundOffTheButtonStillActs)
{
    SoundManage::getInstance()->setSoundOn(false);
    env.clearRecords();
    tap(ON_BUTTON);
    frames(1);
    EXPECT_EQ(env.countEffectPlays("effect_button"), 0);
    EXPECT_EQ(actions, 1);
}

} // namespace
} // namespace shell_test
