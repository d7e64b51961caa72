/*
 * Tracks whether a GL context exists and counts the contexts created, in atomics that any thread
 * may read.
 */
#include "engine/render/detail/GLContext.h"

#include <atomic>

namespace engine::render {

namespace {
std::atomic<std::uint64_t> generation{0};
std::atomic<bool> available{false};
} // namespace

void notifyGLContextCreated()
{
    // Raised first, so a thread that sees the context available also sees its generation.
    ++generation;
    available = true;
}

void notifyGLContextDestroyed()
{
    available = false;
}

bool isGLContextAvailable()
{
    return available;
}

std::uint64_t getGLContextGeneration()
{
    return generation;
}

} // namespace engine::render
