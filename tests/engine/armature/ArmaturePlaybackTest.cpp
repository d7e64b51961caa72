/*
 * Plays the test rig's movements in steps of 1/60 s and checks the poses, the reported events and
 * the lifetime rules around callbacks. Tests add a rig, attach an EventLog or a callback, start a
 * movement and then call run(), which advances tick_ and the scene together. Listeners go on
 * before the first frame is run, since START is reported on that frame and not inside play(). At
 * 24 fps a tick is 0.4 of a movement frame, which is where most expected numbers come from.
 */
#include "tests/engine/armature/ArmatureTestSupport.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::armature::testing {
namespace {

using ::testing::ElementsAre;

class ArmaturePlayback : public RigFixture {
protected:
    // Runs frames, counting them in tick_ so that events carry the frame they arrived in.
    void run(int count)
    {
        for (int i = 0; i < count; ++i) {
            // Raised before the frame runs, so events of the first frame carry 1, not 0.
            ++tick_;
            frame();
        }
    }
    const BonePose& pose(Armature* rig, const std::string& bone)
    {
        // The poses are ordered like the armature's bones, so the bone's index picks its pose;
        // at() throws if that index is out of range.
        return rig->getAnimation()->getPoses().at(static_cast<std::size_t>(rig->getArmatureData().boneIndex(bone)));
    }
    int tick_ = 0;
};

struct BoneSample {
    int ticks;       // 1/60 s frames after play
    float bodyX;     // linear 0 -> 120 over frames 0..12 at 24 fps (30 ticks)
    float armAngle;  // ease-in 0 -> 90
    int flagDisplay; // display 0 from frame 0, display 1 from frame 6
};

class ArmatureBoneSamples : public ArmaturePlayback, public ::testing::WithParamInterface<BoneSample> {};

TEST_P(ArmatureBoneSamples, BonesTakeTheKeyedValuesAtTheirFrame)
{
    Armature* rig = addRig();
    rig->getAnimation()->playWithIndex(0);
    run(GetParam().ticks);
    EXPECT_NEAR(pose(rig, "body").position.x, GetParam().bodyX, 1e-3f);
    EXPECT_NEAR(pose(rig, "arm").rotation, GetParam().armAngle, 1e-3f);
    EXPECT_EQ(pose(rig, "flag").displayIndex, GetParam().flagDisplay);
}

// 5 ticks are 2 movement frames: the body is at 120 * 2 / 12 = 20 and the arm at 90 * (2 / 12)^2 =
// 2.5. 15 ticks are 6 frames, where the flag switches. The 0 case shows that play itself sets the
// first pose, and 90 ticks show that the last pose is held after the end.
INSTANTIATE_TEST_SUITE_P(Move, ArmatureBoneSamples,
                         ::testing::Values(BoneSample{0, 0, 0, 0}, BoneSample{5, 20, 90.0f / 36, 0},
                                           BoneSample{15, 60, 22.5f, 1}, BoneSample{30, 120, 90, 1},
                                           BoneSample{90, 120, 90, 1}));

TEST_F(ArmaturePlayback, ChildBonesFollowTheirParents)
{
    Armature* rig = addRig();
    rig->getAnimation()->playWithIndex(0);
    run(30);
    // The arm hangs 20 units right of the body, which moved 120 and turned nothing; the node's
    // origin sits on the armature's origin inside the content box.
    const Vec2 origin = rig->getAnchorPointInPoints();
    EXPECT_TRUE(rig->getBoneTransform("arm").apply({0, 0}).fuzzyEquals(origin + Vec2{140, 0}, 1e-3f));
    // Turned 90 degrees clockwise, the arm's up points to the right.
    EXPECT_TRUE(rig->getBoneTransform("arm").applyToVector({0, 1}).fuzzyEquals({1, 0}, 1e-4f));
}

TEST_F(ArmaturePlayback, ContentSizeBoundsTheSetUpPoseAndTheAnchorIsTheOrigin)
{
    Armature* rig = addRig();
    // body spans x -20..20, y -20..20; the arm at x 20 spans x 10..30, y -30..30; the flag is hidden.
    EXPECT_EQ(rig->getContentSize(), Size(50, 60));
    // The origin lies 20 of 50 units from the left edge and 30 of 60 from the bottom, hence 0.4
    // and 0.5.
    EXPECT_TRUE(rig->getAnchorPoint().fuzzyEquals({0.4f, 0.5f}, 1e-6f));
    rig->setPosition(100, 200);
    EXPECT_TRUE(rig->convertToWorldSpace(rig->getBoneTransform("body").apply({0, 0})).fuzzyEquals({100, 200}, 1e-3f));
}

TEST_F(ArmaturePlayback, AMovementPlayedOnceReportsStartEventsAndCompleteOnce)
{
    Armature* rig = addRig();
    EventLog log;
    log.attach(rig, &tick_);
    rig->getAnimation()->play("move");
    // Four times the movement's length, so a second COMPLETE or a restart would show up in the
    // log.
    run(120);
    // 12 frames at 24 fps end after 30 frames of 1/60 s; the event on frame 6 comes on the 15th.
    EXPECT_THAT(log.lines, ElementsAre("1 START move", "15 event half@6", "30 COMPLETE move"));
    EXPECT_FALSE(rig->getAnimation()->isPlaying());
    EXPECT_TRUE(rig->getAnimation()->isComplete());
    // The id outlives the movement, so it cannot be used to tell whether something is still
    // playing.
    EXPECT_EQ(rig->getAnimation()->getCurrentMovementID(), "move");
}

TEST_F(ArmaturePlayback, ALoopingMovementReportsEveryLoop)
{
    Armature* rig = addRig();
    EventLog log;
    log.attach(rig, &tick_);
    rig->getAnimation()->playWithIndex(1);
    run(95);
    // A looping movement reports START only once, and LOOP_COMPLETE takes the place of COMPLETE.
    EXPECT_THAT(log.lines,
                ElementsAre("1 START spin", "30 LOOP_COMPLETE spin", "60 LOOP_COMPLETE spin", "90 LOOP_COMPLETE spin"));
    EXPECT_TRUE(rig->getAnimation()->isPlaying());
    // 5 frames into the fourth pass: 5/30 of a turn.
    EXPECT_NEAR(pose(rig, "arm").rotation, 60.0f, 1e-3f);
}

struct LoopOverride {
    int index;
    // -1 leaves looping to the file, 0 plays once and 1 loops.
    int loop;
    bool expectLooping;
};

class ArmatureLoopOverride : public ArmaturePlayback, public ::testing::WithParamInterface<LoopOverride> {};

TEST_P(ArmatureLoopOverride, TheLoopArgumentOverridesTheFile)
{
    Armature* rig = addRig();
    rig->getAnimation()->playWithIndex(GetParam().index, -1, GetParam().loop);
    // One pass of either movement takes 30 ticks, so at 45 a single play has stopped and a loop is
    // in its second pass.
    run(45);
    EXPECT_EQ(rig->getAnimation()->isPlaying(), GetParam().expectLooping);
}

INSTANTIATE_TEST_SUITE_P(Loops, ArmatureLoopOverride,
                         ::testing::Values(LoopOverride{0, -1, false}, LoopOverride{0, 1, true},
                                           LoopOverride{1, -1, true}, LoopOverride{1, 0, false}));

TEST_F(ArmaturePlayback, ACallbackMayClearItselfAndIsNotCalledAgain)
{
    Armature* rig = addRig();
    int calls = 0;
    rig->getAnimation()->setMovementEventCallFunc([&](Armature* armature, MovementEventType, const std::string&) {
        ++calls;
        // This replaces the callable while it is running, so the animation has to keep the running
        // one alive until it returns.
        armature->getAnimation()->setMovementEventCallFunc(nullptr);
    });
    rig->getAnimation()->playWithIndex(1);
    // Long enough for START and three loop ends, of which only START may be counted.
    run(100);
    EXPECT_EQ(calls, 1);
}

TEST_F(ArmaturePlayback, AClearedCallbackHearsNothing)
{
    Armature* rig = addRig();
    int calls = 0;
    rig->getAnimation()->setMovementEventCallFunc([&](Armature*, MovementEventType, const std::string&) { ++calls; });
    rig->getAnimation()->setMovementEventCallFunc(nullptr);
    rig->getAnimation()->playWithIndex(0);
    run(40);
    EXPECT_EQ(calls, 0);
}

TEST_F(ArmaturePlayback, CompleteMayRemoveTheArmatureFromItsParent)
{
    Armature* rig = addRig();
    frame(); // the pool lets go; the scene is the only owner
    bool removed = false;
    rig->getAnimation()->setMovementEventCallFunc([&](Armature* armature, MovementEventType type, const std::string&) {
        if (type == MovementEventType::COMPLETE) {
            // With the scene as sole owner, this gives up the last lasting reference in the middle
            // of the armature's own update, which must still finish cleanly. rig may not be used
            // after this.
            armature->removeFromParent();
            removed = true;
        }
    });
    rig->getAnimation()->playWithIndex(0);
    run(40);
    EXPECT_TRUE(removed);
    EXPECT_EQ(scene().getChildrenCount(), 0u);
}

TEST_F(ArmaturePlayback, PlayingAnotherMovementFromACallbackDropsTheRestOfTheOld)
{
    Armature* rig = addRig();
    EventLog log;
    log.attach(rig, &tick_);
    // Replaces the movement callback that attach() installed, so this one has to write to the log
    // itself.
    rig->getAnimation()->setMovementEventCallFunc(
        [&](Armature* armature, MovementEventType type, const std::string& id) {
            log.record(EventLog::name(type) + " " + id);
            if (type == MovementEventType::START && id == "move") {
                armature->getAnimation()->play("spin");
            }
        });
    rig->getAnimation()->play("move");
    // One long frame takes "move" through its event and its end; "spin" replaced it at its start.
    ++tick_;
    // One second is twice the length of "move", so without the switch both its event and COMPLETE
    // would be reported here.
    frame(1.0f);
    run(30);
    // "spin" reports START on the frame after the long one and does not inherit that frame's
    // remaining time: its first loop ends 30 ticks on, counting 2 to 31.
    EXPECT_THAT(log.lines, ElementsAre("1 START move", "2 START spin", "31 LOOP_COMPLETE spin"));
}

TEST_F(ArmaturePlayback, SpeedScalePauseAndResume)
{
    Armature* rig = addRig();
    EventLog log;
    log.attach(rig, &tick_);
    rig->getAnimation()->setSpeedScale(2.0f);
    rig->getAnimation()->playWithIndex(0);
    run(5);
    rig->getAnimation()->pause();
    run(50);
    // At double speed 5 ticks are 4 movement frames, so x is 120 * 4 / 12 = 40, and the 50 paused
    // ticks have added nothing.
    EXPECT_NEAR(pose(rig, "body").position.x, 40.0f, 1e-3f);
    rig->getAnimation()->resume();
    run(10);
    // Frame 6 is reached after 7.5 running ticks, so on the 8th, and the end after 15. The pause
    // shifts both by 50, to 58 and 65.
    EXPECT_THAT(log.lines, ElementsAre("1 START move", "58 event half@6", "65 COMPLETE move"));
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST_F(ArmaturePlayback, DurationToBlendsFromThePreviousPose)
{
    Armature* rig = addRig();
    rig->getAnimation()->play("move");
    run(30);
    ASSERT_NEAR(pose(rig, "body").position.x, 120.0f, 1e-3f);
    // "fade" blends over 5 frames (its file's durationTo) into its first frame, where x is 0.
    rig->getAnimation()->play("fade");
    run(6); // 2.4 of 5 frames
    EXPECT_NEAR(pose(rig, "body").position.x, 120.0f * (1.0f - 2.4f / 5.0f), 1e-2f);
    // 13 ticks in all are 5.2 frames, just past the blend's 5.
    run(7); // blended in; then "fade" itself plays
    EXPECT_NEAR(pose(rig, "body").position.x, 0.0f, 1e-3f);
    // Cut straight in: durationTo 0.
    rig->getAnimation()->play("move", 0);
    run(30);
    rig->getAnimation()->play("fade", 0);
    // A single tick is enough to tell: a blend would still leave x close to 120.
    run(1);
    EXPECT_NEAR(pose(rig, "body").position.x, 0.0f, 1e-3f);
}

TEST_F(ArmaturePlayback, UnknownMovementsAreLoggedAndChangeNothing)
{
    Armature* rig = addRig();
    rig->getAnimation()->playWithIndex(1);
    run(3);
    // Capturing starts after the valid play, so the messages found below come from the three bad
    // requests.
    engine::testing::LogCapture capture;
    rig->getAnimation()->play("dance");
    rig->getAnimation()->playWithIndex(7);
    rig->getAnimation()->playWithIndex(-1);
    // A refused request leaves the running movement alone instead of stopping it.
    EXPECT_EQ(rig->getAnimation()->getCurrentMovementID(), "spin");
    EXPECT_TRUE(rig->getAnimation()->isPlaying());
    EXPECT_TRUE(capture.contains("dance"));
    EXPECT_TRUE(capture.contains("no animation 7"));
    EXPECT_EQ(rig->getAnimation()->getMovementCount(), 3);
}

TEST_F(ArmaturePlayback, AnUnknownArmatureIsEmptyNotNull)
{
    engine::testing::LogCapture capture;
    Armature* ghost = Armature::create("ghost");
    // Callers can chain getAnimation() on the result without a null check; the steps below show
    // that such an armature can also be added, played and run.
    ASSERT_NE(ghost, nullptr);
    EXPECT_TRUE(capture.contains("ghost"));
    scene().addChild(ghost);
    ghost->getAnimation()->playWithIndex(0);
    run(5);
    EXPECT_EQ(ghost->getAnimation()->getMovementCount(), 0);
    EXPECT_EQ(ghost->getContentSize(), Size(0, 0));
    EXPECT_FALSE(ghost->getAnimation()->isPlaying());
}

TEST_F(ArmaturePlayback, RemovingTheFileKeepsArmaturesAlreadyMade)
{
    Armature* rig = addRig();
    // The manager forgets the data while the rig still uses it, so an armature may not rely on the
    // manager's entry once it has been made.
    ArmatureDataManager::getInstance().removeArmatureFileInfo(RIG_FILE);
    EXPECT_EQ(ArmatureDataManager::getInstance().getArmatureData("rig"), nullptr);
    EXPECT_FALSE(ArmatureDataManager::getInstance().isArmatureFileLoaded(RIG_FILE));
    rig->getAnimation()->playWithIndex(0);
    run(30);
    EXPECT_NEAR(pose(rig, "body").position.x, 120.0f, 1e-3f);
}

TEST_F(ArmaturePlayback, MissingAndBrokenFilesAddNothing)
{
    engine::testing::LogCapture capture;
    ArmatureDataManager& manager = ArmatureDataManager::getInstance();
    const std::string broken = std::string(CAKESHOP_TEST_DATA_DIR) + "/armature/broken.json";
    EXPECT_FALSE(manager.addArmatureFileInfo(broken));
    EXPECT_FALSE(manager.addArmatureFileInfo("no/such/file.json"));
    EXPECT_FALSE(manager.isArmatureFileLoaded(broken));
    // A refused file must not leave an armature behind under this name.
    EXPECT_EQ(manager.getArmatureData("half"), nullptr);
    EXPECT_TRUE(capture.contains("no/such/file.json"));
    EXPECT_TRUE(capture.contains("parent"));
}

} // namespace
} // namespace engine::armature::testing
