#pragma once

#include "engine/base/ReadResult.h"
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

    // The skeleton, or why there is none; the warnings say what was skipped or defaulted, one line
    // each.
    ReadResult<std::shared_ptr<SkeletonData>> readSkeletonData(const std::string& jsonText) const;

private:
    const Atlas* atlas_;
    float scale_;
};

} // namespace engine::skeleton
