#pragma once

namespace engine::platform {

// Hands the memory the program has freed back to the system. The C library's allocator keeps freed
// blocks for reuse, and after a step's pictures are decoded and dropped it may keep tens of
// megabytes that the next step never asks for again. Nothing where the library offers no way.
void returnFreedMemory();

} // namespace engine::platform
