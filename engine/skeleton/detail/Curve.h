#pragma once

#include <array>

namespace engine::skeleton {

// How a keyframe eases into the next one. Bezier control points are in the unit square
// spanned by the two keys: (0, 0) is the first key, (1, 1) the second.
class Curve {
public:
    enum class Type { LINEAR, STEPPED, BEZIER };

    static Curve linear() { return {}; }
    static Curve stepped();
    // Samples the curve once, so that apply costs a table look-up and one refinement.
    static Curve bezier(float cx1, float cy1, float cx2, float cy2);

    Type getType() const { return type_; }
    // Eased progress for a linear progress t in 0..1 (clamped); stepped holds 0 until t reaches 1.
    float apply(float t) const;

private:
    static constexpr int SEGMENTS = 16;

    Type type_ = Type::LINEAR;
    float cx1_ = 0.0f, cy1_ = 0.0f, cx2_ = 1.0f, cy2_ = 1.0f;
    // The curve's parameter where x is i / SEGMENTS.
    std::array<float, SEGMENTS + 1> parameterAtX_{};
};

} // namespace engine::skeleton
