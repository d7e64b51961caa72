#include "engine/platform/detail/CpuTime.h"

#include <ctime>

namespace engine::platform {

double threadCpuMilliseconds()
{
    timespec now{};
    // A browser keeps no CPU clock of a thread: there the page's one thread runs the game, and its
    // wall clock between two readings is the time the game took.
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0) {
        clock_gettime(CLOCK_MONOTONIC, &now);
    }
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
}

} // namespace engine::platform
