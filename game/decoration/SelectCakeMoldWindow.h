#pragma once

#include "game/decoration/PickerWindow.h"

#include <string>
#include <vector>

class SkHand;

// The mould picker (window 7): nine moulds stand in three panels; the child drags a copy of one
// onto the empty place on the bench, where it glides in and shows, and Next glows. The choice
// names every picture of the cake baked in that mould in Player.
class SelectCakeMoldWindow : public PickerWindow {
public:
    static constexpr int HAND_Z_ORDER = 10;
    static constexpr int COPY_Z_ORDER = 2;
    static constexpr float HAND_FADE_DELAY = 0.5f;
    static constexpr float HAND_FADE = 0.5f;

    SelectCakeMoldWindow();

    bool init() override;
    void initUI();
    void initCakeMold();
    void initSkHand();
    void playRemindMoveHandAni();

    void imgCakeMoldCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    // Glides the copy to `target` (the mould place, or its start when it missed) and commits
    // the choice when it was over the place.
    void moveImgCakeMoldToPos(const engine::Vec2& target);
    void moveImgCakeMoldToInitPos();
    void setImgCakeMoldTouchEnable(bool enabled);

    void hideMenu() override;
    void showMenu() override;

    const std::vector<engine::ui::Widget*>& getItems() const { return items_; }
    engine::Sprite* getDragCopy() const { return dragCopy_; }
    SkHand* getHand() const { return hand_; }
    bool isMoving() const { return moving_; }

private:
    void commitChoice(int tag);
    bool startCopy(engine::ui::Widget* item);

    bool moving_ = false;
    bool overTarget_ = false;
    engine::Vec2 copyStartPos_;
    engine::Vec2 lastTouchPos_;
    engine::Rect targetRect_;
    engine::Sprite* dragCopy_ = nullptr;
    engine::ui::ImageView* mould_ = nullptr;
    engine::ui::ImageView* mouldShadow_ = nullptr;
    std::string touchedItemName_;
    std::vector<engine::ui::Widget*> items_;
    engine::Vec2 handBegin_;
    engine::Vec2 handEnd_;
    SkHand* hand_ = nullptr;
};
