#include "engine/skeleton/detail/Curve.h"

#include <algorithm>

namespace engine::skeleton {

namespace {

// One coordinate of the cubic Bezier from 0 to 1 with inner control values p1 and p2.
double bezierCoordinate(double s, double p1, double p2)
{
    const double inv = 1.0 - s;
    return 3.0 * inv * inv * s * p1 + 3.0 * inv * s * s * p2 + s * s * s;
}

} // namespace

Curve Curve::stepped()
{
    Curve curve;
    curve.type_ = Type::STEPPED;
    return curve;
}

Curve Curve::bezier(float cx1, float cy1, float cx2, float cy2)
{
    Curve curve;
    curve.type_ = Type::BEZIER;
    // x must stay monotonic for the curve to be a function of time.
    curve.cx1_ = std::clamp(cx1, 0.0f, 1.0f);
    curve.cy1_ = cy1;
    curve.cx2_ = std::clamp(cx2, 0.0f, 1.0f);
    curve.cy2_ = cy2;
    return curve;
}

float Curve::apply(float t) const
{
    t = std::clamp(t, 0.0f, 1.0f);
    switch (type_) {
    case Type::LINEAR:
        return t;
    case Type::STEPPED:
        return t >= 1.0f ? 1.0f : 0.0f;
    case Type::BEZIER:
        break;
    }
    // With x(s) monotonic in s, bisection finds the parameter whose x is t.
    double low = 0.0, high = 1.0, s = t;
    for (int i = 0; i < 40; ++i) {
        s = 0.5 * (low + high);
        if (bezierCoordinate(s, cx1_, cx2_) < t) {
            low = s;
        } else {
            high = s;
        }
    }
    return static_cast<float>(bezierCoordinate(s, cy1_, cy2_));
}

} // namespace engine::skeleton
