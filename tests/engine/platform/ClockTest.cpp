/*
 * Checks the calendar arithmetic of Clock and the way it hands time questions to a replaceable
 * backend. Clock's backend is shared by the whole process, so a test that installs a VirtualClock
 * must put the previous backend back. With a VirtualClock, time moves only through advance() or
 * setEpochSeconds(); with the system clock, advance() has no effect.
 */
#include "engine/platform/Clock.h"

#include "engine/platform/VirtualClock.h"

#include <cmath>
#include <ctime>
#include <gtest/gtest.h>
#include <limits>

namespace engine::platform {
namespace {

struct BreakDownCase {
    std::int64_t epoch;
    LocalTime expected;
};

// Compares every field, the weekday included, so a right date with a wrong weekday still fails.
bool operator==(const LocalTime& a, const LocalTime& b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
           a.second == b.second && a.weekday == b.weekday;
}

TEST(ClockTest, UtcBreakDown)
{
    // The last field is the weekday, with Monday as 1 and Thursday as 4. The second -1 lies before
    // the epoch: its day has to be rounded down to 1969-12-31, as division towards zero would give
    // 1970. The other rows cover a leap day's last second and a far year.
    const BreakDownCase cases[] = {
        {0, {1970, 1, 1, 0, 0, 0, 4}},
        {-1, {1969, 12, 31, 23, 59, 59, 3}},
        {VirtualClock::DEFAULT_START, {2026, 1, 5, 9, 0, 0, 1}},
        {1709251199, {2024, 2, 29, 23, 59, 59, 4}},
        {4102444800, {2100, 1, 1, 0, 0, 0, 5}},
    };
    for (const BreakDownCase& c : cases) {
        const LocalTime t = Clock::breakDownUtc(c.epoch);
        EXPECT_TRUE(t == c.expected) << c.epoch << " gave " << t.year << "-" << t.month << "-" << t.day << " " << t.hour
                                     << ":" << t.minute << ":" << t.second << " wd " << t.weekday;
    }
}

// Each test gets a new fixture and so a new clock at DEFAULT_START, whatever an earlier test did
// to its own.
class VirtualClockTest : public ::testing::Test {
protected:
    void SetUp() override { previous_ = Clock::setBackend(clock_); }
    void TearDown() override { Clock::setBackend(previous_); }

    std::shared_ptr<VirtualClock> clock_ = std::make_shared<VirtualClock>();
    std::shared_ptr<ClockBackend> previous_;
};

TEST_F(VirtualClockTest, StartsAtTheFixedEpochAndMovesOnlyWhenAdvanced)
{
    EXPECT_EQ(Clock::epochSecondsInt(), VirtualClock::DEFAULT_START);
    // The second reading shows that asking for the time does not move it.
    EXPECT_EQ(Clock::epochSecondsInt(), VirtualClock::DEFAULT_START);
    for (int frame = 0; frame < 90; ++frame) {
        Clock::advance(1.0f / 60.0f);
    }
    // 90 steps of 1/60 s make 1.5 s, but 1/60 has no exact float value, hence the tolerance. The
    // whole-second reading drops the half and gives 1.
    EXPECT_NEAR(Clock::epochSeconds(), VirtualClock::DEFAULT_START + 1.5, 1e-5);
    EXPECT_EQ(Clock::epochSecondsInt(), VirtualClock::DEFAULT_START + 1);
    const LocalTime t = Clock::localTime();
    EXPECT_EQ(t.hour, 9);
    EXPECT_EQ(t.second, 1);
}

TEST_F(VirtualClockTest, NeverRunsBackwardsOrStops)
{
    Clock::advance(-10.0);
    // A NaN added to the time would turn every later reading into NaN, so such a step has to be
    // ignored, like the negative one.
    Clock::advance(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(Clock::epochSeconds(), static_cast<double>(VirtualClock::DEFAULT_START));
    clock_->setEpochSeconds(std::numeric_limits<double>::infinity());
    Clock::advance(2.0);
    // The infinite time was refused as well, so the two seconds count from the start value.
    EXPECT_EQ(Clock::epochSeconds(), VirtualClock::DEFAULT_START + 2.0);
}

TEST_F(VirtualClockTest, SetEpochSecondsJumpsAndContinues)
{
    // This is 1970-01-04 at 23:59:59.5. The half second added next is exact in binary and lands on
    // midnight of the 5th, carrying through seconds, minutes, hours and day.
    clock_->setEpochSeconds(86400.0 * 3 + 3600.0 * 23 + 60.0 * 59 + 59.5);
    Clock::advance(0.5);
    const LocalTime t = Clock::localTime();
    EXPECT_EQ(t.day, 5);
    EXPECT_EQ(t.hour, 0);
    EXPECT_EQ(t.minute, 0);
    EXPECT_EQ(t.second, 0);
}

TEST(SystemClockTest, NullBackendRestoresTheSystemClock)
{
    const auto previous = Clock::setBackend(std::make_shared<VirtualClock>(0.0));
    EXPECT_EQ(Clock::epochSecondsInt(), 0);
    Clock::setBackend(nullptr);
    // std::time counts whole seconds and the two clocks are read one after the other, so up to two
    // seconds of difference are allowed.
    EXPECT_NEAR(Clock::epochSeconds(), static_cast<double>(std::time(nullptr)), 2.0);
    Clock::advance(1000.0);
    EXPECT_NEAR(Clock::epochSeconds(), static_cast<double>(std::time(nullptr)), 2.0);
    Clock::setBackend(previous);
}

} // namespace
} // namespace engine::platform
