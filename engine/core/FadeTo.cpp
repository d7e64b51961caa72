/*
 * Blends the target's opacity between a value read when the action starts and the fixed end_, so a
 * fade picks up whatever opacity earlier actions left.
 */
#include "engine/core/FadeTo.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

FadeTo* FadeTo::create(float seconds, std::uint8_t opacity)
{
    return createAutoreleased<FadeTo>(seconds, opacity);
}

bool FadeTo::init(float seconds, std::uint8_t opacity)
{
    setDuration(seconds);
    end_ = opacity;
    return true;
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t)
{
    if (!target_) {
        return;
    }
    // Eases may overshoot; opacity cannot.
    const float opacity = std::clamp(start_ * (1.0f - t) + end_ * t, 0.0f, 255.0f);
    // Rounded, not truncated: halfway from 0 to 255 is 127.5, which becomes 128.
    target_->setOpacity(static_cast<std::uint8_t>(std::lround(opacity)));
}

FadeTo* FadeTo::clone() const
{
    return create(duration_, end_);
}

} // namespace engine
