#pragma once

#include <cstdint>

namespace engine::render {

// Hosts announce their GL ES context here. GL objects remember the context they were made in,
// so an object that outlives its context (a cached texture after a test's view is gone) is
// neither drawn nor deleted in a later context that may reuse its name.
void notifyGLContextCreated();
void notifyGLContextDestroyed();
bool isGLContextAvailable();
// Changes every time a context is created; 0 before the first.
std::uint64_t getGLContextGeneration();

} // namespace engine::render
