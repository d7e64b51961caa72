#pragma once

#include "engine/platform/ClockBackend.h"

#include <cmath>
#include <cstdint>

namespace engine::platform {

// A clock that moves only when told (the headless host advances it by each frame's dt), so a
// scripted run sees the same times on every run. Its time of day is UTC, whatever the machine's
// time zone.
class VirtualClock : public ClockBackend {
public:
    // 2026-01-05 09:00:00 UTC, a Monday morning.
    static constexpr std::int64_t DEFAULT_START = 1767603600;

    // start: epoch seconds.
    explicit VirtualClock(double start = static_cast<double>(DEFAULT_START))
        : start_(std::isfinite(start) ? start : static_cast<double>(DEFAULT_START))
    {
    }

    double epochSeconds() const override { return start_ + elapsed_; }
    LocalTime localTime() const override;
    void advance(double seconds) override;
    // Epoch seconds; the clock continues from there.
    void setEpochSeconds(double seconds);

private:
    double start_;
    // Kept apart from the start so that small frame steps do not drown in a large epoch value.
    double elapsed_ = 0.0;
};

} // namespace engine::platform
