/*
 * Steps a private Scheduler in fixed frames and records in which frame, and with what dt, each
 * callback fires. Timers are identified by a key and a target address, while per-frame updates
 * belong to a target and carry a priority. Most tests follow one pattern: schedule a recorder,
 * step some frames, change something, step on and compare the list of frame numbers. The cases
 * that change the schedule from inside a callback matter most for maintenance, as they pin what
 * happens to entries added or removed during an update.
 */
#include "engine/core/Scheduler.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

struct Call {
    int frame;
    float dt;
};

// A scheduler of its own, stepped in 1/60 s frames; `target` stands for a node.
class SchedulerTest : public ::testing::Test {
protected:
    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            // Counted up before the update, so the first update is frame 1 and expected lists
            // start there.
            ++frame_;
            scheduler_.update(FRAME);
        }
    }
    Scheduler::Callback recorder(std::vector<Call>& calls)
    {
        // Holds the vector by reference, so the vector must exist for as long as the callback can
        // still fire.
        return [this, &calls](float dt) { calls.push_back({frame_, dt}); };
    }
    static std::vector<int> framesOf(const std::vector<Call>& calls)
    {
        std::vector<int> result;
        for (const Call& call : calls) {
            result.push_back(call.frame);
        }
        return result;
    }

    Scheduler scheduler_;
    // Only its address is used, as the identity callbacks are grouped under. The value never
    // matters.
    int target_ = 0;
    int frame_ = 0;
};

struct TimerCase {
    std::string name;
    float interval;
    // Counts the calls after the first: 2 gives three calls and 0 gives one.
    unsigned repeat;
    float delay;
    std::vector<int> expectedFrames; // within 12 frames
};

class TimerRhythmTest : public SchedulerTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerRhythmTest, FiresOnTheFramesItsTimeIsReached)
{
    const TimerCase& c = GetParam();
    std::vector<Call> calls;
    scheduler_.schedule(recorder(calls), &target_, c.interval, c.repeat, c.delay, false, "timer");
    frames(12);
    EXPECT_EQ(framesOf(calls), c.expectedFrames);
}

// An interval of 0.02 s is reached in frame 2 at 0.0333 s. The surplus of 0.0133 s is dropped,
// otherwise the next call would come in frame 3 instead of 4. A delay comes on top of the first
// interval: 0.1 s + 0.05 s are 6 + 3 frames, so DelayThenInterval first fires in frame 9.
INSTANTIATE_TEST_SUITE_P(
    Timers, TimerRhythmTest,
    ::testing::Values(
        TimerCase{"EveryFrame", 0.0f, Scheduler::REPEAT_FOREVER, 0.0f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        TimerCase{"TwoHundredthsDropLeftover", 0.02f, Scheduler::REPEAT_FOREVER, 0.0f, {2, 4, 6, 8, 10, 12}},
        TimerCase{"ThreeCallsEveryTwentieth", 0.05f, 2, 0.0f, {3, 6, 9}},
        TimerCase{"OnceAfterADelay", 0.0f, 0, 0.1f, {6}}, TimerCase{"DelayThenInterval", 0.05f, 1, 0.1f, {9, 12}}),
    [](const ::testing::TestParamInfo<TimerCase>& info) { return info.param.name; });

TEST_F(SchedulerTest, IntervalCallbackReceivesTheAccumulatedTime)
{
    std::vector<Call> calls;
    scheduler_.schedule(recorder(calls), &target_, 0.02f, false, "tick");
    frames(4);
    ASSERT_EQ(calls.size(), 2u);
    // The callback gets the time really passed since its last call, two frames or 0.0333 s, not
    // the nominal 0.02 s.
    EXPECT_NEAR(calls[0].dt, 2 * FRAME, 1e-6f);
    EXPECT_NEAR(calls[1].dt, 2 * FRAME, 1e-6f);
}

TEST_F(SchedulerTest, SchedulingAKeyAgainReplacesTheCallbackAndRestartsTheInterval)
{
    std::vector<Call> first, second;
    scheduler_.schedule(recorder(first), &target_, 0.1f, false, "key");
    frames(4);
    scheduler_.schedule(recorder(second), &target_, 0.1f, false, "key");
    frames(8);
    EXPECT_TRUE(first.empty());
    // 0.1 s are 6 frames, counted from the second call after frame 4. Keeping the elapsed time
    // would have fired in frame 6.
    EXPECT_EQ(framesOf(second), (std::vector<int>{10}));
}

TEST_F(SchedulerTest, UpdatesRunByPriorityBeforeIntervalCallbacks)
{
    std::vector<std::string> order;
    int a = 0, b = 0, c = 0;
    // Scheduled first and on the same target as the priority 5 update, yet it runs last: neither
    // the order of registration nor the target counts, and lower priorities go first.
    scheduler_.schedule([&](float) { order.push_back("timer"); }, &a, 0.0f, false, "t");
    scheduler_.scheduleUpdate(&a, 5, false, [&](float) { order.push_back("5"); });
    scheduler_.scheduleUpdate(&b, -1, false, [&](float) { order.push_back("-1"); });
    scheduler_.scheduleUpdate(&c, 0, false, [&](float) { order.push_back("0"); });
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"-1", "0", "5", "timer"}));
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleAndScheduleWhileRunning)
{
    std::vector<Call> self, other, added;
    int otherTarget = 0;
    scheduler_.schedule(recorder(other), &otherTarget, 0.0f, false, "other");
    scheduler_.schedule(
        [&](float dt) {
            self.push_back({frame_, dt});
            // The callback removes itself and then goes on using its captures, so the scheduler
            // has to keep the function alive until it returns.
            scheduler_.unschedule("self", &target_);
            scheduler_.unscheduleAllForTarget(&otherTarget);
            scheduler_.schedule(recorder(added), &target_, 0.0f, false, "added");
        },
        &target_, 0.0f, false, "self");
    frames(3);
    EXPECT_EQ(framesOf(self), (std::vector<int>{1}));
    // "other" was scheduled first, so it ran once before being removed.
    EXPECT_EQ(framesOf(other), (std::vector<int>{1}));
    // An entry added during an update waits for the next one, so it starts in frame 2, not in
    // frame 1.
    EXPECT_EQ(framesOf(added), (std::vector<int>{2, 3}));
    EXPECT_TRUE(scheduler_.isScheduled("added", &target_));
    EXPECT_FALSE(scheduler_.isScheduled("self", &target_));
}

