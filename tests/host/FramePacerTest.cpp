// A window's frames follow the wall clock: fixed steps as real time passes, a bounded catch-up
// after a slow frame, and a wait when the display does not hold the frame back.
#include "host/runner/FramePacer.h"

#include <gtest/gtest.h>
#include <string>

namespace host {
namespace {

constexpr double STEP = 1.0 / 60.0;
constexpr int MAX_STEPS = 4;

// A clock that moves only when the frame takes time or the pacer sleeps.
struct FakeClock {
    double now = 100.0;
    double slept = 0.0;
    FramePacer pacer()
    {
        return FramePacer(
            STEP, MAX_STEPS, [this] { return now; },
            [this](double seconds) {
                now += seconds;
                slept += seconds;
            });
    }
};

struct Case {
    const char* what;
    double frameSeconds; // how long each drawn frame takes
    int stepsPerFrame;   // game steps run before each drawing
    bool expectSleep;    // frames wait for the next step
};

class FramePacerTest : public ::testing::TestWithParam<Case> {};

TEST_P(FramePacerTest, GameTimeFollowsTheWallClock)
{
    const Case c = GetParam();
    FakeClock clock;
    FramePacer pacer = clock.pacer();
    EXPECT_EQ(pacer.waitForSteps(), 1) << "the first step is waited for";
    clock.slept = 0;
    for (int frame = 0; frame < 300; ++frame) {
        clock.now += c.frameSeconds;
        ASSERT_EQ(pacer.waitForSteps(), c.stepsPerFrame) << "frame " << frame;
    }
    EXPECT_EQ(clock.slept > 0.0, c.expectSleep);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, FramePacerTest,
    ::testing::Values(
        // 388 frames a second without pacing: now one step a frame, the rest of the 1/60 s waited out.
        Case{"SmallWindowDrawingIn2ms6", 0.0026, 1, true},
        // A 120 Hz display: every frame waits for the next step, none is stepped twice.
        Case{"Display120Hz", 1.0 / 120.0, 1, true},
        // 15 frames a second: four steps a frame keep game time with real time.
        Case{"LargeWindowDrawingIn66ms", 1.0 / 15.0, 4, false},
        // Slower than the catch-up allows: game time gives way, at most four steps a frame.
        Case{"WindowDrawingIn200ms", 0.2, 4, false}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

TEST(FramePacer, AStallIsNotCaughtUpAndABackgroundPauseIsForgotten)
{
    FakeClock clock;
    FramePacer pacer = clock.pacer();
    clock.now += 2.0; // a stall of two seconds
    EXPECT_EQ(pacer.waitForSteps(), MAX_STEPS);
    EXPECT_EQ(pacer.waitForSteps(), 1) << "the rest of the stall is dropped, not run later";

    clock.now += 30.0; // in the background
    pacer.restart();
    EXPECT_EQ(pacer.waitForSteps(), 1);
}

} // namespace
} // namespace host
