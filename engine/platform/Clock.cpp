/*
 * Routes time queries to one process-wide backend that can be swapped at run time. The lock covers
 * only the pointer: callers get their own shared_ptr and query the backend after the lock is
 * released. A backend replaced meanwhile thus stays alive until its last user lets go.
 */
#include "engine/platform/Clock.h"

#include "engine/platform/SystemClock.h"

#include <chrono>
#include <cmath>
#include <mutex>

namespace engine::platform {

namespace {
struct Installed {
    std::mutex mutex;
    std::shared_ptr<ClockBackend> backend = std::make_shared<SystemClock>();
};

Installed& installed()
{
    static Installed state;
    return state;
}
} // namespace

std::shared_ptr<ClockBackend> Clock::getBackend()
{
    Installed& state = installed();
    std::lock_guard lock(state.mutex);
    return state.backend;
}

std::shared_ptr<ClockBackend> Clock::setBackend(std::shared_ptr<ClockBackend> backend)
{
    if (!backend) {
        backend = std::make_shared<SystemClock>();
    }
    Installed& state = installed();
    std::lock_guard lock(state.mutex);
    // After the swap the parameter holds the previous backend, which goes back to the caller.
    std::swap(state.backend, backend);
    return backend;
}

double Clock::epochSeconds()
{
    return getBackend()->epochSeconds();
}

std::int64_t Clock::epochSecondsInt()
{
    // Floor rather than a bare cast, which would round -0.5 up to 0 instead of down to -1.
    return static_cast<std::int64_t>(std::floor(epochSeconds()));
}

LocalTime Clock::localTime()
{
    return getBackend()->localTime();
}

void Clock::advance(double seconds)
{
    getBackend()->advance(seconds);
}

LocalTime Clock::breakDownUtc(std::int64_t epochSeconds)
{
    using namespace std::chrono;
    const sys_seconds moment{seconds{epochSeconds}};
    // Floor keeps times before the epoch right: -1 falls on day -1 with 86399 seconds left, or
    // 23:59:59.
    const sys_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss time{moment - day};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            static_cast<int>(weekday{day}.c_encoding())};
}

} // namespace engine::platform
