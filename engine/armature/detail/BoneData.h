#pragma once

#include "engine/armature/detail/BonePose.h"

#include <string>
#include <vector>

namespace engine::armature {

// A picture a bone can show: a sprite frame, centred on the bone's origin, moved and turned by
// the display's own transform.
struct DisplayData {
    std::string frameName;
    BonePose transform;
};

// A bone as the file sets it up. Bones are listed parents first.
struct BoneData {
    std::string name;
    int parentIndex = -1; // index into the armature's bones; -1 = child of the armature
    BonePose setupPose;
    std::vector<DisplayData> displays;
};

} // namespace engine::armature
