// The web page's frames follow real time: the browser's animation frames, whatever the display's
// rate and however unevenly they come, give as many fixed steps as real time holds, one a frame
// at 60 Hz, and a stall or a hidden page gives way instead of a burst.
#include "host/web/StepClock.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace host {
namespace {

constexpr double STEP = 1.0 / 60.0;
constexpr int MAX_STEPS = 4;

struct Case {
    const char* what;
    std::vector<double> frameGaps; // seconds between animation frames, repeated
    std::vector<int> allowedSteps; // steps any frame may take
    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }
};

class StepClockTest : public ::testing::TestWithParam<Case> {};

TEST_P(StepClockTest, GameTimeFollowsRealTime)
{
    const Case c = GetParam();
    StepClock clock(STEP, MAX_STEPS);
    double now = 50.0;
    clock.stepsDue(now);
    int steps = 0;
    for (int frame = 0; frame < 6000; ++frame) {
        now += c.frameGaps[frame % c.frameGaps.size()];
        const int due = clock.stepsDue(now);
        EXPECT_NE(std::find(c.allowedSteps.begin(), c.allowedSteps.end(), due), c.allowedSteps.end())
            << c.what << ": frame " << frame << " took " << due << " steps";
        steps += due;
    }
    const double realSeconds = now - 50.0;
    EXPECT_NEAR(steps * STEP, realSeconds, 2 * STEP) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Displays, StepClockTest,
    ::testing::Values(Case{"60 Hz", {STEP}, {1}},
                      // The browser's frame times jitter around the refresh: still one step each.
                      Case{"60 Hz with jitter", {STEP - 0.0017, STEP + 0.0017, STEP - 0.0005, STEP + 0.0005}, {1}},
                      Case{"a little slow 59.9 Hz", {1.0 / 59.9}, {1, 2}}, Case{"120 Hz", {STEP / 2}, {0, 1}},
                      Case{"30 Hz", {2 * STEP}, {2}}, Case{"20 Hz", {3 * STEP}, {3}}),
    [](const auto& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c) {
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        }
        return name;
    });

TEST(StepClockStallTest, AStallOrAHiddenPageGivesWayInsteadOfABurst)
{
    StepClock clock(STEP, MAX_STEPS);
    double now = 10.0;
    EXPECT_EQ(clock.stepsDue(now), 1) << "the first frame steps";
    now += 1.0;
    EXPECT_EQ(clock.stepsDue(now), MAX_STEPS) << "a one-second stall runs a few steps, not sixty";
    now += STEP;
    EXPECT_EQ(clock.stepsDue(now), 1) << "and owes nothing after it";

    clock.restart();
    now += 30.0; // hidden for half a minute
    EXPECT_EQ(clock.stepsDue(now), 1) << "a page shown again steps once";
    now += STEP;
    EXPECT_EQ(clock.stepsDue(now), 1);
}

TEST(StepClockStallTest, AFrameTooSoonWaitsForTheNext)
{
    StepClock clock(STEP, MAX_STEPS);
    double now = 10.0;
    clock.stepsDue(now);
    EXPECT_EQ(clock.stepsDue(now + 0.002), 0) << "2 ms after a step nothing is due";
    EXPECT_EQ(clock.stepsDue(now + STEP), 1);
}

} // namespace
} // namespace host
