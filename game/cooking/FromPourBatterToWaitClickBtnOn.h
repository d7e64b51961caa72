#pragma once

#include "game/cooking/State.h"

class MakeWindow;

// Waits for the On button to warm the oven up; the bar's end moves the window on.
class FromPourBatterToWaitClickBtnOn : public State<MakeWindow> {
public:
    static FromPourBatterToWaitClickBtnOn* getInstance();
    const char* getName() const override { return "FromPourBatterToWaitClickBtnOn"; }
    void onEnter(MakeWindow* window) override;
    void onTouchBegan(const engine::Vec2& point, MakeWindow* window, engine::ui::Widget* widget) override;
};
