#pragma once

#include "engine/ui/ui.h"

#include <functional>

// A volume slider of the grown-ups page: a track and a knob, 0..100 %. Touching or dragging
// anywhere on the track moves the knob there; each move reports the new percent, the release
// reports it once more as final.
class VolumeSlider : public engine::ui::Layout {
public:
    static constexpr const char* TRACK_PICTURE = "GrownUps/slider_track.png";
    static constexpr const char* KNOB_PICTURE = "GrownUps/slider_knob.png";

    // percent: 0..100; final is true on the release.
    using Changed = std::function<void(int percent, bool final)>;

    static VolumeSlider* create(int percent, Changed changed);
    bool init(int percent, Changed changed);

    int getPercent() const { return percent_; }
    // Design units in the slider's own space, where `percent` puts the knob.
    float knobXFor(int percent) const;

private:
    void onTouch(engine::ui::TouchEventType type);
    void setPercent(int percent);

    engine::ui::ImageView* knob_ = nullptr;
    Changed changed_;
    int percent_ = 0;
};
