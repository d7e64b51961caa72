#include "game/decoration/SkHand.h"

#include "game/util/DesignMetrics.h"
#include "tests/game/decoration/CharacterFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using characters_test::CharacterFixture;
using engine::Vec2;

const Vec2 BEGIN{100.0f, 200.0f};
const Vec2 END{340.0f, 200.0f}; // 240 units: a 0.6 s glide at 400 units a second
constexpr float GLIDE_SECONDS = 0.6f;

// One animation start of the hand's skeleton, with where the hand stood.
struct Start {
    std::string name;
    Vec2 position;
    float time = 0.0f;
};

class SkHandTest : public CharacterFixture {
protected:
    void SetUp() override
    {
        CharacterFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        hand = SkHand::create();
        ASSERT_NE(hand, nullptr);
        scene->addChild(hand);
        skeleton = hand->getSkHandAni();
        ASSERT_NE(skeleton, nullptr);
        ASSERT_TRUE(skeleton->isLoaded());
        // The hand itself listens for completions only, so starts are free to watch.
        skeleton->setStartListener([this](int, const std::string& name) {
            starts.push_back({name, hand->getPosition(), clock});
        });
        scene->schedule([this](float dt) { clock += dt; }, 0.0f, "clock");
    }

    int countStarts(const std::string& name) const
    {
        int count = 0;
        for (const Start& start : starts) {
            count += start.name == name ? 1 : 0;
        }
        return count;
    }
    std::vector<Start> startsOf(const std::string& name) const
    {
        std::vector<Start> found;
        for (const Start& start : starts) {
            if (start.name == name) {
                found.push_back(start);
            }
        }
        return found;
    }
    // Frames until the lift has played to its end (the hand then waits or stops); false after 10 s.
    bool runUntilLiftEnded()
    {
        for (int frame = 0; frame < 600; ++frame) {
            const engine::skeleton::TrackEntry* entry = skeleton->getCurrent(0);
            // A finished lift stays the current entry until another animation starts. A second
            // call before the next press would therefore return true at once for the same lift.
            if (entry != nullptr && entry->getAnimationName() == "taiqilai" && entry->getCompletedLoops() > 0) {
                return true;
            }
            frames(1);
        }
        return false;
    }
    bool handIsIdle() const
    {
        // All three are needed: a hidden hand could still have a pending repeat or a running
        // skeleton.
        return !hand->isVisible() && hand->getNumberOfRunningActions() == 0 && skeleton->isAnimationPaused();
    }

    SkHand* hand = nullptr;
    engine::skeleton::SkeletonAnimation* skeleton = nullptr;
    std::vector<Start> starts;
    float clock = 0.0f;
};

TEST_F(SkHandTest, EveryTypePlaysItsAnimationWithTheLoopOfTheTable)
{
    struct Case {
        ESKHAND_ANI_TYPE type;
        const char* name;
        bool loop;
    };
    const Case cases[] = {
        {ESKHAND_ANI_CLICK, "dianji", true},
        {ESKHAND_ANI_PRESS, "dianxiaqu", false},
        {ESKHAND_ANI_LIFT, "taiqilai", false},
        {ESKHAND_ANI_IDLE, "zhengchang", false},
        {ESKHAND_ANI_POINT_DOWN, "xiangxiazhi", false},
        {ESKHAND_ANI_CIRCLE, "huaquan", true},
    };
    for (const Case& c : cases) {
        skeleton->pause();
        hand->playHandAniByType(c.type);
        expectPlaying(skeleton, c.name, c.loop);
        EXPECT_GT(durationOf(skeleton, c.name), 0.0f) << c.name;
    }
    // Values outside the table leave the previous animation alone, here the circle from the last
    // row above.
    for (int outside : {6, 7, -1}) {
        hand->playHandAniByType(static_cast<ESKHAND_ANI_TYPE>(outside));
        EXPECT_EQ(playing(skeleton), "huaquan") << outside;
    }
}

