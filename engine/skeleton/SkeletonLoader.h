#pragma once

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"

#include <memory>
#include <optional>
#include <string>

namespace engine::skeleton {

// A skeleton file and its atlas, read together.
struct LoadedSkeleton {
    std::shared_ptr<const SkeletonData> data;
    std::shared_ptr<const Atlas> atlas; // its directory set to the atlas file's folder
};

// Reads a skeleton and its atlas from resource files. Every failure is logged with its reason
// (and every skipped part of the skeleton as a warning) and gives nullopt; nothing throws.
class SkeletonLoader {
public:
    // scale multiplies every length, position and size of the skeleton.
    static std::optional<LoadedSkeleton> load(const std::string& jsonPath, const std::string& atlasPath,
                                              float scale = 1.0f);
    static std::shared_ptr<const Atlas> loadAtlas(const std::string& atlasPath);
};

} // namespace engine::skeleton
