#pragma once

#include "game/cooking/State.h"

class MakeWindow;

// The mould is in: waits for the On button to bake. A failed bake comes back here.
class FromPutBatterToBakeCake : public State<MakeWindow> {
public:
    static FromPutBatterToBakeCake* getInstance();
    const char* getName() const override { return "FromPutBatterToBakeCake"; }
    void onEnter(MakeWindow* window) override;
    void onTouchBegan(const engine::Vec2& point, MakeWindow* window, engine::ui::Widget* widget) override;
};
