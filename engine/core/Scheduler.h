#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

// Calls callbacks on the main thread as frames advance. Targets are opaque pointers (usually nodes).
//
// Timing rules:
// - An update callback (scheduleUpdate) runs once every frame with the frame's dt.
// - An interval callback fires at most once per frame: on the first frame where the time
//   accumulated since its last call (or since it was scheduled, plus the delay for the first call)
//   reaches the interval; the accumulator then restarts from zero, so leftover time is dropped.
//   With interval 0.02 s on 1/60 s frames it fires every second frame. The dt passed is the
//   accumulated time.
// - Scheduling a key that is already scheduled for the target replaces its callback and restarts
//   its interval.
// - Callbacks of a paused target do not run and their time does not accumulate.
// - Callbacks may schedule and unschedule (themselves included) while running; what they schedule
//   starts counting on the next frame.
// - Paused state belongs to the target: scheduling with paused = true pauses the target (all of its
//   callbacks), paused = false leaves the target as it is. unscheduleAllForTarget forgets the pause.
// - Intervals count as reached within 0.1 ms, so 60 frames of 1/60 s reach 1 s despite float rounding.
class Scheduler {
public:
    using Callback = std::function<void(float dt)>;
    static constexpr unsigned REPEAT_FOREVER = UINT_MAX;
    // Update callbacks at this priority run before all others and survive unscheduleAll
    // (the director steps the action manager with it).
    static constexpr int PRIORITY_SYSTEM = INT_MIN;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Lower priorities run first; update callbacks run before interval callbacks.
    void scheduleUpdate(const void* target, int priority, bool paused, Callback callback);
    void unscheduleUpdate(const void* target);

    // interval and delay in seconds; repeat = extra calls after the first.
    void schedule(Callback callback, const void* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void schedule(Callback callback, const void* target, float interval, bool paused, const std::string& key)
    {
        schedule(std::move(callback), target, interval, REPEAT_FOREVER, 0.0f, paused, key);
    }
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;
    // Update and interval callbacks of the target.
    void unscheduleAllForTarget(const void* target);
    // Every callback except the PRIORITY_SYSTEM updates.
    void unscheduleAll();

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Thread-safe: runs the function on the main thread at the start of the next update().
    void performInMainThread(std::function<void()> function);

    // Multiplies every dt; 1 by default.
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    // Advances every callback by dt seconds (the director calls this once per frame).
    void update(float dt);

private:
    struct Entry;
    void insertUpdateByPriority(Entry entry);
    void applyPausedArgument(const void* target, bool paused);
    void setPausedFlag(const void* target, bool paused);
    template <class Predicate> void removeMatching(std::vector<Entry>& entries, Predicate predicate);
    void stepTimer(Entry& timer, float dt);
    void runMainThreadFunctions();

    // Sorted by priority, ties in the order scheduled.
    std::vector<Entry> updates_;
    std::vector<Entry> timers_;
    // Scheduled while update() runs; merged when it returns.
    std::vector<Entry> pendingUpdates_;
    std::vector<Entry> pendingTimers_;
    std::unordered_set<const void*> pausedTargets_;
    float timeScale_ = 1.0f;
    bool updating_ = false;

    std::mutex mainThreadMutex_;
    std::vector<std::function<void()>> mainThreadFunctions_;
};

} // namespace engine
