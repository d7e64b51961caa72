/*
 * Converts doubles to ints for the host; toDevicePixels nudges its value before toHostInt clamps
 * and truncates it.
 */
#include "game/util/HostPixels.h"

#include <climits>
#include <cmath>

namespace qor {

int toHostInt(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (value <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

int toDevicePixels(double value)
{
    constexpr double FLOAT_NOISE_PIXELS = 1e-3;
    // The nudge points away from zero, so -1619.9998 becomes -1620.
    return toHostInt(value + (value >= 0.0 ? FLOAT_NOISE_PIXELS : -FLOAT_NOISE_PIXELS));
}

} // namespace qor