TEST_F(SchedulerTest, CallbackReschedulingItsOwnKeyKeepsRunning)
{
    std::vector<Call> calls;
    // Captured by reference because the lambda schedules the variable that holds it. A copy would
    // be taken before that variable has its value.
    std::function<void(float)> callback = [&](float dt) {
        calls.push_back({frame_, dt});
        scheduler_.schedule(callback, &target_, 0.05f, false, "again");
    };
    scheduler_.schedule(callback, &target_, 0.05f, false, "again");
    frames(9);
    EXPECT_EQ(framesOf(calls), (std::vector<int>{3, 6, 9}));
}

TEST_F(SchedulerTest, PausedTargetNeitherRunsNorAccumulates)
{
    std::vector<Call> timer, update;
    scheduler_.schedule(recorder(timer), &target_, 0.05f, false, "timer");
    scheduler_.scheduleUpdate(&target_, 0, false, recorder(update));
    frames(2);
    scheduler_.pauseTarget(&target_);
    EXPECT_TRUE(scheduler_.isTargetPaused(&target_));
    frames(10);
    scheduler_.resumeTarget(&target_);
    frames(1);
    // Two frames of the interval were used up before the pause and are kept, so one more frame
    // completes the 0.05 s. Starting over would fire in frame 15.
    EXPECT_EQ(framesOf(timer), (std::vector<int>{13}));
    EXPECT_EQ(framesOf(update), (std::vector<int>{1, 2, 13}));
}

TEST_F(SchedulerTest, SchedulingPausedPausesTheTargetUntilResumed)
{
    std::vector<Call> calls;
    scheduler_.schedule(recorder(calls), &target_, 0.0f, true, "later");
    frames(3);
    EXPECT_TRUE(calls.empty());
    scheduler_.resumeTarget(&target_);
    frames(1);
    EXPECT_EQ(framesOf(calls), (std::vector<int>{4}));
}

TEST_F(SchedulerTest, UnscheduleAllKeepsSystemUpdatesAndForgetsPauses)
{
    std::vector<Call> system, user;
    int systemTarget = 0;
    scheduler_.scheduleUpdate(&systemTarget, Scheduler::PRIORITY_SYSTEM, false, recorder(system));
    scheduler_.scheduleUpdate(&target_, 0, false, recorder(user));
    // An update with PRIORITY_SYSTEM survives this call, so work the engine itself depends on is
    // not swept away with the rest.
    scheduler_.unscheduleAll();
    frames(1);
    EXPECT_EQ(system.size(), 1u);
    EXPECT_TRUE(user.empty());

    scheduler_.pauseTarget(&target_);
    // Removing a target has to clear its pause mark as well, or a later object at the same address
    // would start out paused.
    scheduler_.unscheduleAllForTarget(&target_);
    EXPECT_FALSE(scheduler_.isTargetPaused(&target_));
}

TEST_F(SchedulerTest, TimeScaleMultipliesDt)
{
    std::vector<Call> calls;
    scheduler_.setTimeScale(2.0f);
    scheduler_.scheduleUpdate(&target_, 0, false, recorder(calls));
    frames(1);
    // Scaling stretches dt but adds no calls: one frame is still one update, with twice the time.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FLOAT_EQ(calls[0].dt, 2 * FRAME);
}

TEST_F(SchedulerTest, WorkFromAnotherThreadRunsOnTheNextUpdate)
{
    int runs = 0;
    std::thread worker([&] { scheduler_.performInMainThread([&] { ++runs; }); });
    // Joining first makes reading the counter free of a data race and proves that the work was
    // queued, not run on the worker. The later frames show that it runs once and then leaves the
    // queue.
    worker.join();
    EXPECT_EQ(runs, 0);
    frames(1);
    EXPECT_EQ(runs, 1);
    frames(1);
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace engine
