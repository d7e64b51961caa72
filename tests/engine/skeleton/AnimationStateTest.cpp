/*
 * Plays short animations on a two-bone skeleton in steps of a sixtieth of a second and compares
 * the resulting notifications with an exact list. The fixture's data feeds both the skeleton and
 * the animation state, and its listeners append to one shared log, prefixed with the number of the
 * current step. A step advances time, applies the pose, updates the world transforms and then
 * delivers the notifications, so listeners see a finished pose. Expected step numbers are times
 * multiplied by 60, which ties the lists to the key times in the test skeleton.
 */
#include "engine/skeleton/AnimationState.h"

#include "SkeletonTestData.h"
#include "engine/skeleton/Skeleton.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine::skeleton {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Runs an AnimationState frame by frame and records every notification as "frame: what".
class StateRun : public ::testing::Test {
protected:
    // Members are built in declaration order, so data_ has to stay declared ahead of the skeleton
    // and the state that are constructed from it.
    StateRun() : data_(test::readSkeleton(test::TWO_BONES_JSON)), skeleton_(data_), state_(data_)
    {
        // Makes one listener per kind of notification. The inner lambda copies the pointer what,
        // which is fine because the callers pass string literals that live for the whole program.
        const auto record = [this](const char* what) {
            return [this, what](int track, const std::string& name) {
                log_.push_back(std::to_string(frame_) + ": " + what + " " + std::to_string(track) + " " + name);
            };
        };
        state_.setStartListener(record("start"));
        state_.setCompleteListener(record("complete"));
        state_.setEndListener(record("end"));
        state_.setEventListener([this](int track, const std::string& name, const Event& event) {
            log_.push_back(std::to_string(frame_) + ": event " + std::to_string(track) + " " + name + " " + event.name +
                           "=" + std::to_string(event.intValue));
        });
    }

    void frames(int count, float dt = FRAME)
    {
        for (int i = 0; i < count; ++i) {
            // Counted before the update, so the first step is logged as 1 and step n ends at n /
            // 60 seconds.
            ++frame_;
            state_.update(dt);
            state_.apply(skeleton_);
            skeleton_.updateWorldTransform();
            // Delivery comes last in the step. An animation set by a listener here is therefore
            // first advanced by the next step's update.
            state_.deliverNotifications();
        }
    }

    std::shared_ptr<const SkeletonData> data_;
    Skeleton skeleton_;
    AnimationState state_;
    int frame_ = 0;
    std::vector<std::string> log_;
};

using Log = std::vector<std::string>;

TEST_F(StateRun, NonLoopingAnimationFiresStartEventsAndCompleteOnTheirFrames)
{
    ASSERT_TRUE(state_.setAnimation(0, "wave", false));
    frames(70);
    // The keys of "wave" lie at 0, 0.5 and 1 second, hence steps 1, 30 and 60. The event at the
    // very end comes before the completion, and the ten extra steps add nothing.
    EXPECT_EQ(log_, (Log{"1: start 0 wave", "1: event 0 wave sound=1", "30: event 0 wave sound=7",
                         "60: event 0 wave sound=1", "60: complete 0 wave"}));
    EXPECT_EQ(state_.getCurrent(0)->getAnimationName(), "wave") << "a finished animation holds its last frame";
}

TEST_F(StateRun, LoopFiresCompleteAndEventsEveryLoop)
{
    state_.setAnimation(0, "wave", true);
    frames(120);
    // Step 60 closes one loop and opens the next: the event at 1 s, the completion, then the event
    // at 0 s of the new loop. Step 120 repeats that pattern.
    EXPECT_EQ(log_,
              (Log{"1: start 0 wave", "1: event 0 wave sound=1", "30: event 0 wave sound=7", "60: event 0 wave sound=1",
                   "60: complete 0 wave", "60: event 0 wave sound=1", "90: event 0 wave sound=7",
                   "120: event 0 wave sound=1", "120: complete 0 wave", "120: event 0 wave sound=1"}));
}

TEST_F(StateRun, UpdateOfZeroFiresStartAndTheEventsAtZero)
{
    state_.setAnimation(0, "wave", false);
    frames(1, 0.0f);
    // A second update of zero stays at time 0 and must not fire the key there again.
    frames(1, 0.0f);
    EXPECT_EQ(log_, (Log{"1: start 0 wave", "1: event 0 wave sound=1"}));
}

TEST_F(StateRun, ABigStepFiresEverythingItPassesInOrder)
{
    state_.setAnimation(0, "wave", true);
    // 2.25 s covers two whole loops and a quarter of the third. That gives two completions, and
    // the last entry is the third loop's key at 0, since its key at 0.5 s is not reached.
    frames(1, 2.25f);
    EXPECT_EQ(log_,
              (Log{"1: start 0 wave", "1: event 0 wave sound=1", "1: event 0 wave sound=7", "1: event 0 wave sound=1",
                   "1: complete 0 wave", "1: event 0 wave sound=1", "1: event 0 wave sound=7",
                   "1: event 0 wave sound=1", "1: complete 0 wave", "1: event 0 wave sound=1"}));
}

TEST_F(StateRun, QueuedAnimationStartsWhenTheFirstCompletes)
{
    state_.setAnimation(0, "wave", false);
    // A delay of zero means "when the entry before it completes", not "at once".
    ASSERT_TRUE(state_.addAnimation(0, "idle", true, 0.0f));
    frames(61);
    EXPECT_EQ(log_, (Log{"1: start 0 wave", "1: event 0 wave sound=1", "30: event 0 wave sound=7",
                         "60: event 0 wave sound=1", "60: complete 0 wave", "60: end 0 wave", "60: start 0 idle"}));
    EXPECT_EQ(state_.getCurrent(0)->getAnimationName(), "idle");
}

