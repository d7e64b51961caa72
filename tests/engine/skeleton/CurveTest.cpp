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

} // namespace
} // namespace engine::skeleton
