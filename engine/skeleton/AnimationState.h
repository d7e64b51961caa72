#pragma once

#include "engine/skeleton/EventData.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::skeleton {

class Skeleton;

// Plays animations on numbered tracks (applied in track order, so higher tracks win) and reports
// what happens on them.
//
// Timing, for each track's current entry:
// - start: on the first update after the entry becomes current;
// - event: an event keyed at t fires on the update where the animation time passes t
//   (last < t <= now; an event at 0 fires on the entry's first update); across a loop boundary both
//   ranges fire, in order;
// - complete: on the update where the time reaches the end of each loop (or the end, once, for a
//   non-looping entry); "reaches" allows a tenth of a millisecond so 60 updates of 1/60 s complete 1 s;
// - end: when the entry is replaced, cleared, or a queued entry takes over.
// Notifications are collected by update() and set/add/clear, and delivered by deliverNotifications(),
// never from inside set/add, so listeners may set animations freely.
class AnimationState {
public:
    using Listener = std::function<void(int trackIndex, const std::string& animationName)>;
    using EventListener = std::function<void(int trackIndex, const std::string& animationName, const Event& event)>;
    static constexpr int MAX_TRACKS = 100;
    // Seconds of tolerance when deciding a loop or a delay has been reached.
    static constexpr double TIME_EPSILON = 1e-4;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Plays the animation now on the track, replacing what it played and dropping its queue.
    // Null (and the track unchanged) for an unknown name or a track outside 0..MAX_TRACKS-1.
    TrackEntry* setAnimation(int trackIndex, const std::string& animationName, bool loop);
    // Queues the animation after the track's last entry. delay > 0: seconds after that entry starts;
    // delay <= 0: at that entry's end (a loop: the end of the loop playing now) plus delay.
    // On an empty track it starts after max(delay, 0) seconds.
    TrackEntry* addAnimation(int trackIndex, const std::string& animationName, bool loop, float delay);
    // Stops the track (end is reported); the skeleton keeps its last pose.
    void clearTrack(int trackIndex);
    void clearTracks();
    // Null when the track plays nothing.
    TrackEntry* getCurrent(int trackIndex) const;
    int getTrackCount() const { return static_cast<int>(tracks_.size()); }

    // Multiplies every dt; 1 by default, 0 freezes.
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    // Advances every track by dt seconds and collects the notifications that became due.
    void update(float dt);
    // Poses the skeleton as the tracks stand now (call updateWorldTransform after).
    void apply(Skeleton& skeleton);
    // Calls the listeners for every collected notification, in order; re-entrant calls return at once.
    void deliverNotifications();
    bool hasPendingNotifications() const { return !notifications_.empty(); }

    void setStartListener(Listener listener) { startListener_ = std::move(listener); }
    void setEndListener(Listener listener) { endListener_ = std::move(listener); }
    void setCompleteListener(Listener listener) { completeListener_ = std::move(listener); }
    void setEventListener(EventListener listener) { eventListener_ = std::move(listener); }

private:
    enum class NotificationType { START, EVENT, COMPLETE, END };
    struct Notification {
        NotificationType type;
        int trackIndex;
        std::string animationName;
        Event event;
    };
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::deque<std::unique_ptr<TrackEntry>> queue;
    };
    struct PoseReset {
        const Animation* from;
        const Animation* to;
    };

    Track* trackFor(int trackIndex);
    void updateTrack(Track& track, double dt);
    // Moves the entry's time to `trackTime`, collecting its events and completions on the way.
    // `ending`: the entry stops there, so a loop that just restarted reports nothing of its start.
    void advance(TrackEntry& entry, double trackTime, bool ending = false);
    void collectLoopEvents(TrackEntry& entry, float from, float to, bool includeFrom);
    void notify(NotificationType type, const TrackEntry& entry, Event event = {});
    void replaceCurrent(Track& track, std::unique_ptr<TrackEntry> entry);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    std::vector<PoseReset> poseResets_;
    std::vector<Notification> notifications_;
    std::vector<Event> eventScratch_;
    bool delivering_ = false;
    float timeScale_ = 1.0f;
    Listener startListener_, endListener_, completeListener_;
    EventListener eventListener_;
};

} // namespace engine::skeleton
