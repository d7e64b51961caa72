#pragma once

#include "game/shell/WindowBase.h"

#include <vector>

class MoveLoadingBar;
class SkHand;
class SkMaterialBase;

// The cold store (window 3): the child taps the closed door open, cold air streams out and snow
// falls, and each ingredient inside is dragged onto its own outlined place outside. Every
// ingredient placed grows the bar by a fifth; after the fifth the well-done animation plays and
// its OK leads on. Writes nothing into the cake state.
class CoolAir;

class GateWindow : public WindowBase {
public:
    static constexpr int PLACES_TO_FILL = 5;
    static constexpr float PERCENT_PER_PLACE = 20.0f;
    static constexpr int SNOW_TAG = 100007;
    static constexpr const char* SNOW_FILE = "Particles/effect_xuehua.plist";
    static constexpr int PARTS_Z_ORDER = 10;
    static constexpr int HELD_Z_ORDER = 5;
    static constexpr int PLACED_Z_ORDER = 1;

    // Loads the window's sprite sheet; the destructor releases it.
    GateWindow();
    ~GateWindow() override;

    bool init() override;
    void initUI();
    void initSkMaterial();
    void initLengqiAni();
    void initSkHand();
    void addTouchListenerWithSelf();
    void initLoadingBar();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    void imgGateRightCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void checkSkCollision();
    void playReminderMoveMaterial();
    void btnReturnCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnNextCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

    void hideMenu() override;
    void showMenu() override;
    // The window drawn off-screen without its Return button; autoreleased, not attached. Null
    // without a root layout or GL.
    engine::RenderTexture* getPictureRender() override;
    using WindowBase::update;
    void update() override {}

    bool isBusy() const { return busy_; }
    bool isDoorOpen() const { return doorOpen_; }
    int getPlacedCount() const { return placed_; }
    SkMaterialBase* getHeldMaterial() const { return heldMaterial_; }
    // The outlined places still free, in the layout's order.
    const std::vector<engine::ui::Widget*>& getTargets() const { return targets_; }
    SkHand* getHand() const { return hand_; }
    MoveLoadingBar* getLoadingBar() const { return loadingBar_; }
    CoolAir* getCoolAir() const { return coolAir_; }

private:
    engine::Vec2 markerPosition(const char* name) const;
    void openDoor();
    void landOnTarget(SkMaterialBase* material, engine::ui::Widget* target);
    void onLoadingBarEnd();
    void returnToTitle();

    bool busy_ = false;
    bool doorOpen_ = false;
    bool wellDonePlayed_ = false;
    int placed_ = 0;
    engine::ui::Widget* openDoor_ = nullptr;
    engine::ui::Widget* closedDoor_ = nullptr;
    std::vector<engine::ui::Widget*> targets_;
    SkMaterialBase* heldMaterial_ = nullptr;
    CoolAir* coolAir_ = nullptr;
    SkHand* hand_ = nullptr;
    MoveLoadingBar* loadingBar_ = nullptr;
};
