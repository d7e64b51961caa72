#include "engine/core/RotateTo.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

RotateTo* RotateTo::create(float seconds, float degrees)
{
    return createAutoreleased<RotateTo>(seconds, degrees);
}

bool RotateTo::init(float seconds, float degrees)
{
    setDuration(seconds);
    end_ = degrees;
    return true;
}

void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    turn_ = std::remainder(end_ - start_, 360.0f);
}

void RotateTo::update(float t)
{
    if (!target_) {
        return;
    }
    // The path may end a full turn away from end_ (350 -> 370 for 10); both look the same.
    target_->setRotation(t == 1.0f ? end_ : start_ + turn_ * t);
}

RotateTo* RotateTo::clone() const
{
    return create(duration_, end_);
}

} // namespace engine
