#pragma once

#include "engine/base/Color.h"
#include "engine/skeleton/detail/Curve.h"

#include <string>
#include <vector>

namespace engine::skeleton {

// The keyframe types of an animation belong together: each timeline is a list of keys sorted by time.

enum class BoneProperty { ROTATE, TRANSLATE, SCALE, SHEAR };

// rotate: x is the angle (degrees, added to the setup rotation); translate and shear: added to the
// setup values; scale: multiplies the setup scale. The curve eases towards the next key.
struct BoneKeyframe {
    float time = 0.0f;
    float x = 0.0f, y = 0.0f;
    Curve curve;
};

struct BoneTimeline {
    int boneIndex = 0;
    BoneProperty property = BoneProperty::ROTATE;
    std::vector<BoneKeyframe> keys;
};

struct AttachmentKeyframe {
    float time = 0.0f;
    std::string name; // empty: the slot shows nothing from this key on
};

struct AttachmentTimeline {
    int slotIndex = 0;
    std::vector<AttachmentKeyframe> keys;
};

struct ColorKeyframe {
    float time = 0.0f;
    Color4F color;
    Curve curve;
};

struct ColorTimeline {
    int slotIndex = 0;
    std::vector<ColorKeyframe> keys;
};

} // namespace engine::skeleton
