#pragma once

#include "engine/skeleton/SkeletonData.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::skeleton {

class Atlas;

// Reads skeleton files in the JSON skeleton format (the 3.x layout; see docs/skeleton-format.md
// for every key read and its default).
//
// A file that is not JSON, or whose bones or slots do not hold together, gives null and a reason.
// Smaller faults (an unknown attachment type, a timeline for a bone that does not exist, a value of
// the wrong type) skip that item or use the default and add a warning; the rest still loads.
class SkeletonJson {
public:
    // `atlas` (may be null: nothing will be drawn) must outlive the call; `scale` multiplies every
    // length, position and size in the file.
    explicit SkeletonJson(const Atlas* atlas, float scale = 1.0f);

    std::shared_ptr<SkeletonData> readSkeletonData(const std::string& jsonText);

    // Why the last read gave null.
    const std::string& getError() const { return error_; }
    // What the last read skipped or defaulted, one line each.
    const std::vector<std::string>& getWarnings() const { return warnings_; }

private:
    const Atlas* atlas_;
    float scale_;
    std::string error_;
    std::vector<std::string> warnings_;
};

} // namespace engine::skeleton
