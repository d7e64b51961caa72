#pragma once

#include "engine/platform/LocalTime.h"

namespace engine::platform {

// Where the time comes from: the system (SystemClock) or a script (VirtualClock).
class ClockBackend {
public:
    virtual ~ClockBackend() = default;
    // Seconds since 1970-01-01 00:00:00 UTC.
    virtual double epochSeconds() const = 0;
    // The time of day now, as the player's clock shows it.
    virtual LocalTime localTime() const = 0;
    // Seconds; a virtual clock moves by that much, the system clock ignores it.
    virtual void advance(double seconds) {}
};

} // namespace engine::platform
