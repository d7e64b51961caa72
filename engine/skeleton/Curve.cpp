#include "engine/skeleton/detail/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine::skeleton {

namespace {

constexpr int MAX_REFINEMENTS = 40;
constexpr double X_PRECISION = 1e-12;
constexpr double PARAMETER_PRECISION = 1e-11;

// One coordinate of the cubic Bezier from 0 to 1 with inner control values p1 and p2.
double bezierCoordinate(double s, double p1, double p2)
{
    const double inv = 1.0 - s;
    return 3.0 * inv * inv * s * p1 + 3.0 * inv * s * s * p2 + s * s * s;
}

// Its derivative by s.
double bezierSlope(double s, double p1, double p2)
{
    const double inv = 1.0 - s;
    return 3.0 * inv * inv * p1 + 6.0 * inv * s * (p2 - p1) + 3.0 * s * s * (1.0 - p2);
}

// With x(s) monotonic in s, bisection finds the parameter whose x is t.
double parameterAt(double t, double cx1, double cx2)
{
    double low = 0.0, high = 1.0;
    for (int i = 0; i < 40; ++i) {
        const double s = 0.5 * (low + high);
        (bezierCoordinate(s, cx1, cx2) < t ? low : high) = s;
    }
    return 0.5 * (low + high);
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
    for (int i = 0; i <= SEGMENTS; ++i) {
        curve.parameterAtX_[i] = float(parameterAt(double(i) / SEGMENTS, curve.cx1_, curve.cx2_));
    }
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
    const float scaled = t * SEGMENTS;
    const int segment = std::min(int(scaled), SEGMENTS - 1);
    double low = parameterAtX_[segment];
    double high = parameterAtX_[segment + 1];
    double s = low + (high - low) * double(scaled - float(segment));
    // Newton steps from the table's guess inside the segment's bracket: two or three where x is
    // steady; where x is flat a step that would leave the bracket halves it instead.
    for (int step = 0; step < MAX_REFINEMENTS && high - low > PARAMETER_PRECISION; ++step) {
        const double error = bezierCoordinate(s, cx1_, cx2_) - t;
        if (std::abs(error) < X_PRECISION) {
            break;
        }
        (error < 0.0 ? low : high) = s;
        const double slope = bezierSlope(s, cx1_, cx2_);
        const double newton = slope > 0.0 ? s - error / slope : low - 1.0;
        s = newton > low && newton < high ? newton : 0.5 * (low + high);
    }
    return static_cast<float>(bezierCoordinate(s, cy1_, cy2_));
}

} // namespace engine::skeleton