TEST_F(SkHandTest, TheSkeletonFollowsTheScreenFactors)
{
    const float savedW = DZ_SCALE_W;
    const float savedH = DZ_SCALE_H;
    // The factors are globals read while the hand is created. They are put back right after that
    // and before the first assertion, so a failure cannot leave them changed for other tests.
    DZ_SCALE_W = 1.5f;
    DZ_SCALE_H = 1.25f;
    SkHand* wide = SkHand::create();
    DZ_SCALE_W = savedW;
    DZ_SCALE_H = savedH;
    ASSERT_NE(wide, nullptr);
    EXPECT_FLOAT_EQ(wide->getSkHandAni()->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(wide->getSkHandAni()->getScaleY(), 1.25f);
    EXPECT_EQ(wide->getSkHandAni()->getLocalZOrder(), 1);
    EXPECT_EQ(wide->getSkHandAni()->getParent(), wide);
}

// Windows put the hand where the child must touch: the fingertip is the hand's position.
TEST_F(SkHandTest, TheFingertipIsAtTheHandsPositionAndTheHandIsAbout120UnitsHigh)
{
    hand->playReminderMoveAniFromBeginToEnd({300.0f, 480.0f}, {500.0f, 480.0f}, -1, 0.0f);
    // The extra 0.1 s of gliding at 400 units a second puts the hand near x = 340, short of the
    // end at 500, with the pressed pose still showing.
    seconds(durationOf(skeleton, "dianxiaqu") + 0.1f); // gliding, pressed: the fingertip touches
    const Vec2 spot = hand->getPosition();
    ASSERT_GT(spot.x, 300.0f);
    const engine::Rect drawn = drawnBounds();
    // The top edge of the drawing is compared with the position, as the fingertip is the highest
    // point of the pressed hand.
    EXPECT_NEAR(drawn.getMaxY(), spot.y, 8.0f);
    EXPECT_GT(drawn.size.height, 100.0f);
    EXPECT_LT(drawn.size.height, 140.0f);
    EXPECT_LT(drawn.getMinX(), spot.x); // the finger leans left of the body
    EXPECT_GT(drawn.getMaxX(), spot.x + 40.0f);

    hand->stopReminderAniAndHide();
    frames(1);
    EXPECT_EQ(drawnBounds().size.width, 0.0f);
}

// The count says how many press-and-glides are shown and whether the hand stays at the end.
TEST_F(SkHandTest, TheDragDemonstrationRunsAsManyCyclesAsTheCountSays)
{
    struct Case {
        int count;
        int cycles;
        bool visibleAtEnd;
    };
    // A count of -1 shows one cycle and leaves the hand standing at the end. Both 0 and 1 show one
    // cycle and hide it, and 3 shows three before hiding.
    const Case cases[] = {{-1, 1, true}, {0, 1, false}, {1, 1, false}, {3, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count));
        hand->stopReminderAniAndHide();
        frames(1);
        // The list grows over the whole test, so it is emptied for each case to count that case's
        // cycles alone.
        starts.clear();
        hand->playReminderMoveAniFromBeginToEnd(BEGIN, END, c.count, 0.25f);
        EXPECT_TRUE(hand->isVisible());
        EXPECT_EQ(hand->getPosition(), BEGIN);
        seconds(8.0f);

        EXPECT_EQ(countStarts("dianxiaqu"), c.cycles);
        EXPECT_EQ(countStarts("taiqilai"), c.cycles);
        for (const Start& press : startsOf("dianxiaqu")) {
            EXPECT_EQ(press.position, BEGIN);
        }
        for (const Start& lift : startsOf("taiqilai")) {
            EXPECT_EQ(lift.position, END);
        }
        EXPECT_EQ(hand->isVisible(), c.visibleAtEnd);
        // Hiding does not move the hand back: it stays where the last glide ended, whatever the
        // count.
        EXPECT_EQ(hand->getPosition(), END);
        EXPECT_EQ(hand->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(SkHandTest, TheHandGlidesAt400UnitsASecondAndWaitsTheRepeatDelay)
{
    const float press = durationOf(skeleton, "dianxiaqu");
    const float lift = durationOf(skeleton, "taiqilai");
    constexpr float DELAY = 0.5f;
    // Each step hands over to the next on a frame boundary, so up to three late frames are
    // accepted, about 0.058 s with the margin.
    constexpr float TOLERANCE = 3.5f / 60.0f; // a frame for each hand-over

    hand->playReminderMoveAniFromBeginToEnd(BEGIN, END, 2, DELAY);
    frames(30); // halfway through the press: still at the beginning
    EXPECT_EQ(hand->getPosition(), BEGIN);
    seconds(6.0f);

    const std::vector<Start> presses = startsOf("dianxiaqu");
    const std::vector<Start> lifts = startsOf("taiqilai");
    ASSERT_EQ(presses.size(), 2u);
    ASSERT_EQ(lifts.size(), 2u);
    // From press to lift lie the whole press animation and the 0.6 s glide, since the glide waits
    // until the press has finished.
    EXPECT_NEAR(lifts[0].time - presses[0].time, press + GLIDE_SECONDS, TOLERANCE);
    // From a lift to the next press lie the lift animation and the delay. The return to the
    // beginning adds no travel time.
    EXPECT_NEAR(presses[1].time - lifts[0].time, lift + DELAY, TOLERANCE);
    EXPECT_NEAR(lifts[1].time - presses[1].time, press + GLIDE_SECONDS, TOLERANCE);
    EXPECT_FALSE(hand->isVisible());
}

TEST_F(SkHandTest, MidwayThroughTheGlideTheHandIsBetweenTheEnds)
{
    const float press = durationOf(skeleton, "dianxiaqu");
    hand->playReminderMoveAniFromBeginToEnd(BEGIN, END, -1, 0.0f);
    // Half the glide is 0.3 s, or 120 units, which puts the hand near x = 220. The limits below,
    // 160 and 280, leave 60 units on either side for frame rounding.
    seconds(press + GLIDE_SECONDS / 2);
    const Vec2 midway = hand->getPosition();
    EXPECT_GT(midway.x, BEGIN.x + 60.0f);
    EXPECT_LT(midway.x, END.x - 60.0f);
    EXPECT_FLOAT_EQ(midway.y, BEGIN.y);
    EXPECT_EQ(playing(skeleton), "dianxiaqu"); // still pressed while it glides
}

TEST_F(SkHandTest, BeginEqualToEndGlidesAtOnceAndStillCycles)
{
    // A distance of zero gives a glide of zero length. The lift must still follow each press and
    // the count must still be used up.
    hand->playReminderMoveAniFromBeginToEnd(BEGIN, BEGIN, 2, 0.0f);
    seconds(4.0f);
    EXPECT_EQ(countStarts("dianxiaqu"), 2);
    EXPECT_EQ(countStarts("taiqilai"), 2);
    EXPECT_EQ(hand->getPosition(), BEGIN);
    EXPECT_FALSE(hand->isVisible());
}

TEST_F(SkHandTest, ACountBelowMinusOneRepeatsUntilStoppedAndStoppingInTheDelayCancelsIt)
{
    hand->playReminderMoveAniFromBeginToEnd(BEGIN, END, -2, 1.0f);
    for (int cycle = 0; cycle < 3; ++cycle) {
        ASSERT_TRUE(runUntilLiftEnded()) << cycle;
        frames(1);
        if (cycle < 2) {
            // Needed before looking for the next lift: until the new press starts, the finished
            // lift would be found again. The third round leaves it out, so the loop ends inside
            // the delay with three presses made.
            seconds(1.0f); // through the delay into the next press
        }
    }
    EXPECT_EQ(countStarts("dianxiaqu"), 3);
    EXPECT_TRUE(hand->isVisible());
    EXPECT_GT(hand->getNumberOfRunningActions(), 0u); // waiting to repeat

    hand->stopReminderAniAndHide();
    // Far longer than the one-second delay, so a repeat that had survived the stop would show up
    // as a fourth press.
    seconds(5.0f);
    EXPECT_EQ(countStarts("dianxiaqu"), 3);
    EXPECT_TRUE(handIsIdle());
    EXPECT_FALSE(hand->getReminderMoveComplete()); // only hidden: a later reminder shows it again
    // The form without arguments takes up the points of the last demonstration, hence the return
    // to BEGIN.
    hand->playReminderMoveAniFromBeginToEnd();
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(hand->getPosition(), BEGIN);
}

TEST_F(SkHandTest, TheTwoPointFormKeepsTheEarlierCountAndDelay)
{
    const Vec2 otherBegin{50.0f, 50.0f};
    const Vec2 otherEnd{50.0f, 250.0f};
    hand->playReminderMoveAniFromBeginToEnd(BEGIN, END, 2, 0.2f);
    hand->stopReminderAniAndHide(); // before the first press has finished: two still to come
    hand->playReminderMoveAniFromBeginToEnd(otherBegin, otherEnd);
    seconds(6.0f);
    const std::vector<Start> presses = startsOf("dianxiaqu");
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[1].position, otherBegin);
    EXPECT_EQ(startsOf("taiqilai").back().position, otherEnd);
    // Hiding at the end shows that the earlier count of 2 is still in force, as a count of -1
    // would leave the hand visible.
    EXPECT_FALSE(hand->isVisible());
}

TEST_F(SkHandTest, StopHandAniFreezesTheGlide)
{
    const float press = durationOf(skeleton, "dianxiaqu");
    hand->playReminderMoveAniFromBeginToEnd(BEGIN, END, -1, 0.0f);
    // The same halfway point as in the glide test, so the hand is moving when it is stopped.
    seconds(press + GLIDE_SECONDS / 2);
    hand->stopHandAni();
    const Vec2 frozen = hand->getPosition();
    seconds(2.0f);
    EXPECT_EQ(hand->getPosition(), frozen);
    EXPECT_TRUE(skeleton->isAnimationPaused());
    EXPECT_TRUE(hand->isVisible()); // stopping is not hiding
    // No lift was started, so the stop drops the rest of the sequence as well as the movement.
    EXPECT_EQ(countStarts("taiqilai"), 0);
}

TEST_F(SkHandTest, TapAndCircleRemindersShowTheHandAtTheSpot)
{
    struct Case {
        const char* what;
        std::function<void(SkHand&)> remind;
        Vec2 at;
        const char* animation;
    };
    const Vec2 spot{420.0f, 610.0f};
    const Case cases[] = {
        {"tap here", [&](SkHand& h) { h.playReminderClickAni(spot); }, spot, "dianji"},
        {"tap where it stands", [](SkHand& h) { h.playReminderClickAni(); }, BEGIN, "dianji"},
        {"circle", [&](SkHand& h) { h.playReminderRotatePoint(spot); }, spot, "huaquan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Standing at BEGIN first gives the form without a point a known place to tap, and makes
        // the other two cases prove that they move the hand.
        hand->setPosition(BEGIN);
        hand->stopReminderAniAndHide();
        c.remind(*hand);
        EXPECT_TRUE(hand->isVisible());
        EXPECT_EQ(hand->getPosition(), c.at);
        expectPlaying(skeleton, c.animation, true);
    }
}

TEST_F(SkHandTest, TheFadeInStandsStillThenTaps)
{
    const Vec2 spot{200.0f, 300.0f};
    hand->setVisible(false);
    // The first time is a wait and the second the fade. At 0.4 s the skeleton is still clear, at
    // 0.75 s about half faded in, and at 1.05 s opaque and tapping.
    hand->playReminderClickAniWithFadeIn(spot, 0.5f, 0.5f);
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(hand->getPosition(), spot);
    EXPECT_EQ(playing(skeleton), "zhengchang");
    // The fade works on the skeleton's opacity, so the hand node itself already counts as visible.
    EXPECT_EQ(skeleton->getOpacity(), 0);

    seconds(0.4f);
    EXPECT_EQ(skeleton->getOpacity(), 0); // still waiting
    seconds(0.35f);
    EXPECT_GT(skeleton->getOpacity(), 60);
    EXPECT_LT(skeleton->getOpacity(), 255);
    seconds(0.3f);
    EXPECT_EQ(skeleton->getOpacity(), 255);
    expectPlaying(skeleton, "dianji", true);
}

TEST_F(SkHandTest, ATapLearnedDuringTheFadeInEndsItStandingStill)
{
    hand->playReminderClickAniWithFadeIn(BEGIN, 0.2f, 0.2f);
    hand->setReminderClickComplete(true); // the flag alone: the fade keeps running
    seconds(1.0f);
    EXPECT_EQ(skeleton->getOpacity(), 255);
    // The tap that would follow the fade looks at the flag when its turn comes, so the hand ends
    // opaque in its resting pose.
    EXPECT_EQ(playing(skeleton), "zhengchang");
}

TEST_F(SkHandTest, PlayFadeInRunsTheCallersActionAfterTheFade)
{
    int calls = 0;
    const Vec2 spot{150.0f, 450.0f};
    // Wait and fade add up to 0.6 s, so the action has not run at 0.5 s and has run once at 0.7 s.
    hand->playFadeIn(0.3f, 0.3f, spot, engine::CallFunc::create([&calls] { ++calls; }));
    EXPECT_EQ(hand->getPosition(), spot);
    EXPECT_EQ(playing(skeleton), "zhengchang");
    seconds(0.5f);
    EXPECT_EQ(calls, 0);
    seconds(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(skeleton->getOpacity(), 255);

    hand->playFadeIn(0.1f, 0.1f, nullptr); // no action: just the fade
    // Starting a new fade makes the skeleton clear again at once, although the previous one had
    // left it opaque.
    EXPECT_EQ(skeleton->getOpacity(), 0);
    seconds(0.3f);
    EXPECT_EQ(skeleton->getOpacity(), 255);
    EXPECT_EQ(calls, 1);
}

// Once a lesson is learned its reminders leave the hand hidden, still and where it was.
TEST_F(SkHandTest, LearnedLessonsSilenceTheirReminders)
{
    const Vec2 spot{500.0f, 700.0f};
    struct Case {
        const char* what;
        std::function<void(SkHand&)> learn;
        std::function<void(SkHand&)> remind;
    };
    auto learnTap = [](SkHand& h) { h.setReminderClickCompleteAndStopAni(true); };
    auto learnDrag = [](SkHand& h) { h.setReminderMoveCompleteAndStopAni(true); };
    auto learnCircle = [](SkHand& h) {
        // Sets the flag and stops the hand in two calls, where the tap and drag cases use one
        // combined setter.
        h.setReminderRotateComplete(true);
        h.stopReminderAniAndHide();
    };
    int callbackCalls = 0;
    const Case cases[] = {
        {"tap", learnTap, [](SkHand& h) { h.playReminderClickAni(); }},
        {"tap at", learnTap, [&](SkHand& h) { h.playReminderClickAni(spot); }},
        {"tap with fade", learnTap, [&](SkHand& h) { h.playReminderClickAniWithFadeIn(spot, 0.1f, 0.1f); }},
        {"fade", learnTap,
         [&](SkHand& h) { h.playFadeIn(0.1f, 0.1f, engine::CallFunc::create([&] { ++callbackCalls; })); }},
        {"fade at", learnTap,
         [&](SkHand& h) { h.playFadeIn(0.1f, 0.1f, spot, engine::CallFunc::create([&] { ++callbackCalls; })); }},
        {"drag", learnDrag, [&](SkHand& h) { h.playReminderMoveAniFromBeginToEnd(spot, END, 3, 0.0f); }},
        {"drag two points", learnDrag, [&](SkHand& h) { h.playReminderMoveAniFromBeginToEnd(spot, END); }},
        {"drag again", learnDrag, [](SkHand& h) { h.playReminderMoveAniFromBeginToEnd(); }},
        {"circle", learnCircle, [&](SkHand& h) { h.playReminderRotatePoint(spot); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flags stay set on a hand, so each case gets a new one to keep its lesson from
        // silencing the next case.
        SkHand* fresh = SkHand::create();
        scene->addChild(fresh);
        fresh->setPosition(BEGIN);
        fresh->playReminderMoveAniFromBeginToEnd(BEGIN, END, -2, 0.0f); // busy when the lesson is learned
        // Two frames are too few to finish the press, so the hand is still at BEGIN when the
        // lesson is learned, which is the position expected below.
        frames(2);
        c.learn(*fresh);
        // Taken after learning and before reminding, so the later comparison shows that the
        // silenced reminder did not even switch the animation.
        const std::string before = playing(fresh->getSkHandAni());
        c.remind(*fresh);
        seconds(1.0f);
        EXPECT_FALSE(fresh->isVisible());
        EXPECT_EQ(fresh->getPosition(), BEGIN);
        EXPECT_EQ(fresh->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(fresh->getSkHandAni()->getNumberOfRunningActions(), 0u);
        EXPECT_TRUE(fresh->getSkHandAni()->isAnimationPaused());
        EXPECT_EQ(playing(fresh->getSkHandAni()), before);
        fresh->removeFromParent();
    }
    // The fade cases each pass an action, and a silenced fade must not run it.
    EXPECT_EQ(callbackCalls, 0);
}

TEST_F(SkHandTest, EachLessonSilencesOnlyItsOwnReminders)
{
    hand->setReminderMoveCompleteAndStopAni(true);
    EXPECT_TRUE(hand->getReminderMoveComplete());
    EXPECT_FALSE(hand->isVisible());
    // The drag lesson has just hidden the hand, and a tap reminder must bring it back because it
    // looks at a different flag.
    hand->playReminderClickAni(BEGIN);
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(playing(skeleton), "dianji");

    hand->setReminderClickCompleteAndStopAni(true);
    hand->playReminderRotatePoint(END);
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(playing(skeleton), "huaquan");

    hand->setReminderClickCompleteAndStopAni(false); // a window may give the lesson back
    hand->playReminderClickAni();
    EXPECT_EQ(playing(skeleton), "dianji");
}

TEST_F(SkHandTest, TheTouchSteps)
{
    // This call stores BEGIN as the starting point. The hand is then stopped and moved to END, so
    // its return to BEGIN can come from the touch step alone.
    hand->playReminderMoveAniFromBeginToEnd(BEGIN, END, -1, 0.0f);
    hand->stopHandAni();
    hand->setPosition(END);
    hand->playHandTouchBeginAni();
    EXPECT_EQ(hand->getPosition(), BEGIN);
    expectPlaying(skeleton, "dianxiaqu", false);
    hand->stopHandAni();
    hand->playHandTouchEndAni();
    expectPlaying(skeleton, "taiqilai", false);

    hand->setReminderMoveCompleteAndStopAni(true);
    hand->playHandTouchBeginAni(); // not a reminder: the flag does not hold it back
    EXPECT_EQ(playing(skeleton), "dianxiaqu");
    EXPECT_EQ(hand->getPosition(), BEGIN);
}

} // namespace
