#pragma once

#include "engine/base/Color.h"

#include <string>

namespace engine::skeleton {

enum class BlendMode { NORMAL, ADDITIVE, MULTIPLY, SCREEN };

// The setup pose of one slot: which bone carries it, what it shows, its tint.
struct SlotData {
    std::string name;
    int index = 0;
    int boneIndex = 0;
    std::string attachmentName; // empty: the slot shows nothing in the setup pose
    Color4F color;              // not premultiplied
    BlendMode blendMode = BlendMode::NORMAL;
};

} // namespace engine::skeleton
