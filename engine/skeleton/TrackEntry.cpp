/*
 * Works out an entry's animation position and finished loops from its track time, which keeps
 * growing across loops.
 */
#include "engine/skeleton/TrackEntry.h"

#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace engine::skeleton {

TrackEntry::TrackEntry(int trackIndex, const Animation& animation, bool loop, float delay)
    : trackIndex_(trackIndex), animation_(&animation), loop_(loop), delay_(delay)
{
}

float TrackEntry::getAnimationTime() const
{
    const double duration = animation_->getDuration();
    if (duration <= 0.0) {
        return 0.0f;
    }
    if (!loop_) {
        return static_cast<float>(std::min(trackTime_, duration));
    }
    // A time just short of a loop's end counts as the next loop; the slightly negative remainder
    // is then held at 0. With duration 2, track time 5 gives 2 loops and position 1.
    const double loops = std::floor((trackTime_ + AnimationState::TIME_EPSILON) / duration);
    return static_cast<float>(std::max(0.0, trackTime_ - loops * duration));
}

int TrackEntry::getCompletedLoops() const
{
    const double duration = animation_->getDuration();
    if (!loop_ || duration <= 0.0) {
        return completed_ ? 1 : 0;
    }
    return static_cast<int>(std::floor((trackTime_ + AnimationState::TIME_EPSILON) / duration));
}

} // namespace engine::skeleton
