#pragma once

namespace engine::platform {

// Milliseconds of CPU time the calling thread has used since it started: what a frame cost the
// main thread, whatever else the machine is doing meanwhile. Reading the clock costs a system
// call, so it is read only while timing is on (the host's --stats); off, it reads 0.
double threadCpuMilliseconds();
void setThreadCpuTiming(bool on);

} // namespace engine::platform
