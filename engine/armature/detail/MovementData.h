#pragma once

#include "engine/armature/detail/BoneTimeline.h"

#include <string>
#include <vector>

namespace engine::armature {

// A named event on a frame of a movement (a sound cue, an effect).
struct FrameEventData {
    int frame = 0;
    std::string name;
};

// One animation of an armature ("movement"): frames at a frame rate, keys per bone.
struct MovementData {
    std::string name;
    float frameRate = 24.0f; // frames per second
    int duration = 0;        // frames from the start to the end of one play
    bool loop = false;
    int durationTo = 0; // frames to blend from the previous pose when played with durationTo -1
    std::vector<BoneTimeline> timelines;
    std::vector<FrameEventData> events; // sorted by frame

    const BoneTimeline* timelineOf(int boneIndex) const;
};

} // namespace engine::armature
