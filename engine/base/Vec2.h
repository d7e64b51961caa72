#pragma once

#include <cmath>

namespace engine {

// A point or a direction in 2D; units are those of the space it lives in (usually design units).
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xIn, float yIn) : x(xIn), y(yIn) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(float s)
    {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
    // z of the 3D cross product: > 0 when o is counter-clockwise from this.
    constexpr float cross(Vec2 o) const { return x * o.y - y * o.x; }
    float length() const { return std::sqrt(x * x + y * y); }
    constexpr float lengthSquared() const { return x * x + y * y; }
    float distance(Vec2 o) const { return (*this - o).length(); }
    Vec2 normalized() const
    {
        const float len = length();
        return len > 0.0f ? *this / len : Vec2{};
    }
    // Angle from the positive x axis, radians, counter-clockwise.
    float angle() const { return std::atan2(y, x); }
    // Rotated counter-clockwise by `radians` around the origin.
    Vec2 rotated(float radians) const
    {
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        return {x * c - y * s, x * s + y * c};
    }
    bool fuzzyEquals(Vec2 o, float tolerance) const
    {
        return std::fabs(x - o.x) <= tolerance && std::fabs(y - o.y) <= tolerance;
    }

    static constexpr Vec2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vec2 anchorMiddle() { return {0.5f, 0.5f}; }
};

constexpr Vec2 operator*(float s, Vec2 v)
{
    return v * s;
}

} // namespace engine
