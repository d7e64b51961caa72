/*
 * Reads the CPU time used by the calling thread, so sleeping adds nothing.
 */
#include "engine/platform/detail/CpuTime.h"

#include <ctime>

namespace engine::platform {

double threadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
}

} // namespace engine::platform
