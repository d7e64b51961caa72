/*
 * Finds a bone's timeline within a movement by linear search; the first match wins, and null means
 * the bone has none.
 */
#include "engine/armature/detail/MovementData.h"

#include <algorithm>

namespace engine::armature {

// The pointer aims into timelines, so changing that vector can invalidate it.
const BoneTimeline* MovementData::timelineOf(int boneIndex) const
{
    const auto it = std::find_if(timelines.begin(), timelines.end(),
                                 [boneIndex](const BoneTimeline& timeline) { return timeline.boneIndex == boneIndex; });
    return it == timelines.end() ? nullptr : &*it;
}

} // namespace engine::armature
