#pragma once

#include <cstdint>

namespace engine {

// Source and destination blend factors, as GL enum values (kept GL-free so game code needs no GL header).
struct BlendFunc {
    std::uint32_t src = ONE;
    std::uint32_t dst = ONE_MINUS_SRC_ALPHA;

    static constexpr std::uint32_t ZERO = 0;
    static constexpr std::uint32_t ONE = 1;
    static constexpr std::uint32_t SRC_COLOR = 0x0300;
    static constexpr std::uint32_t ONE_MINUS_SRC_COLOR = 0x0301;
    static constexpr std::uint32_t SRC_ALPHA = 0x0302;
    static constexpr std::uint32_t ONE_MINUS_SRC_ALPHA = 0x0303;
    static constexpr std::uint32_t DST_ALPHA = 0x0304;
    static constexpr std::uint32_t ONE_MINUS_DST_ALPHA = 0x0305;
    static constexpr std::uint32_t DST_COLOR = 0x0306;
    static constexpr std::uint32_t ONE_MINUS_DST_COLOR = 0x0307;

    // Premultiplied-alpha textures (the engine's default).
    static constexpr BlendFunc alphaPremultiplied() { return {ONE, ONE_MINUS_SRC_ALPHA}; }
    static constexpr BlendFunc alphaNonPremultiplied() { return {SRC_ALPHA, ONE_MINUS_SRC_ALPHA}; }
    static constexpr BlendFunc additive() { return {SRC_ALPHA, ONE}; }
    static constexpr BlendFunc disable() { return {ONE, ZERO}; }
    constexpr bool operator==(const BlendFunc&) const = default;
};

} // namespace engine
