#include "engine/platform/detail/CpuTime.h"

#include <atomic>
#include <ctime>

namespace engine::platform {

namespace {

std::atomic<bool> timing{false};

} // namespace

double threadCpuMilliseconds()
{
    if (!timing.load(std::memory_order_relaxed)) {
        return 0.0;
    }
    timespec now{};
    // A browser keeps no CPU clock of a thread: there the page's one thread runs the game, and its
    // wall clock between two readings is the time the game took.
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0) {
        clock_gettime(CLOCK_MONOTONIC, &now);
    }
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
}

void setThreadCpuTiming(bool on)
{
    timing.store(on, std::memory_order_relaxed);
}

} // namespace engine::platform
