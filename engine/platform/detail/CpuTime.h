#pragma once

namespace engine::platform {

// Milliseconds of CPU time the calling thread has used since it started: what a frame cost the
// main thread, whatever else the machine is doing meanwhile.
double threadCpuMilliseconds();

} // namespace engine::platform
