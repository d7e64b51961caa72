#pragma once

#include "engine/skeleton/skeleton.h"
#include "game/shell/OverlayWindow.h"

#include <functional>

// What the child sees when the day's play time is up: an evening sky where the girl yawns and
// waves goodbye, over the step the child finished. Nothing leads on but the grown-ups' door in
// the top left corner: past its gate the grown-ups page opens, and closing it goes on to the step
// that waited. The back key does nothing here.
class RestScreen : public OverlayWindow {
public:
    static constexpr const char* NAME = "RestScreen";
    static constexpr const char* SKY_PICTURE = "GrownUps/rest_sky.png";
    static constexpr const char* DOOR_PICTURE = "GrownUps/btn_door.png";
    static constexpr const char* GIRL_JSON = "Ani/ani_nvhai.json";
    static constexpr const char* GIRL_ATLAS = "Ani/ani_nvhai.atlas";
    static constexpr const char* YAWN_ANIMATION = "dahaqian";
    static constexpr const char* WAVE_ANIMATION = "huishou";
    // Below the parents' gate, above every window and message box.
    static constexpr int Z_ORDER = 9000;

    // Shows the screen over the running scene; `resume` makes the step change that waited. While
    // it is shown, further calls do nothing.
    static void open(std::function<void()> resume);

    bool init() override;

    engine::ui::Widget* getDoor() const { return door_; }
    engine::skeleton::SkeletonAnimation* getGirl() const { return girl_; }

protected:
    // The back key leads nowhere from here.
    void onBack() override {}

private:
    void addSky();
    void addGirl();
    void addDoor();
    void onDoorPassed();

    std::function<void()> resume_;
    engine::ui::Widget* door_ = nullptr;
    engine::skeleton::SkeletonAnimation* girl_ = nullptr;
};
