/*
 * Advances animations on numbered tracks and turns elapsed time into skeleton poses and a list of
 * notifications. update() moves each track's current entry forward, hands over to queued entries
 * that have come due, and records what happened in notifications_. apply() first works off
 * poseResets_, left by replaced entries, then poses the skeleton track by track. Listeners run
 * only from deliverNotifications(), so a caller runs update, apply and delivery as separate steps.
 */
#include "engine/skeleton/AnimationState.h"

#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace engine::skeleton {

namespace {

// Beyond this many whole loops in one update (a huge dt), the loops in between are skipped silently.
constexpr long MAX_LOOPS_REPORTED_PER_UPDATE = 100;

} // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data))
{
}

// Growing tracks_ moves its elements, so a Track pointer from an earlier call must not be kept.
// TrackEntry pointers survive the growth because each entry sits behind a unique_ptr.
AnimationState::Track* AnimationState::trackFor(int trackIndex)
{
    if (trackIndex < 0 || trackIndex >= MAX_TRACKS) {
        return nullptr;
    }
    if (static_cast<std::size_t>(trackIndex) >= tracks_.size()) {
        tracks_.resize(static_cast<std::size_t>(trackIndex) + 1);
    }
    return &tracks_[static_cast<std::size_t>(trackIndex)];
}

TrackEntry* AnimationState::getCurrent(int trackIndex) const
{
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= tracks_.size()) {
        return nullptr;
    }
    return tracks_[static_cast<std::size_t>(trackIndex)].current.get();
}

void AnimationState::replaceCurrent(Track& track, std::unique_ptr<TrackEntry> entry)
{
    if (track.current) {
        // An entry replaced before its first update never reported a start, so it reports no end
        // either.
        if (track.current->started_) {
            notify(NotificationType::END, *track.current);
        }
        // Keeps the animation pointers rather than the entries, because the old entry is destroyed
        // below and the reset waits for the next apply(). It must also run before `entry` is moved
        // from.
        poseResets_.push_back({track.current->animation_, entry ? entry->animation_ : nullptr});
    }
    track.queue.clear();
    track.current = std::move(entry);
}

TrackEntry* AnimationState::setAnimation(int trackIndex, const std::string& animationName, bool loop)
{
    const Animation* animation = data_->findAnimation(animationName);
    // The track is looked up only for a known animation, so a wrong name does not grow tracks_.
    Track* track = animation ? trackFor(trackIndex) : nullptr;
    if (!track) {
        return nullptr;
    }
    replaceCurrent(*track, std::make_unique<TrackEntry>(trackIndex, *animation, loop, 0.0f));
    return track->current.get();
}

TrackEntry* AnimationState::addAnimation(int trackIndex, const std::string& animationName, bool loop, float delay)
{
    const Animation* animation = data_->findAnimation(animationName);
    Track* track = animation ? trackFor(trackIndex) : nullptr;
    if (!track) {
        return nullptr;
    }
    const TrackEntry* last = track->queue.empty() ? track->current.get() : track->queue.back().get();
    if (!last) {
        auto entry = std::make_unique<TrackEntry>(trackIndex, *animation, loop, std::max(delay, 0.0f));
        entry->waitRemaining_ = entry->delay_;
        track->current = std::move(entry);
        return track->current.get();
    }
    // The stored delay counts from the start of the previous entry, so an end-relative delay is
    // converted here. For a looping 1 s animation at 2.3 s and a delay of -0.2, the current loop
    // ends at 3.0 and the result is 2.8. A non-looping entry already past its end gives its
    // present time, which makes the switch due at the next update.
    if (delay <= 0.0f) {
        const double duration = last->animation_->getDuration();
        double end = last->trackTime_;
        if (duration > 0.0) {
            end = last->loop_ ? duration * (std::floor((last->trackTime_ + TIME_EPSILON) / duration) + 1.0)
                              : std::max(duration, last->trackTime_);
        }
        delay = static_cast<float>(std::max(0.0, end + delay));
    }
    track->queue.push_back(std::make_unique<TrackEntry>(trackIndex, *animation, loop, delay));
    return track->queue.back().get();
}

