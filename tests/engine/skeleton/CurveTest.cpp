#include "engine/skeleton/detail/Curve.h"

#include <gtest/gtest.h>

namespace engine::skeleton {
namespace {

struct CurveCase {
    const char* name;
    Curve curve;
    float t;
    float expected;
};

// Reference values of the cubic Bezier y(x) computed independently (solve x(s) = t, then y(s)).
const CurveCase CURVE_CASES[] = {
    {"linear middle", Curve::linear(), 0.5f, 0.5f},
    {"linear clamps below", Curve::linear(), -1.0f, 0.0f},
    {"linear clamps above", Curve::linear(), 2.0f, 1.0f},
    {"stepped holds", Curve::stepped(), 0.999f, 0.0f},
    {"stepped at the next key", Curve::stepped(), 1.0f, 1.0f},
    {"bezier as linear", Curve::bezier(1.0f / 3, 1.0f / 3, 2.0f / 3, 2.0f / 3), 0.3f, 0.3f},
    {"ease in-out start", Curve::bezier(0.42f, 0.0f, 0.58f, 1.0f), 0.0f, 0.0f},
    {"ease in-out quarter", Curve::bezier(0.42f, 0.0f, 0.58f, 1.0f), 0.25f, 0.129162f},
    {"ease in-out middle", Curve::bezier(0.42f, 0.0f, 0.58f, 1.0f), 0.5f, 0.5f},
    {"ease in-out three quarters", Curve::bezier(0.42f, 0.0f, 0.58f, 1.0f), 0.75f, 0.870838f},
    {"ease in-out end", Curve::bezier(0.42f, 0.0f, 0.58f, 1.0f), 1.0f, 1.0f},
    {"ease out quarter", Curve::bezier(0.0f, 0.0f, 0.58f, 1.0f), 0.25f, 0.378138f},
    {"overshoot", Curve::bezier(0.3f, 1.5f, 0.7f, 1.5f), 0.5f, 1.25f},
};

TEST(Curve, EasesAtSamplePoints)
{
    for (const CurveCase& c : CURVE_CASES) {
        EXPECT_NEAR(c.curve.apply(c.t), c.expected, 1e-4f) << c.name;
    }
}

// y at x = t of the curve through (0, 0), (x1, y1), (x2, y2), (1, 1), solved the slow way: 200 halvings in long double.
long double referenceEase(long double x1, long double y1, long double x2, long double y2, long double t)
{
    auto coordinate = [](long double s, long double p1, long double p2) {
        const long double inv = 1 - s;
        return 3 * inv * inv * s * p1 + 3 * inv * s * s * p2 + s * s * s;
    };
    long double low = 0, high = 1;
    for (int i = 0; i < 200; ++i) {
        const long double s = (low + high) / 2;
        (coordinate(s, x1, x2) < t ? low : high) = s;
    }
    return coordinate((low + high) / 2, y1, y2);
}

// The curve is sampled once at load; between the samples it must still be as exact as a float,
// also where x is flat (a control point on the start or the end) and where y overshoots.
TEST(Curve, SampledCurvesMatchTheExactSolutionEverywhere)
{
    const float controls[][4] = {{0.42f, 0.0f, 0.58f, 1.0f}, {0.0f, 0.0f, 0.58f, 1.0f}, {0.0f, 1.0f, 1.0f, 0.0f},
                                 {1.0f, 0.0f, 0.0f, 1.0f},   {0.3f, 1.5f, 0.7f, 1.5f},  {0.25f, -0.6f, 0.1f, 1.0f},
                                 {0.9f, 0.1f, 1.0f, 0.2f}};
    for (const auto& c : controls) {
        const Curve curve = Curve::bezier(c[0], c[1], c[2], c[3]);
        for (int i = 0; i <= 1000; ++i) {
            const float t = float(i) / 1000;
            EXPECT_NEAR(curve.apply(t), double(referenceEase(c[0], c[1], c[2], c[3], t)), 2e-5)
                << "curve " << c[0] << ' ' << c[1] << ' ' << c[2] << ' ' << c[3] << " at " << t;
        }
    }
}

} // namespace
} // namespace engine::skeleton
