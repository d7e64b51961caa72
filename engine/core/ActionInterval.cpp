/*
 * Accumulates step time and turns it into the progress handed to update().
 */
#include "engine/core/ActionInterval.h"

namespace engine {

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0f;
}

void ActionInterval::step(float dt)
{
    if (dt > 0.0f) {
        elapsed_ += dt;
    }
    update(getProgress());
}

bool ActionInterval::isDone() const
{
    return elapsed_ + TIME_EPSILON >= duration_;
}

float ActionInterval::getProgress() const
{
    // Testing isDone() first means a zero duration yields 1 and is never divided by.
    return isDone() ? 1.0f : elapsed_ / duration_;
}

} // namespace engine
