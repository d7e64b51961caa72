#pragma once

#include "engine/platform/ClockBackend.h"
#include "engine/platform/LocalTime.h"

#include <cstdint>
#include <memory>

namespace engine::platform {

// The game's wall clock. Game code takes the time from here, never from the C library, so that
// the headless host can install a VirtualClock and make runs repeatable. Defaults to SystemClock.
class Clock {
public:
    // Seconds since 1970-01-01 00:00:00 UTC.
    static double epochSeconds();
    // Whole seconds since the epoch (rounded down).
    static std::int64_t epochSecondsInt();
    static LocalTime localTime();
    // Seconds; moves a virtual clock (the director's frame), ignored by the system clock.
    static void advance(double seconds);

    // Installs the clock every caller sees; null restores the system clock. Returns the previous.
    static std::shared_ptr<ClockBackend> setBackend(std::shared_ptr<ClockBackend> backend);
    static std::shared_ptr<ClockBackend> getBackend();

    // Calendar fields of an epoch second in UTC.
    static LocalTime breakDownUtc(std::int64_t epochSeconds);
};

} // namespace engine::platform
