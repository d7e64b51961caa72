/*
 * Reads the system clock either as epoch seconds with their fraction or as calendar fields in the
 * machine's time zone.
 */
#include "engine/platform/SystemClock.h"

#include <chrono>
#include <ctime>

namespace engine::platform {

double SystemClock::epochSeconds() const
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

LocalTime SystemClock::localTime() const
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    // tm counts years from 1900 and months from 0: 126 and 0 become 2026 and 1.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
            parts.tm_min,         parts.tm_sec,     parts.tm_wday};
}

} // namespace engine::platform
