/*
 * Moves a playhead through one armature's current movement and turns it into a pose per bone.
 * Starting a movement rewinds the playhead and, when an earlier movement was played, begins a
 * blend from the poses on show. Each update spends its time first on the blend and then on the
 * playhead, collects the events passed on the way, refreshes the poses and only then calls the
 * callbacks, so a callback sees poses that match its event. The events wait in a list local to the
 * update, and a counter raised by each new movement tells the delivery loop to drop the rest.
 */
#include "engine/armature/ArmatureAnimation.h"

#include "engine/armature/Armature.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::armature {

namespace {
// Frames count as reached within this much, so 30 frames of 1/60 s reach frame 12 at 24 fps
// despite float rounding.
constexpr double FRAME_EPSILON = 1e-4;
// A huge dt on a short loop reports at most this many loops in one update.
constexpr int MAX_LOOPS_PER_UPDATE = 64;
} // namespace

// Every bone starts in its set-up pose, so there is a pose to show before the first play. poses_
// keeps this size of one per bone, which refreshPoses() relies on when it writes by index. owner
// and data are held by reference and must outlive this object.
ArmatureAnimation::ArmatureAnimation(Armature& owner, const ArmatureData& data) : owner_(owner), data_(data)
{
    poses_.reserve(data_.bones.size());
    for (const BoneData& bone : data_.bones) {
        poses_.push_back(bone.setupPose);
    }
}

const MovementData* ArmatureAnimation::currentMovement() const
{
    return movementIndex_ >= 0 ? &data_.movements[static_cast<std::size_t>(movementIndex_)] : nullptr;
}

const std::string& ArmatureAnimation::getCurrentMovementID() const
{
    static const std::string none;
    const MovementData* movement = currentMovement();
    return movement ? movement->name : none;
}

void ArmatureAnimation::play(const std::string& movementName, int durationTo, int loop)
{
    const int index = data_.movementIndex(movementName);
    if (index < 0) {
        platform::warn("armature", "\"" + data_.name + "\" has no animation \"" + movementName + "\"");
        return;
    }
    playWithIndex(index, durationTo, loop);
}

void ArmatureAnimation::playWithIndex(int index, int durationTo, int loop)
{
    if (index < 0 || index >= getMovementCount()) {
        platform::warn("armature", "\"" + data_.name + "\" has no animation " + std::to_string(index) + " (it has " +
                                       std::to_string(getMovementCount()) + ")");
        return;
    }
    // Taken before movementIndex_ changes: the first play has no earlier movement to blend from,
    // so it starts at once whatever durationTo says.
    const bool wasPosed = movementIndex_ >= 0;
    movementIndex_ = index;
    const MovementData& movement = *currentMovement();
    loop_ = loop < 0 ? movement.loop : loop > 0;
    blendFrames_ = wasPosed ? (durationTo < 0 ? movement.durationTo : durationTo) : 0;
    blendElapsed_ = 0.0;
    if (blendFrames_ > 0) {
        // Copies the poses as they show now, even halfway through another blend, so an interrupted
        // blend goes on from what is on screen.
        blendFrom_ = poses_;
    }
    frame_ = 0.0;
    playing_ = true;
    paused_ = false;
    complete_ = false;
    startPending_ = true;
    atPassStart_ = true;
    ++generation_;
    refreshPoses();
}

// A START not yet reported is dropped, so a movement stopped before its first update never
// announces itself. resume() cannot restart it because playing_ is false; gotoAndPlay() can.
void ArmatureAnimation::stop()
{
    playing_ = false;
    paused_ = false;
    startPending_ = false;
}

void ArmatureAnimation::pause()
{
    paused_ = true;
}

void ArmatureAnimation::resume()
{
    paused_ = false;
}

void ArmatureAnimation::gotoAndPlay(int frame)
{
    const MovementData* movement = currentMovement();
    if (!movement) {
        return;
    }
    frame_ = std::clamp(static_cast<double>(frame), 0.0, static_cast<double>(movement->duration));
    blendFrames_ = 0;
    playing_ = true;
    paused_ = false;
    complete_ = false;
    // Makes an event keyed on the target frame itself due at the next update: after
    // gotoAndPlay(12), an event on frame 12 is reported.
    atPassStart_ = true;
    refreshPoses();
}

void ArmatureAnimation::gotoAndPause(int frame)
{
    gotoAndPlay(frame);
    // Has to follow gotoAndPlay(), which clears the flag.
    paused_ = true;
}

void ArmatureAnimation::setSpeedScale(float scale)
{
    speedScale_ = std::isfinite(scale) ? std::max(0.0f, scale) : 1.0f;
}

void ArmatureAnimation::update(float dt)
{
    const MovementData* movement = currentMovement();
    // The negated comparison refuses a NaN dt as well as a negative one. A dt of 0 passes and can
    // still report START.
    if (!movement || !playing_ || paused_ || !(dt >= 0.0f)) {
        return;
    }
    std::vector<PendingEvent> events;
    if (startPending_) {
        startPending_ = false;
        events.push_back({true, MovementEventType::START, movement->name, 0});
    }
    double frames = static_cast<double>(dt) * movement->frameRate * speedScale_;
    if (blendFrames_ > 0) {
        blendElapsed_ += frames;
        // The playhead waits at its start until the blend is over, then gets the overshoot: with a
        // 6-frame blend and updates of 4 frames, the first passes on 0 and the second, at 8
        // elapsed, passes on 2.
        frames = std::max(0.0, blendElapsed_ - blendFrames_);
        if (blendElapsed_ + FRAME_EPSILON >= blendFrames_) {
            blendFrames_ = 0;
        }
    }
    advance(frames, events);
    refreshPoses();
    dispatch(events);
}

