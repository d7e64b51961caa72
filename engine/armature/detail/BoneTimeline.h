#pragma once

#include "engine/armature/detail/BonePose.h"

#include <optional>
#include <vector>

namespace engine::armature {

// How a key eases towards the next one.
enum class Tween { LINEAR, STEP, EASE_IN, EASE_OUT, EASE_IN_OUT };

// One key of a bone: the values it names; the others are the bone's setup values.
struct BoneKey {
    int frame = 0;
    std::optional<float> x, y, scaleX, scaleY, rotation, opacity;
    std::optional<int> displayIndex, z;
    Tween tween = Tween::LINEAR;

    BonePose resolve(const BonePose& setup) const;
};

// The keys of one bone in one movement, sorted by frame.
struct BoneTimeline {
    int boneIndex = -1;
    std::vector<BoneKey> keys;

    // The pose at `frame` (fractional): held before the first key and after the last.
    BonePose sample(float frame, const BonePose& setup) const;
};

// 0..1 -> 0..1 along the tween's curve.
float applyTween(Tween tween, float t);

} // namespace engine::armature