void AnimationState::clearTrack(int trackIndex)
{
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= tracks_.size()) {
        return;
    }
    Track& track = tracks_[static_cast<std::size_t>(trackIndex)];
    // No pose reset is recorded here, unlike in replaceCurrent(), which is why the last pose
    // stays. The emptied track keeps its slot, so getTrackCount() does not shrink.
    if (track.current && track.current->started_) {
        notify(NotificationType::END, *track.current);
    }
    track.current.reset();
    track.queue.clear();
}

void AnimationState::clearTracks()
{
    for (int i = 0; i < getTrackCount(); ++i) {
        clearTrack(i);
    }
}

void AnimationState::update(float dt)
{
    const double scaled = static_cast<double>(std::max(0.0f, dt)) * timeScale_;
    for (Track& track : tracks_) {
        updateTrack(track, scaled);
    }
}

void AnimationState::updateTrack(Track& track, double dt)
{
    TrackEntry* entry = track.current.get();
    if (!entry) {
        return;
    }
    if (entry->waitRemaining_ > 0.0f) {
        const double remaining = entry->waitRemaining_ - dt;
        if (remaining > TIME_EPSILON) {
            entry->waitRemaining_ = static_cast<float>(remaining);
            return;
        }
        entry->waitRemaining_ = 0.0f;
        // Time left over after the wait is played: a wait of 0.1 s and a dt of 0.25 s start the
        // entry 0.15 s in.
        dt = std::max(0.0, -remaining);
    }
    if (!entry->started_) {
        entry->started_ = true;
        notify(NotificationType::START, *entry);
    }
    double target = entry->trackTime_ + dt;
    // One long dt may pass through several queued entries, each getting what its predecessor left.
    // With the entry at 0.9, a dt of 0.3 and a queued delay of 1.0, the old entry stops at 1.0 and
    // the new one plays 0.2 s. The switch time is never before the time already played, so a short
    // delay cannot turn the old entry back.
    while (!track.queue.empty() && target + TIME_EPSILON >= track.queue.front()->delay_) {
        const double switchTime = std::max(entry->trackTime_, static_cast<double>(track.queue.front()->delay_));
        advance(*entry, switchTime, true);
        notify(NotificationType::END, *entry);
        // Both animations must be read before the move, which empties the queue's front and
        // destroys the old entry.
        poseResets_.push_back({entry->animation_, track.queue.front()->animation_});
        track.current = std::move(track.queue.front());
        track.queue.pop_front();
        entry = track.current.get();
        entry->started_ = true;
        notify(NotificationType::START, *entry);
        target = std::max(0.0, target - switchTime);
    }
    advance(*entry, target);
}

