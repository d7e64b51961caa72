#pragma once

#include "engine/armature/detail/BoneData.h"
#include "engine/armature/detail/MovementData.h"

#include <string>
#include <vector>

namespace engine::armature {

// An armature as its file describes it: bones (parents first) and movements by index.
struct ArmatureData {
    std::string name;
    std::vector<BoneData> bones;
    std::vector<MovementData> movements;

    // -1 when there is none of that name.
    int boneIndex(const std::string& boneName) const;
    int movementIndex(const std::string& movementName) const;
};

} // namespace engine::armature
