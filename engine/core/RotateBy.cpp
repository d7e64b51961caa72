/*
 * Turns the target by adding a share of a fixed angle to the rotation it had at the start.
 */
#include "engine/core/RotateBy.h"

#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float seconds, float degrees)
{
    return createAutoreleased<RotateBy>(seconds, degrees);
}

bool RotateBy::init(float seconds, float degrees)
{
    setDuration(seconds);
    turn_ = degrees;
    return true;
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t)
{
    if (target_) {
        // From 350 with a turn of 90, t = 0.5 sets 395; nothing here wraps the angle.
        target_->setRotation(start_ + turn_ * t);
    }
}

RotateBy* RotateBy::clone() const
{
    return create(duration_, turn_);
}

} // namespace engine
