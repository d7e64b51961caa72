#pragma once

namespace engine::skeleton {

// How a keyframe eases into the next one. Bezier control points are in the unit square
// spanned by the two keys: (0, 0) is the first key, (1, 1) the second.
class Curve {
public:
    enum class Type { LINEAR, STEPPED, BEZIER };

    static Curve linear() { return {}; }
    static Curve stepped();
    static Curve bezier(float cx1, float cy1, float cx2, float cy2);

    Type getType() const { return type_; }
    // Eased progress for a linear progress t in 0..1 (clamped); stepped holds 0 until t reaches 1.
    float apply(float t) const;

private:
    Type type_ = Type::LINEAR;
    float cx1_ = 0.0f, cy1_ = 0.0f, cx2_ = 1.0f, cy2_ = 1.0f;
};

} // namespace engine::skeleton
