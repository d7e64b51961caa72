/*
 * Turns overall progress into a position within the current run of the inner action. update
 * starts, finishes and stops the runs, with finishedRuns_ and innerRunning_ carrying the place
 * from one call to the next.
 */
#include "engine/core/Repeat.h"

#include <algorithm>

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times)
{
    return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times)
{
    if (!action) {
        return false;
    }
    inner_ = action;
    times_ = times;
    setDuration(action->getDuration() * static_cast<float>(times));
    return true;
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    finishedRuns_ = 0;
    innerRunning_ = false;
}

void Repeat::stop()
{
    if (innerRunning_) {
        inner_->stop();
        innerRunning_ = false;
    }
    ActionInterval::stop();
}

void Repeat::update(float t)
{
    const float length = inner_->getDuration();
    const float now = t * duration_;
    // One large step can finish several runs: with length 1 and 3 times, now = 2.5 completes two
    // and puts the third at 0.5.
    while (target_ && finishedRuns_ < times_) {
        if (!innerRunning_) {
            inner_->startWithTarget(target_);
            innerRunning_ = true;
        }
        const float start = length * static_cast<float>(finishedRuns_);
        if (now + TIME_EPSILON < start + length) {
            // The clamp matters after a run that ended up to TIME_EPSILON early, when now is still
            // just below the next start.
            inner_->update(std::clamp((now - start) / length, 0.0f, 1.0f));
            return;
        }
        inner_->update(1.0f);
        // The inner action's callback may have stopped this repeat.
        if (!target_) {
            return;
        }
        inner_->stop();
        innerRunning_ = false;
        ++finishedRuns_;
    }
}

Repeat* Repeat::clone() const
{
    return create(inner_->clone(), times_);
}

} // namespace engine
