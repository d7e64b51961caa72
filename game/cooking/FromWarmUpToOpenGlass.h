#pragma once

#include "game/cooking/State.h"

class MakeWindow;

// The oven is warm: waits for a tap on the closed door, which opens it.
class FromWarmUpToOpenGlass : public State<MakeWindow> {
public:
    static FromWarmUpToOpenGlass* getInstance();
    const char* getName() const override { return "FromWarmUpToOpenGlass"; }
    void onEnter(MakeWindow* window) override;
    void onTouchBegan(const engine::Vec2& point, MakeWindow* window, engine::ui::Widget* widget) override;
};
