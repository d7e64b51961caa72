#pragma once

#include "engine/platform/ClockBackend.h"

namespace engine::platform {

// The machine's clock and time zone.
class SystemClock : public ClockBackend {
public:
    double epochSeconds() const override;
    LocalTime localTime() const override;
};

} // namespace engine::platform
