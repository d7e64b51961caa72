#pragma once

#include "game/shell/WindowBase.h"

#include <vector>

class Blender;
class SkCookingTools;
class SkHand;
class Stirrer;

// The stirring station (window 6): the pieces of the chosen fruit fall into the bowl and the fruit
// shows on the batter; then the child stirs with the hand whisk (which works only while the finger
// keeps it moving in the bowl) or the electric mixer (which works while it is held in the bowl).
// Six seconds of stirring in all, with either tool and with pauses, send the tool home and play
// the well-done animation; its OK button leads on. The stir time counts only while the batter is
// being stirred.
class StirWindow : public WindowBase {
public:
    static constexpr float STIR_SECONDS = 6.0f;
    // Seconds the whisk may rest in the bowl untouched before it goes home by itself.
    static constexpr float IDLE_SECONDS = 5.0f;
    // Game steps the whisk must stay put before the stirring pauses: a frame drawn late runs up to
    // four steps with the touch's one move among them, and a slow tablet still stirs at full speed.
    static constexpr int STILL_STEPS = 4;
    static constexpr int FALLING_PIECES = 5;
    // While stirring a tool stays this far inside the drop zone's sides and this far above its
    // bottom.
    static constexpr float SIDE_MARGIN = 20.0f;
    static constexpr float WHISK_BOTTOM_MARGIN = 90.0f;
    static constexpr float MIXER_BOTTOM_MARGIN = 125.0f;
    static constexpr int MIXER_SPRAY_TAG = 10020;
    static constexpr int RIGHT_SPLASH_TAG = 100008;
    static constexpr int LEFT_SPLASH_TAG = 100009;
    static constexpr int TOOL_HOME_Z_ORDER = 1;
    static constexpr int TOOL_IN_BOWL_Z_ORDER = 2;
    static constexpr int TOOL_OUTSIDE_Z_ORDER = 4;
    static constexpr int TOOL_HELD_Z_ORDER = 5;
    static constexpr int HAND_Z_ORDER = 10;
    static constexpr const char* BATTER_JSON = "Ani/jiaoban.json";
    static constexpr const char* BATTER_ATLAS = "Ani/jiaoban.atlas";
    // Keys of the per-frame callbacks.
    static constexpr const char* STIR_TIMER = "cutdownTime";
    static constexpr const char* MOVE_WATCH = "checkTouchMove";
    static constexpr const char* IDLE_TIMER = "cutDownIdleTime";

    // Loads the window's sprite sheet; the destructor releases it.
    StirWindow();
    ~StirWindow() override;

    bool init() override;
    void initUI();
    void initSkeletonAni();
    void initDropImgFruit();
    void initTools();
    void initSkHand();
    void playDorpFruitAction();
    void playFadeInDropFruit();
    void addTouchListenerWithSelf();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    // Per-frame callbacks; dt in seconds.
    void cutdownTime(float dt);
    void checkTouchMove(float dt);
    void cutDownIdleTime(float dt);

    void setSkToolPos(const engine::Vec2& position);
    void checkCollisionAndMoveTool();
    void playSkeletonAni();
    void addStirPart();
    void addManulaStirLeftPart();
    void addManulaStirRightPart();
    void moveToolToInitPos();
    void moveToolToInitPosEnd();

    void btnNextCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnReturnCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

    void hideMenu() override {}
    // The window drawn off-screen without its Return button; autoreleased, not attached.
    engine::RenderTexture* getPictureRender() override;
    using WindowBase::update;
    void update() override {}

    bool isStirring() const { return stirring_; }
    bool isReturning() const { return returning_; }
    bool isFinished() const { return finished_; }
    bool isTouchListening() const { return touchListener_ != nullptr; }
    float getStirTimeLeft() const { return stirTimeLeft_; }
    float getIdleTimeLeft() const { return idleTimeLeft_; }
    // Null when its skeleton did not load.
    Stirrer* getStirrer() const { return whisk_; }
    Blender* getBlender() const { return mixer_; }
    SkCookingTools* getCurrentTool() const { return currentTool_; }
    SkHand* getHand() const { return hand_; }
    engine::skeleton::SkeletonAnimation* getBatter() const { return batter_; }
    const std::vector<engine::ui::ImageView*>& getFallingPieces() const { return fallingPieces_; }

private:
    bool isCurrentWhisk() const;
    bool isCurrentMixer() const;
    bool isToolInBowl() const;
    void removeMixerSpray();
    void startStirTimer();
    void stopStirring();
    void remindDragToBowl();
    // Stops every per-frame callback of the station.
    void stopTimers();
    void addSplash(const char* file, int tag, float x);
    engine::Vec2 whiskHome() const;

    bool stirring_ = false;
    bool returning_ = false;
    float stirTimeLeft_ = STIR_SECONDS;
    float idleTimeLeft_ = IDLE_SECONDS;
    engine::ui::Widget* mixerHome_ = nullptr;
    engine::ui::Widget* whiskHome_ = nullptr;
    engine::ui::Widget* bowl_ = nullptr;
    engine::ui::Widget* collisionPanel_ = nullptr;
    engine::Rect collisionRect_;
    bool batterStarted_ = false;
    engine::ui::ImageView* fruitPicture_ = nullptr;
    engine::ui::Widget* coverPicture_ = nullptr;
    std::vector<engine::ui::ImageView*> fallingPieces_;
    engine::skeleton::SkeletonAnimation* batter_ = nullptr;
    Blender* mixer_ = nullptr;
    Stirrer* whisk_ = nullptr;
    SkCookingTools* currentTool_ = nullptr;
    SkHand* hand_ = nullptr;
    bool finished_ = false;
    engine::Vec2 lastToolPos_;
    int stillSteps_ = 0;
    engine::EventListenerTouchOneByOne* touchListener_ = nullptr;
};
