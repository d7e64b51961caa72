#include "engine/platform/VirtualClock.h"

#include "engine/platform/Clock.h"

#include <cmath>

namespace engine::platform {

LocalTime VirtualClock::localTime() const
{
    return Clock::breakDownUtc(static_cast<std::int64_t>(std::floor(epochSeconds())));
}

void VirtualClock::advance(double seconds)
{
    // Time never runs backwards, and a NaN step would stop the clock for good.
    if (seconds > 0.0) {
        elapsed_ += seconds;
    }
}

void VirtualClock::setEpochSeconds(double seconds)
{
    if (std::isfinite(seconds)) {
        start_ = seconds;
        elapsed_ = 0.0;
    }
}

} // namespace engine::platform
