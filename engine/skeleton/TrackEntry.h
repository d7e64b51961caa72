#pragma once

#include "engine/skeleton/detail/Animation.h"

#include <string>

namespace engine::skeleton {

// One animation played on a track: set to play now, or queued after the track's previous entry.
// Owned by the AnimationState; a pointer stays valid until the entry is replaced or cleared, or
// the queue ahead of it has played (its start was delivered and a later entry took over).
class TrackEntry {
public:
    TrackEntry(int trackIndex, const Animation& animation, bool loop, float delay);

    int getTrackIndex() const { return trackIndex_; }
    const Animation& getAnimation() const { return *animation_; }
    const std::string& getAnimationName() const { return animation_->getName(); }
    bool isLoop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    // Seconds after the previous entry started when this one starts (for the first entry of an
    // empty track: seconds from when it was added).
    float getDelay() const { return delay_; }
    // Seconds this entry has played (scaled by the state's time scale).
    double getTrackTime() const { return trackTime_; }
    // Where in the animation the entry is: wraps for a loop, holds at the end otherwise.
    float getAnimationTime() const;
    // Loops finished so far (1 once a non-looping animation has reached its end).
    int getCompletedLoops() const;

private:
    friend class AnimationState;

    int trackIndex_;
    const Animation* animation_;
    bool loop_;
    float delay_;
    float waitRemaining_ = 0.0f; // first entry of an empty track with a positive delay
    double trackTime_ = 0.0;
    bool started_ = false; // start was queued
    bool applied_ = false; // the events at time 0 were collected
    bool completed_ = false;
};

} // namespace engine::skeleton
