/*
 * Sets the position outright from the start and end points at each update, so moves made by other
 * actions in the meantime are overwritten, unlike with MoveBy.
 */
#include "engine/core/MoveTo.h"

#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float seconds, const Vec2& position)
{
    return createAutoreleased<MoveTo>(seconds, position);
}

bool MoveTo::init(float seconds, const Vec2& position)
{
    setDuration(seconds);
    end_ = position;
    return true;
}

void MoveTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Read at the start, not in init, so earlier moves count.
    start_ = target->getPosition();
}

void MoveTo::update(float t)
{
    if (target_) {
        // Weighted sum rather than start + t * (end - start): exact at t = 1.
        target_->setPosition(start_ * (1.0f - t) + end_ * t);
    }
}

MoveTo* MoveTo::clone() const
{
    return create(duration_, end_);
}

} // namespace engine
