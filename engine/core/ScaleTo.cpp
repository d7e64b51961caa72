/*
 * Blends both scale axes from the values read at start to fixed end values; the uniform form
 * passes one number for both.
 */
#include "engine/core/ScaleTo.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float seconds, float scale)
{
    return createAutoreleased<ScaleTo>(seconds, scale, scale);
}

ScaleTo* ScaleTo::create(float seconds, float scaleX, float scaleY)
{
    return createAutoreleased<ScaleTo>(seconds, scaleX, scaleY);
}

bool ScaleTo::init(float seconds, float scaleX, float scaleY)
{
    setDuration(seconds);
    endX_ = scaleX;
    endY_ = scaleY;
    return true;
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t)
{
    if (target_) {
        // The weighted sum lands on the end value at t = 1 without rounding; from 1 to 3, t = 0.25
        // gives 0.75 + 0.75 = 1.5.
        target_->setScale(startX_ * (1.0f - t) + endX_ * t, startY_ * (1.0f - t) + endY_ * t);
    }
}

ScaleTo* ScaleTo::clone() const
{
    return create(duration_, endX_, endY_);
}

} // namespace engine
