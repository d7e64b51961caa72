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
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
}

void setThreadCpuTiming(bool on)
{
    timing.store(on, std::memory_order_relaxed);
}

} // namespace engine::platform
