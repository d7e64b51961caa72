#include "engine/core/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float seconds, const Vec2& delta)
{
    return createAutoreleased<MoveBy>(seconds, delta);
}

bool MoveBy::init(float seconds, const Vec2& delta)
{
    setDuration(seconds);
    delta_ = delta;
    return true;
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t)
{
    if (!target_) {
        return;
    }
    // Whatever else moved the target since the last update shifts this move's path along.
    start_ += target_->getPosition() - previous_;
    previous_ = start_ + delta_ * t;
    target_->setPosition(previous_);
}

MoveBy* MoveBy::clone() const
{
    return create(duration_, delta_);
}

} // namespace engine
