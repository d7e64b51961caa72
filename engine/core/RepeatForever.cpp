/*
 * Steps the inner action by its own clock and restarts it whenever it is done, until stopped.
 */
#include "engine/core/RepeatForever.h"

namespace engine {

RepeatForever* RepeatForever::create(FiniteTimeAction* action)
{
    return createAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(FiniteTimeAction* action)
{
    if (!action) {
        return false;
    }
    inner_ = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop()
{
    if (target_) {
        inner_->stop();
    }
    Action::stop();
}

void RepeatForever::step(float dt)
{
    if (!target_) {
        return;
    }
    inner_->step(dt);
    // Bounded by dt / TIME_EPSILON runs: shorter inner actions run once per step.
    while (target_ && inner_->isDone()) {
        // Read before the restart, which begins a new count: a 1 second action fed 1.25 seconds
        // passes 0.25 to the next run.
        const float leftover = inner_->getLeftover();
        inner_->stop();
        inner_->startWithTarget(target_);
        // An inner action of no length uses up no time, so feeding it the leftover would loop
        // without end.
        if (inner_->getDuration() <= TIME_EPSILON || leftover <= 0.0f) {
            return;
        }
        inner_->step(leftover);
    }
}

RepeatForever* RepeatForever::clone() const
{
    return create(inner_->clone());
}

} // namespace engine