void AnimationState::advance(TrackEntry& entry, double trackTime, bool ending)
{
    const double from = entry.trackTime_;
    const double to = std::max(from, trackTime);
    const bool first = !entry.applied_;
    entry.applied_ = true;
    entry.trackTime_ = to;
    const double duration = entry.animation_->getDuration();
    // A zero-length animation completes once even when looping; this return also keeps the
    // divisions by duration below from dividing by zero.
    if (duration <= 0.0) {
        if (first) {
            collectLoopEvents(entry, 0.0f, 0.0f, true);
            entry.completed_ = true;
            notify(NotificationType::COMPLETE, entry);
        }
        return;
    }
    // Event times are matched with the same tolerance as the end, so a key at 0.5 s fires on
    // frame 30 of 1/60 s frames however the frame times round.
    const auto tolerant = [&](double t) { return static_cast<float>(std::min(t + TIME_EPSILON, duration)); };
    // Each range starts where the last one ended, tolerance included, so no key fires twice. After
    // a stop at 0.49999 the range reached 0.50009 and took in a key at 0.5; the next range
    // excludes that start. Only the first range starts at the exact time, to include a key at 0.
    const auto start = [&](double t) { return first ? static_cast<float>(t) : tolerant(t); };
    if (!entry.loop_) {
        if (entry.completed_) {
            return;
        }
        collectLoopEvents(entry, start(std::min(from, duration)), tolerant(to), first);
        if (to + TIME_EPSILON >= duration) {
            entry.completed_ = true;
            notify(NotificationType::COMPLETE, entry);
        }
        return;
    }
    const auto loopOf = [&](double t) { return static_cast<long>(std::floor((t + TIME_EPSILON) / duration)); };
    // A time just short of a boundary already counts as the next loop, which would make this
    // negative: 0.99995 in a 1 s loop is loop 1, time 0.
    const auto timeInLoop = [&](double t, long loop) {
        return std::max(0.0, t - static_cast<double>(loop) * duration);
    };
    const long fromLoop = loopOf(from);
    const long toLoop = loopOf(to);
    if (fromLoop == toLoop) {
        collectLoopEvents(entry, start(timeInLoop(from, fromLoop)), tolerant(timeInLoop(to, toLoop)), first);
        return;
    }
    // Going from 0.8 to 3.3 in a 1 s loop reports the rest of loop 0 and its completion, two whole
    // loops with theirs, then 0 to 0.3 of loop 3.
    const float end = static_cast<float>(duration);
    collectLoopEvents(entry, start(timeInLoop(from, fromLoop)), end, first);
    notify(NotificationType::COMPLETE, entry);
    const long wholeLoops = std::min(toLoop - fromLoop - 1, MAX_LOOPS_REPORTED_PER_UPDATE);
    for (long i = 0; i < wholeLoops; ++i) {
        collectLoopEvents(entry, 0.0f, end, true);
        notify(NotificationType::COMPLETE, entry);
    }
    const double intoLastLoop = timeInLoop(to, toLoop);
    if (!ending || intoLastLoop > TIME_EPSILON) {
        collectLoopEvents(entry, 0.0f, tolerant(intoLastLoop), true);
    }
}

void AnimationState::collectLoopEvents(TrackEntry& entry, float from, float to, bool includeFrom)
{
    eventScratch_.clear();
    entry.animation_->collectEvents(from, to, includeFrom, eventScratch_);
    for (Event& event : eventScratch_) {
        notify(NotificationType::EVENT, entry, std::move(event));
    }
}

// The name and track index are stored instead of the entry, which may be gone by delivery.
void AnimationState::notify(NotificationType type, const TrackEntry& entry, Event event)
{
    notifications_.push_back({type, entry.trackIndex_, entry.getAnimationName(), std::move(event)});
}

void AnimationState::apply(Skeleton& skeleton)
{
    // Resets come before the tracks are applied, or they could overwrite values the new animations
    // have just set.
    for (const PoseReset& reset : poseResets_) {
        reset.from->resetPropertiesNotKeyedBy(skeleton, reset.to);
    }
    poseResets_.clear();
    for (const Track& track : tracks_) {
        const TrackEntry* entry = track.current.get();
        if (entry && entry->waitRemaining_ <= 0.0f) {
            entry->animation_->apply(skeleton, entry->getAnimationTime());
        }
    }
}

void AnimationState::deliverNotifications()
{
    // A nested call can return at once because the outer loop rereads the size on each pass and
    // reaches whatever a listener added. The list is cleared only after the loop, which keeps the
    // index valid.
    if (delivering_) {
        return;
    }
    delivering_ = true;
    // Listeners may queue more notifications (and replace themselves): copy each one before calling.
    for (std::size_t i = 0; i < notifications_.size(); ++i) {
        const Notification notification = notifications_[i];
        if (notification.type == NotificationType::EVENT) {
            if (auto listener = eventListener_) {
                listener(notification.trackIndex, notification.animationName, notification.event);
            }
            continue;
        }
        const Listener& current = notification.type == NotificationType::START ? startListener_
                                  : notification.type == NotificationType::END ? endListener_
                                                                               : completeListener_;
        if (auto listener = current) {
            listener(notification.trackIndex, notification.animationName);
        }
    }
    notifications_.clear();
    delivering_ = false;
}

} // namespace engine::skeleton
