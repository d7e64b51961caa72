#pragma once

#include "engine/base/base.h"
#include "game/decoration/PagePickerWindow.h"
#include "game/shell/MessageBoxWindow.h"

// The candle picker (window 11): the decorated cake stands on its saucer and the child drags one of
// nine candles onto it. Next asks whether to play a mini-game first: yes goes there and on to the
// photo afterwards, no goes on to the photo.
class SelectCandleWindow : public PagePickerWindow {
public:
    static constexpr const char* CANDLE_STEM = "UI/Candle/ani_item_lazhu_";
    static constexpr int MINI_GAME_QUESTION = 11;
    static constexpr const char* BOX_WATCH_KEY = "watchMessageBox";

    SelectCandleWindow();
    void initDecorative();
    void btnNextCallBack(engine::Ref* sender, engine::ui::TouchEventType type) override;

protected:
    engine::Rect readTarget(engine::ui::Widget* panel) override;
    void showCake() override;
    void showChoice(int tag) override;
    engine::Vec2 handEnd() const override;
    bool bannerAfterInit() const override { return false; }

private:
    // Next works again when the question box closes without an answer (the back key).
    void watchMessageBox();

    engine::RefPtr<MessageBoxWindow> question_;
    bool answered_ = false;
};
