#pragma once

#include "game/cooking/SkMaterialBase.h"
#include "game/shell/WindowBase.h"

#include <vector>

class SkHand;

// The ingredient selection station (window 4): the ingredients stand around the bowl and the
// child drags them in one at a time in a fixed order (flour, sugar, yoghourt, water, egg), then
// taps each one on the bowl to pour it; a layer of it fades in inside the bowl. After the last
// pour a fruit button hops and sparkles until it is tapped, which leads to the next scene; the
// hand taps on it after a while. An ingredient touched out of turn wobbles and the hand shows
// the current step.
class SelectMaterial : public WindowBase {
public:
    static constexpr int FRUIT_SPARKLE_TAG = 100003;
    static constexpr const char* FRUIT_SPARKLE_FILE = "Particles/effect_shuiguoanniu01.plist";
    static constexpr const char* FRUIT_SCHEDULE_KEY = "addFruitPart";
    static constexpr const char* FRUIT_HINT_KEY = "fruitHint";
    // Seconds the fruit button waits untapped before the hand taps on it.
    static constexpr float FRUIT_HINT_DELAY = 5.0f;
    // Seconds between two sparkles of the fruit button, and from its tap to the next scene.
    static constexpr float FRUIT_SPARKLE_INTERVAL = 1.0f;
    static constexpr float NEXT_SCENE_DELAY = 1.0f;
    static constexpr int HAND_Z_ORDER = 10;
    static constexpr int HELD_Z_ORDER = 5;
    static constexpr int ON_BOWL_Z_ORDER = 3;
    // A poured ingredient slides this far off the nearer side, in this many seconds.
    static constexpr float LEAVE_DISTANCE = 400.0f;
    static constexpr float LEAVE_SECONDS = 1.0f / 3.0f;
    static constexpr float SCREEN_MIDDLE_X = 320.0f;

    // Loads the window's sprite sheet; the destructor releases it.
    SelectMaterial();
    ~SelectMaterial() override;

    bool init() override;
    void initUI();
    void initSkMaterial();
    void initSkMaterialOrder();
    void remindMoveSkMaterial();
    void initSkHand();
    void playReminderMoveMaterial();
    void addTouchListenerWithSelf();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    void checkSkCollision();
    void moveSkMaterialEnd();
    void fadeInMaterialByCurType(ESKMATERIAL_TYPE type);
    // Per-frame callback of the waiting fruit button; dt in seconds.
    void addFruitPart(float dt);

    void imgCurFruitCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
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

    // Kinds still to pour; the current one is at the back.
    const std::vector<ESKMATERIAL_TYPE>& getOrder() const { return order_; }
    bool isBusy() const { return busy_; }
    SkMaterialBase* getHeldMaterial() const { return heldMaterial_; }
    SkHand* getHand() const { return hand_; }
    engine::ui::Widget* getFruitButton() const { return fruitButton_; }

private:
    // The kind at the back of the order list; 0 when every kind is poured.
    int currentType() const;
    // The hand shows the current ingredient's step: drag it to the bowl, tap it, or watch it pour.
    void showCurrentStep();
    engine::Vec2 markerPosition(const char* name) const;
    // The poured actor has left the screen: the next kind becomes current.
    void onMaterialLeft(int type);

    bool busy_ = false;
    float fruitTimer_ = 0.0f;
    engine::Vec2 collisionPos_;
    engine::Size collisionSize_;
    engine::ui::Widget* fruitButton_ = nullptr;
    std::vector<ESKMATERIAL_TYPE> order_;
    SkMaterialBase* heldMaterial_ = nullptr;
    SkHand* hand_ = nullptr;
};
