#pragma once

#include <string>

namespace engine::skeleton {

// What a bone inherits from its parent.
enum class TransformMode {
    NORMAL,           // translation, rotation, scale and shear
    ONLY_TRANSLATION, // the parent moves the bone but does not turn or scale it
};

// The setup pose of one bone. Lengths and positions in skeleton units (already scaled by the
// loader's scale), angles in degrees counter-clockwise (the skeleton format's convention).
struct BoneData {
    std::string name;
    int index = 0;
    int parentIndex = -1; // -1 for a root; parents always come before their children
    float length = 0.0f;
    float x = 0.0f, y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f, scaleY = 1.0f;
    float shearX = 0.0f, shearY = 0.0f;
    TransformMode transformMode = TransformMode::NORMAL;
};

} // namespace engine::skeleton
