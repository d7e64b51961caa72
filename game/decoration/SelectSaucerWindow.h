#pragma once

#include "game/decoration/PagePickerWindow.h"

// The saucer picker (window 9): the baked cake stands on the bench and the child drags one of nine
// saucers under it.
class SelectSaucerWindow : public PagePickerWindow {
public:
    static constexpr const char* SAUCER_STEM = "UI/Saucer/ani_item_tuopan_";

    SelectSaucerWindow();

protected:
    engine::Rect readTarget(engine::ui::Widget* panel) override;
    void showCake() override;
    void showChoice(int tag) override;
    engine::Vec2 handEnd() const override;
    bool bannerAfterInit() const override { return true; }
};
