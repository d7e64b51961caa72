#pragma once

#include <atomic>
#include <cstdint>

namespace engine::render {

// A number never handed out before in this process: the content id of a texture or a program
// state, new whenever what it draws changes.
inline std::uint64_t nextContentId()
{
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace engine::render
