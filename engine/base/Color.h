#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// The three colour value types belong together: conversions between them are the point.
struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B&) const = default;

    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
    // 0xRRGGBB
    static constexpr Color3B fromHex(std::uint32_t rgb)
    {
        return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)};
    }
};

struct Color4B {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t rIn, std::uint8_t gIn, std::uint8_t bIn, std::uint8_t aIn)
        : r(rIn), g(gIn), b(bIn), a(aIn)
    {
    }
    constexpr Color4B(Color3B c, std::uint8_t aIn) : r(c.r), g(c.g), b(c.b), a(aIn) {}
    constexpr bool operator==(const Color4B&) const = default;
};

// Components 0..1.
struct Color4F {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    constexpr Color4F() = default;
    constexpr Color4F(float rIn, float gIn, float bIn, float aIn) : r(rIn), g(gIn), b(bIn), a(aIn) {}
    constexpr explicit Color4F(Color4B c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
    constexpr bool operator==(const Color4F&) const = default;
    constexpr Color4B toColor4B() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }

private:
    static constexpr std::uint8_t toByte(float v)
    {
        return std::uint8_t(v <= 0.0f ? 0 : v >= 1.0f ? 255 : v * 255.0f + 0.5f);
    }
};

// "RRGGBB" or "RRGGBBAA" in hex digits of either case (alpha 255 when absent); nullopt for
// anything else. The one colour parser of every file reader.
std::optional<Color4B> parseHexColor(std::string_view digits);

} // namespace engine
