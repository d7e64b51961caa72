#pragma once

namespace engine::platform {

// Hands the memory the program has freed back to the system. The C library's allocator keeps freed
// blocks for reuse, and after a step's pictures are decoded and dropped it may keep tens of
// megabytes that the next step never asks for again. Nothing where the library offers no way.
void returnFreedMemory();
// Has every thread allocate from one pool. The C library gives each thread that allocates a pool
// of its own, and the picture decoder's pool kept 15-20 MB of freed decode buffers that the first
// could not give back; with one pool the memory held on the title stays the same route after
// route. Called first thing, before any thread starts.
void allocateFromOnePool();

} // namespace engine::platform
