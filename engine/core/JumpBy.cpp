/*
 * Adds a parabolic lift to a straight move, rebasing the path on the target's current position at
 * each update.
 */
#include "engine/core/JumpBy.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

JumpBy* JumpBy::create(float seconds, const Vec2& delta, float height, int jumps)
{
    return createAutoreleased<JumpBy>(seconds, delta, height, jumps);
}

bool JumpBy::init(float seconds, const Vec2& delta, float height, int jumps)
{
    setDuration(seconds);
    delta_ = delta;
    height_ = height;
    // Zero jumps keep hop at 0, leaving a plain slide.
    jumps_ = std::max(jumps, 0);
    return true;
}

void JumpBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void JumpBy::update(float t)
{
    if (!target_) {
        return;
    }
    // Each hop is the parabola 4h * f * (1 - f) over the hop's own fraction f.
    const float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // With 2 jumps of height 100, t = 0.25 gives hop 0.5 and lift 100; at t = 1 hop wraps to 0, so
    // the move ends without lift.
    const float lift = height_ * 4.0f * hop * (1.0f - hop);
    start_ += target_->getPosition() - previous_;
    previous_ = start_ + Vec2{delta_.x * t, delta_.y * t + lift};
    target_->setPosition(previous_);
}

JumpBy* JumpBy::clone() const
{
    return create(duration_, delta_, height_, jumps_);
}

} // namespace engine
