#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Vec2.h"

namespace engine::armature {

// A bone's local values at one moment: relative to its parent bone (or to the armature's origin).
struct BonePose {
    Vec2 position; // design units
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotation = 0.0f;  // degrees, clockwise
    float opacity = 255.0f; // 0..255
    int displayIndex = 0;   // -1 hides the bone's display
    int z = 0;              // drawing order among all bones of the armature

    // Continuous values blend; display and z come from `from` until t reaches 1.
    static BonePose interpolate(const BonePose& from, const BonePose& to, float t);
    // Maps the bone's space to its parent's: translate * rotate (clockwise) * scale.
    AffineTransform toTransform() const;
};

} // namespace engine::armature
