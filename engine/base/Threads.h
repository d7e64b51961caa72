#pragma once

namespace engine {

// Whether the program may start threads of its own. A web build without shared memory (served
// without the COOP/COEP headers it would need) has the main thread only: work meant for a worker
// is then done by whoever waits for it.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool HAS_WORKER_THREADS = false;
#else
inline constexpr bool HAS_WORKER_THREADS = true;
#endif

} // namespace engine
