#include "game/shell/VolumeSlider.h"

#include <algorithm>
#include <cmath>

namespace {

// The knob's centre stays this far inside the track's ends.
constexpr float TRACK_END_MARGIN = 18.0f;
constexpr float TOUCH_HEIGHT = 96.0f;

} // namespace

VolumeSlider* VolumeSlider::create(int percent, Changed changed)
{
    return engine::createAutoreleased<VolumeSlider>(percent, std::move(changed));
}

bool VolumeSlider::init(int percent, Changed changed)
{
    if (!engine::ui::Layout::init()) {
        return false;
    }
    changed_ = std::move(changed);
    auto* track = engine::ui::ImageView::create(TRACK_PICTURE);
    const engine::Size trackSize = track->getContentSize();
    // The touch area is taller than the track, so a finger a little off it still moves the knob.
    setContentSize(engine::Size(trackSize.width, TOUCH_HEIGHT));
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    track->setPosition(trackSize.width / 2.0f, TOUCH_HEIGHT / 2.0f);
    addChild(track);
    knob_ = engine::ui::ImageView::create(KNOB_PICTURE);
    knob_->setName("Knob");
    addChild(knob_, 1);
    setPercent(percent);

    setTouchEnabled(true);
    addTouchEventListener([this](engine::Ref*, engine::ui::TouchEventType type) { onTouch(type); });
    return true;
}

float VolumeSlider::knobXFor(int percent) const
{
    const float span = getContentSize().width - 2.0f * TRACK_END_MARGIN;
    return TRACK_END_MARGIN + span * static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f;
}

void VolumeSlider::setPercent(int percent)
{
    percent_ = std::clamp(percent, 0, 100);
    knob_->setPosition(knobXFor(percent_), getContentSize().height / 2.0f);
}

void VolumeSlider::onTouch(engine::ui::TouchEventType type)
{
    // A finger that leaves the slider before it lifts ends the move where the knob is.
    if (type == engine::ui::TouchEventType::CANCELED) {
        if (changed_) {
            changed_(percent_, true);
        }
        return;
    }
    const engine::Vec2 world = type == engine::ui::TouchEventType::BEGAN   ? getTouchBeganPosition()
                               : type == engine::ui::TouchEventType::MOVED ? getTouchMovePosition()
                                                                           : getTouchEndPosition();
    const float x = convertToNodeSpace(world).x;
    const float span = getContentSize().width - 2.0f * TRACK_END_MARGIN;
    setPercent(static_cast<int>(std::lround((x - TRACK_END_MARGIN) / span * 100.0f)));
    if (changed_) {
        changed_(percent_, type == engine::ui::TouchEventType::ENDED);
    }
}
