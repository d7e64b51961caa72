/*
 * Keeps two lists of callbacks, one run every frame and one run when enough time has built up, and
 * drives both from update(). Each update() first runs the functions queued by
 * performInMainThread(), then the frame callbacks, then the timers. While the two lists are being
 * walked, updating_ makes removals mark entries and additions wait in the pending lists; the
 * marked ones are erased and the waiting ones merged at the end. Pause state is held in
 * pausedTargets_ and copied into the entries. Only the queue of functions is guarded by a mutex;
 * the rest belongs to the main thread.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
// 60 frames of 1/60 s add up to 1 s only within float rounding; intervals count as reached
// when they are this close (far below one frame).
constexpr float TIME_EPSILON = 1e-4f;
} // namespace

// One type serves both kinds: frame callbacks leave the key and timing fields at their defaults,
// timers leave the priority at 0. The paused flag repeats what pausedTargets_ says about the
// target, so update() needs no set lookup for each entry.
struct Scheduler::Entry {
    const void* target = nullptr;
    std::string key;
    Callback callback;
    int priority = 0;
    float interval = 0.0f;
    float delay = 0.0f;
    unsigned repeat = REPEAT_FOREVER;
    unsigned timesCalled = 0;
    float elapsed = 0.0f;
    bool paused = false;
    // Removal while the scheduler runs only marks the entry: the callback may be the one running.
    bool removed = false;
};

// Defined here because destroying the vectors needs the full Entry, which the header only
// declares.
Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

bool Scheduler::isTargetPaused(const void* target) const
{
    return pausedTargets_.count(target) != 0;
}

void Scheduler::applyPausedArgument(const void* target, bool paused)
{
    if (paused) {
        pauseTarget(target);
    }
}

void Scheduler::scheduleUpdate(const void* target, int priority, bool paused, Callback callback)
{
    unscheduleUpdate(target);
    // Before the flag is read below: pausing the target here is what makes entry.paused true. An
    // already paused target also gives true, even when the argument is false.
    applyPausedArgument(target, paused);
    Entry entry;
    entry.target = target;
    entry.callback = std::move(callback);
    entry.priority = priority;
    entry.paused = isTargetPaused(target);
    // Inserting now could move the entries while update() is inside one of their callbacks.
    if (updating_) {
        pendingUpdates_.push_back(std::move(entry));
    } else {
        insertUpdateByPriority(std::move(entry));
    }
}

void Scheduler::insertUpdateByPriority(Entry entry)
{
    // After every entry of the same priority: equal priorities run in the order they were scheduled.
    const auto it = std::upper_bound(updates_.begin(), updates_.end(), entry.priority,
                                     [](int priority, const Entry& e) { return priority < e.priority; });
    // With priorities 0, 0, 5 a new 0 goes in at index 2, before the 5.
    updates_.insert(it, std::move(entry));
}

void Scheduler::unscheduleUpdate(const void* target)
{
    removeMatching(updates_, [target](const Entry& e) { return e.target == target; });
    removeMatching(pendingUpdates_, [target](const Entry& e) { return e.target == target; });
}

void Scheduler::schedule(Callback callback, const void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key)
{
    unschedule(key, target);
    applyPausedArgument(target, paused);
    Entry entry;
    entry.target = target;
    entry.key = key;
    entry.callback = std::move(callback);
    // Negative times count as 0; an interval of 0 makes the timer due on every frame once the
    // delay is over.
    entry.interval = std::max(0.0f, interval);
    entry.delay = std::max(0.0f, delay);
    entry.repeat = repeat;
    entry.paused = isTargetPaused(target);
    if (updating_) {
        pendingTimers_.push_back(std::move(entry));
    } else {
        timers_.push_back(std::move(entry));
    }
}

void Scheduler::unschedule(const std::string& key, const void* target)
{
    const auto matches = [&](const Entry& e) { return e.target == target && e.key == key; };
    removeMatching(timers_, matches);
    removeMatching(pendingTimers_, matches);
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const
{
    const auto matches = [&](const Entry& e) { return !e.removed && e.target == target && e.key == key; };
    return std::any_of(timers_.begin(), timers_.end(), matches) ||
           std::any_of(pendingTimers_.begin(), pendingTimers_.end(), matches);
}

void Scheduler::unscheduleAllForTarget(const void* target)
{
    unscheduleUpdate(target);
    const auto matches = [target](const Entry& e) { return e.target == target; };
    removeMatching(timers_, matches);
    removeMatching(pendingTimers_, matches);
    // The target may be about to be destroyed; a later object at the same address must not inherit its pause.
    pausedTargets_.erase(target);
}

void Scheduler::unscheduleAll()
{
    const auto notSystem = [](const Entry& e) { return e.priority != PRIORITY_SYSTEM; };
    removeMatching(updates_, notSystem);
    removeMatching(pendingUpdates_, notSystem);
    removeMatching(timers_, [](const Entry&) { return true; });
    removeMatching(pendingTimers_, [](const Entry&) { return true; });
}

template <class Predicate> void Scheduler::removeMatching(std::vector<Entry>& entries, Predicate predicate)
{
    if (updating_) {
        for (Entry& entry : entries) {
            if (predicate(entry)) {
                entry.removed = true;
            }
        }
        return;
    }
    std::erase_if(entries, predicate);
}

void Scheduler::setPausedFlag(const void* target, bool paused)
{
    for (std::vector<Entry>* list : {&updates_, &pendingUpdates_, &timers_, &pendingTimers_}) {
        for (Entry& entry : *list) {
            if (entry.target == target) {
                entry.paused = paused;
            }
        }
    }
}

void Scheduler::pauseTarget(const void* target)
{
    // Pauses are not counted: a second pause changes nothing, and one resume ends them all.
    if (pausedTargets_.insert(target).second) {
        setPausedFlag(target, true);
    }
}

void Scheduler::resumeTarget(const void* target)
{
    if (pausedTargets_.erase(target) != 0) {
        setPausedFlag(target, false);
    }
}

void Scheduler::performInMainThread(std::function<void()> function)
{
    const std::lock_guard<std::mutex> lock(mainThreadMutex_);
    mainThreadFunctions_.push_back(std::move(function));
}

void Scheduler::runMainThreadFunctions()
{
    // Taken out under the lock but run without it, so a function may call performInMainThread()
    // itself; what it adds waits for the next update().
    std::vector<std::function<void()>> functions;
    {
        const std::lock_guard<std::mutex> lock(mainThreadMutex_);
        functions.swap(mainThreadFunctions_);
    }
    for (auto& function : functions) {
        function();
    }
}

void Scheduler::update(float dt)
{
    // Before updating_ is set, so what these functions schedule goes straight into the lists and
    // takes part in this frame.
    runMainThreadFunctions();
    dt = std::max(0.0f, dt * timeScale_);

    updating_ = true;
    // Indices, not iterators: callbacks only mark entries and queue new ones, so the lists keep their size.
    for (std::size_t i = 0; i < updates_.size(); ++i) {
        if (!updates_[i].removed && !updates_[i].paused) {
            updates_[i].callback(dt);
        }
    }
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        stepTimer(timers_[i], dt);
    }
    updating_ = false;

    std::erase_if(updates_, [](const Entry& e) { return e.removed; });
    std::erase_if(timers_, [](const Entry& e) { return e.removed; });
    for (Entry& entry : pendingUpdates_) {
        if (!entry.removed) {
            insertUpdateByPriority(std::move(entry));
        }
    }
    pendingUpdates_.clear();
    for (Entry& entry : pendingTimers_) {
        if (!entry.removed) {
            timers_.push_back(std::move(entry));
        }
    }
    pendingTimers_.clear();
}

void Scheduler::stepTimer(Entry& timer, float dt)
{
    if (timer.removed || timer.paused) {
        return;
    }
    timer.elapsed += dt;
    // The delay counts once: with delay 0.5 and interval 1 the first call is due at 1.5 s, later
    // ones 1 s after the previous call.
    const float due = timer.timesCalled == 0 ? timer.delay + timer.interval : timer.interval;
    if (timer.elapsed + TIME_EPSILON < due) {
        return;
    }
    // Saved because elapsed restarts before the call, while the callback is to get the whole time
    // since the last one.
    const float accumulated = timer.elapsed;
    timer.elapsed = 0.0f;
    ++timer.timesCalled;
    // Marked before the call so that a callback rescheduling its own key is not removed afterwards.
    if (timer.repeat != REPEAT_FOREVER && timer.timesCalled > timer.repeat) {
        // With repeat = 2 the third call makes timesCalled 3 > 2, so the entry is marked and still
        // gets that last call below.
        timer.removed = true;
    }
    timer.callback(accumulated);
}

} // namespace engine