TEST_F(StateRun, QueuedAfterALoopStartsAtTheEndOfTheLoopPlayingNow)
{
    state_.setAnimation(0, "wave", true);
    frames(70);
    log_.clear();
    // After 70 steps the second loop is playing, so the new entry waits for that loop's end at 2
    // s, step 120. "blink" lasts half a second and completes at step 150. The key at 0 of a third
    // loop does not fire, because that loop never begins.
    state_.addAnimation(0, "blink", false, 0.0f);
    frames(80);
    EXPECT_EQ(log_, (Log{"90: event 0 wave sound=7", "120: event 0 wave sound=1", "120: complete 0 wave",
                         "120: end 0 wave", "120: start 0 blink", "150: complete 0 blink"}));
}

TEST_F(StateRun, PositiveDelayCountsFromTheStartOfThePreviousEntry)
{
    state_.setAnimation(0, "wave", false);
    state_.addAnimation(0, "blink", false, 0.25f);
    // The 0.5 s run from the start of "blink" at step 15, which gives step 45; counted from the
    // start of "wave" it would be step 30. "wave" ended at step 15, so its key at 0.5 s stays
    // silent.
    state_.addAnimation(0, "idle", false, 0.5f);
    frames(46);
    EXPECT_EQ(log_, (Log{"1: start 0 wave", "1: event 0 wave sound=1", "15: end 0 wave", "15: start 0 blink",
                         "45: complete 0 blink", "45: end 0 blink", "45: start 0 idle"}));
}

TEST_F(StateRun, AddOnAnEmptyTrackWaitsItsDelay)
{
    // With no previous entry, the delay runs from the moment of adding: 0.5 s is step 30.
    state_.addAnimation(1, "blink", false, 0.5f);
    frames(60);
    EXPECT_EQ(log_, (Log{"30: start 1 blink", "60: complete 1 blink"}));
}

TEST_F(StateRun, SetAnimationReplacesAndReportsTheEnd)
{
    state_.setAnimation(0, "wave", true);
    state_.addAnimation(0, "idle", false, 0.0f);
    frames(10);
    // Replaces the entry between two steps, so its end is not logged until the delivery of step
    // 11.
    state_.setAnimation(0, "blink", false);
    frames(1);
    EXPECT_EQ(log_, (Log{"1: start 0 wave", "1: event 0 wave sound=1", "11: end 0 wave", "11: start 0 blink"}));
    // Long enough for "blink" to finish, at which point a surviving "idle" would have taken over.
    frames(60);
    EXPECT_EQ(state_.getCurrent(0)->getAnimationName(), "blink") << "the queue of a replaced entry is dropped";
}

TEST_F(StateRun, UnknownAnimationChangesNothing)
{
    state_.setAnimation(0, "wave", false);
    // Unknown names and track numbers outside 0 to MAX_TRACKS - 1 yield null and leave the playing
    // entry alone.
    EXPECT_EQ(state_.setAnimation(0, "no such", true), nullptr);
    EXPECT_EQ(state_.addAnimation(0, "no such", true, 0.0f), nullptr);
    EXPECT_EQ(state_.setAnimation(-1, "wave", true), nullptr);
    EXPECT_EQ(state_.setAnimation(AnimationState::MAX_TRACKS, "wave", true), nullptr);
    EXPECT_EQ(state_.getCurrent(0)->getAnimationName(), "wave");
}

TEST_F(StateRun, TimeScaleSpeedsTracksUp)
{
    state_.setTimeScale(2.0f);
    state_.setAnimation(0, "wave", false);
    // 30 steps at double speed cover the full second of "wave".
    frames(30);
    EXPECT_EQ(log_.back(), "30: complete 0 wave");
}

TEST_F(StateRun, ClearTrackReportsTheEndAndKeepsThePose)
{
    state_.setAnimation(0, "wave", false);
    frames(30);
    const float rotation = skeleton_.findBone("arm")->getRotation();
    state_.clearTrack(0);
    // This step applies the state again with the track empty, so the arm keeps its angle only if
    // an empty track writes nothing to the skeleton.
    frames(1);
    EXPECT_EQ(log_.back(), "31: end 0 wave");
    EXPECT_EQ(state_.getCurrent(0), nullptr);
    EXPECT_FLOAT_EQ(skeleton_.findBone("arm")->getRotation(), rotation);
}

TEST_F(StateRun, ListenersMaySetAnimationsAndReplaceThemselves)
{
    state_.setCompleteListener([this](int track, const std::string& name) {
        log_.push_back(std::to_string(frame_) + ": complete " + name);
        if (name == "blink") {
            state_.setAnimation(track, "wave", false);
            // Replaces the listener while it is running. This is its last statement, so nothing
            // captured is read afterwards.
            state_.setCompleteListener(nullptr);
        }
    });
    state_.setAnimation(0, "blink", false);
    frames(32);
    // The end of "blink" caused inside the listener still arrives in step 30, while "wave" starts
    // with the update of step 31.
    EXPECT_EQ(log_, (Log{"1: start 0 blink", "30: complete blink", "30: end 0 blink", "31: start 0 wave",
                         "31: event 0 wave sound=1"}));
}

} // namespace
} // namespace engine::skeleton