void ArmatureAnimation::advance(double frames, std::vector<PendingEvent>& events)
{
    const MovementData& movement = *currentMovement();
    const auto duration = static_cast<double>(movement.duration);
    double from = frame_;
    double to = frame_ + frames;
    bool includeFrom = std::exchange(atPassStart_, false);
    if (!loop_ || duration <= 0.0) {
        if (loop_) {
            // A looping movement of no length only holds its pose.
            collectFrameEvents(0.0, 0.0, includeFrom, events);
            frame_ = 0.0;
            return;
        }
        to = std::min(to, duration);
        collectFrameEvents(from, to, includeFrom, events);
        frame_ = to;
        // Snaps to the exact last frame when rounding leaves the playhead just short. The flags
        // change before COMPLETE is delivered, so its callback already sees isComplete().
        if (to + FRAME_EPSILON >= duration) {
            frame_ = duration;
            playing_ = false;
            complete_ = true;
            events.push_back({true, MovementEventType::COMPLETE, movement.name, 0});
        }
        return;
    }
    int loops = 0;
    // One round per finished pass. With duration 10, playhead 8 and 5 frames to go, it collects
    // (8, 10], reports LOOP_COMPLETE and leaves [0, 3] for the final call below.
    while (to + FRAME_EPSILON >= duration && loops < MAX_LOOPS_PER_UPDATE) {
        collectFrameEvents(from, duration, includeFrom, events);
        events.push_back({true, MovementEventType::LOOP_COMPLETE, movement.name, 0});
        // The tolerance can end a pass slightly early, which would make the remainder a tiny
        // negative number.
        to = std::max(0.0, to - duration);
        from = 0.0;
        includeFrom = true;
        ++loops;
    }
    // Reached when the loop cap was hit: the passes left over are skipped without events, and only
    // the position within the pass is kept.
    if (to >= duration) {
        to = std::fmod(to, duration);
    }
    collectFrameEvents(from, to, includeFrom, events);
    frame_ = to;
}

// Events on frames in (from, to], or [from, to] when from is the start of a pass.
void ArmatureAnimation::collectFrameEvents(double from, double to, bool includeFrom,
                                           std::vector<PendingEvent>& events) const
{
    for (const FrameEventData& event : currentMovement()->events) {
        const auto frame = static_cast<double>(event.frame);
        // Leaving out the start keeps an event from being reported twice when one update ends on
        // its frame and the next begins there.
        const bool after = includeFrom ? frame + FRAME_EPSILON >= from : frame > from + FRAME_EPSILON;
        if (after && frame <= to + FRAME_EPSILON) {
            events.push_back({false, MovementEventType::START, event.name, event.frame});
        }
    }
}

void ArmatureAnimation::refreshPoses()
{
    const MovementData* movement = currentMovement();
    if (!movement) {
        return;
    }
    // During a blend the target is the movement's first frame, the one the playhead continues from
    // afterwards.
    const auto frame = static_cast<float>(blendFrames_ > 0 ? 0.0 : frame_);
    for (std::size_t i = 0; i < data_.bones.size(); ++i) {
        const BonePose& setup = data_.bones[i].setupPose;
        const BoneTimeline* timeline = movement->timelineOf(static_cast<int>(i));
        // A bone the movement does not animate returns to its set-up pose instead of keeping what
        // the previous movement left.
        poses_[i] = timeline ? timeline->sample(frame, setup) : setup;
    }
    if (blendFrames_ > 0 && blendFrom_.size() == poses_.size()) {
        const auto t = static_cast<float>(std::min(1.0, blendElapsed_ / blendFrames_));
        for (std::size_t i = 0; i < poses_.size(); ++i) {
            poses_[i] = BonePose::interpolate(blendFrom_[i], poses_[i], t);
        }
    }
}

void ArmatureAnimation::dispatch(const std::vector<PendingEvent>& events)
{
    if (events.empty() || (!movementCallback_ && !frameCallback_)) {
        return;
    }
    // A callback may remove the armature from its parent: keep it alive until the frame ends.
    owner_.retain();
    owner_.autorelease();
    const unsigned generation = generation_;
    for (const PendingEvent& event : events) {
        // A callback that plays another movement raises generation_, so the old movement's
        // remaining events stop here.
        if (generation_ != generation) {
            break;
        }
        if (event.isMovementEvent) {
            // A copy: the callback may replace or clear itself.
            const MovementEventCallback callback = movementCallback_;
            if (callback) {
                callback(&owner_, event.type, event.name);
            }
        } else {
            const FrameEventCallback callback = frameCallback_;
            if (callback) {
                callback(&owner_, event.name, event.frame);
            }
        }
    }
}

} // namespace engine::armature
