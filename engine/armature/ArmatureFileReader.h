#pragma once

#include "engine/armature/ArmatureData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::armature {

// What one armature file holds (docs/armature-format.md).
struct ArmatureFile {
    // Sprite-sheet plists as the file names them (relative to the file's folder).
    std::vector<std::string> spriteSheets;
    std::vector<ArmatureData> armatures;
    // Problems that lost nothing the file could have meant (a timeline for an unknown bone).
    std::vector<std::string> warnings;
};

// Parses an armature file. On a malformed file: nullopt and `error` says where and why
// ("armatures[0].bones[2].parent: no earlier bone named \"arm\"").
std::optional<ArmatureFile> readArmatureFile(std::string_view json, std::string& error);

} // namespace engine::armature
