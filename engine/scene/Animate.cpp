/*
 * Turns the progress of an interval action into an index into the animation's frame list and puts
 * that frame on the target sprite. The interval spans all loops together, so update splits one
 * progress value into loops and then frames. Starting resets the per-run state that update and
 * stop rely on.
 */
#include "engine/scene/Animate.h"

#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

Animate* Animate::create(render::Animation* animation)
{
    return createAutoreleased<Animate>(animation);
}

bool Animate::init(render::Animation* animation)
{
    if (!animation) {
        return false;
    }
    animation_ = animation;
    setDuration(animation->getDuration() * float(animation->getLoops()));
    return true;
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // No real index equals -1, so the first update sets a frame even when it lands on frame 0.
    lastFrameIndex_ = -1;
    originalFrame_ = RefPtr<render::SpriteFrame>();
    if (auto* sprite = dynamic_cast<Sprite*>(target); sprite && animation_->getRestoreOriginalFrame()) {
        originalFrame_ = sprite->getSpriteFrame();
    }
}

void Animate::stop()
{
    // Only set when the animation asks for restoring, so otherwise the last shown frame stays.
    if (auto* sprite = dynamic_cast<Sprite*>(target_); sprite && originalFrame_) {
        sprite->setSpriteFrame(originalFrame_.get());
    }
    originalFrame_ = RefPtr<render::SpriteFrame>();
    ActionInterval::stop();
}

void Animate::update(float t)
{
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const auto& frames = animation_->getFrames();
    if (!sprite || frames.empty()) {
        return;
    }
    const std::size_t count = frames.size();
    const float loops = float(animation_->getLoops());
    // Position inside the current loop; the very end shows the last frame, not the first again.
    float loopProgress = t * loops;
    if (t < 1.0f) {
        loopProgress -= std::floor(loopProgress);
    } else {
        loopProgress = 1.0f;
    }
    // A frame boundary reached up to float rounding counts as reached.
    constexpr float boundarySlack = 1e-4f;
    // With 4 frames and 3 loops, t = 0.5 gives 1.5 loops, 0.5 of the current one, and so frame 2.
    const auto index = std::min(count - 1, std::size_t(std::max(0.0f, loopProgress * float(count) + boundarySlack)));
    const int signedIndex = int(index);
    if (signedIndex != lastFrameIndex_ || t >= 1.0f) {
        sprite->setSpriteFrame(frames[index].get());
        lastFrameIndex_ = signedIndex;
    }
}

Animate* Animate::clone() const
{
    return create(animation_.get());
}

} // namespace engine
