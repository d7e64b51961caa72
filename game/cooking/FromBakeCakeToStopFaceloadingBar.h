#pragma once

#include "game/cooking/State.h"

class MakeWindow;

// The cake bakes: the Off button stops the bar, and the bar's face says how it went.
class FromBakeCakeToStopFaceloadingBar : public State<MakeWindow> {
public:
    static FromBakeCakeToStopFaceloadingBar* getInstance();
    const char* getName() const override { return "FromBakeCakeToStopFaceloadingBar"; }
    void onEnter(MakeWindow* window) override;
    void onTouchBegan(const engine::Vec2& point, MakeWindow* window, engine::ui::Widget* widget) override;
};
