#pragma once

#include "engine/armature/detail/ArmatureData.h"
#include "engine/base/ReadResult.h"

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
};

// Parses an armature file. A malformed file gives the error's place and reason
// ("armatures[0].bones[2].parent": "no earlier bone named \"arm\""); the warnings are problems that
// lost nothing the file could have meant (a timeline for an unknown bone).
ReadResult<ArmatureFile> readArmatureFile(std::string_view json);

} // namespace engine::armature
