#pragma once

#include "engine/base/Vec2.h"

namespace engine {

// A width and a height; units are those of the space it lives in.
struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
    constexpr bool operator==(const Size&) const = default;
    constexpr Vec2 toVec2() const { return {width, height}; }
    constexpr bool isEmpty() const { return width <= 0.0f || height <= 0.0f; }
};

} // namespace engine
