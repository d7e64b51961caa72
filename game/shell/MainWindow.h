#pragma once

#include "engine/skeleton/skeleton.h"
#include "game/shell/WindowBase.h"

// The title screen (window 1, the only window of scene 0): the animated shop sign, the big start
// button that spins in and waits for a tap, the sound switch, the parents' button, the album button,
// the pulsing mini-game button and the counter's heart tiles, which sparkle and play a note. A tap
// inside the start button plays its press animation, whose end moves on to scene 1. The back key
// hands over to the host's exit flow.
class MainWindow : public WindowBase {
public:
    static constexpr const char* START_JSON = "Ani/start.json";
    static constexpr const char* START_ATLAS = "Ani/start.atlas";
    static constexpr const char* LOGO_JSON = "Ani/fengmian.json";
    static constexpr const char* LOGO_ATLAS = "Ani/fengmian.atlas";
    static constexpr const char* MINI_GAME_PICTURE = "Minigames/xiaoyouxi_minigame.png";
    static constexpr const char* START_PARTICLES = "Particles/effect_start.plist";
    static constexpr const char* LOGO_END_PARTICLES = "Particles/effect_logo_guoli.plist";
    // The slot and bounding-box attachment that outline the start button.
    static constexpr const char* START_BOX = "001";
    static constexpr int START_PARTICLES_TAG = 1001;
    static constexpr int LOGO_Z_ORDER = 1;
    static constexpr int START_Z_ORDER = 5;
    static constexpr int MINI_GAME_Z_ORDER = 10;
    static constexpr int START_PARTICLES_Z_ORDER = 10;
    // Seconds the start button takes to spin in, and the turn it makes meanwhile (degrees).
    static constexpr float SPIN_IN_TIME = 1.0f;
    static constexpr float SPIN_IN_TURN = 1080.0f;
    static constexpr float SPIN_IN_START_SCALE = 0.2f;
    // Seconds before the opt ad is asked for.
    static constexpr float ICON_DELAY = 0.5f;
    // The five heart tiles of the counter front, in the background picture's units (origin bottom
    // left): each tapped one sparkles and plays a note.
    static constexpr int HEART_TILE_COUNT = 5;
    static constexpr float HEART_TILE_FIRST_X = 16.0f;
    static constexpr float HEART_TILE_STEP = 124.0f;
    static constexpr float HEART_TILE_WIDTH = 112.0f;
    static constexpr float HEART_TILE_BOTTOM = 12.0f;
    static constexpr float HEART_TILE_HEIGHT = 86.0f;
    static constexpr const char* HEART_PARTICLES = "Particles/effect_star1.plist";
    static constexpr const char* HEART_SPARKLE_NAME = "HeartSparkle";
    // The tile under a point of the background picture; -1 for none.
    static int heartTileAt(const engine::Vec2& backgroundPoint);
    // Design units the mini-game button sits above the rate button.
    static constexpr float MINI_GAME_ABOVE_RATE = 126.0f;
    // Where the album button sits on the 640 x 960 canvas.
    static constexpr float ALBUM_X = 84.0f;
    static constexpr float ALBUM_Y = 350.0f;

    // Loads the window's sprite sheet; the destructor releases it and hides the opt ad.
    MainWindow();
    ~MainWindow() override;
    bool init() override;
    // A new window-sized render texture (autoreleased) holding the root layout drawn once; null
    // without a renderer or a layout.
    engine::RenderTexture* getPictureRender() override;
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

    void initUI();
    void addSkStart();
    void addAniLogo();
    // A non-swallowing touch listener at the root layout's place in the scene graph.
    void addTouchListenerWithSelf();
    // The picture button that opens the cake album.
    void addAlbumButton();
    // Asks the host for its opt ad over the icon button's rectangle when it has one.
    void updateicon(float dt);

    void btnShareCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnRateCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnSoundOnCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnSoundOffCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnForParentCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnMiniGameCallBack(engine::Ref* sender, engine::ui::TouchEventType type);

    // True while the start button cannot be tapped: during its spin-in and after a tap.
    bool isStarted() const { return started_; }
    // The widgets and animations the window made; null when the layout or file lacked them.
    engine::skeleton::SkeletonAnimation* getStartAni() const { return skStart_; }
    engine::skeleton::SkeletonAnimation* getLogoAni() const { return aniLogo_; }
    engine::ui::Button* getMiniGameButton() const { return btnMiniGame_; }
    engine::ui::Widget* getSoundOnButton() const { return btnSoundOn_; }
    engine::ui::Widget* getSoundOffButton() const { return btnSoundOff_; }
    // The start button's tap area in the start animation's node space, as posed on its first frame.
    const engine::skeleton::Polygon& getStartPolygon() const { return startPolygon_; }

private:
    void listenToHeartTiles(engine::Node* background);
    void playHeartTile(engine::Node* background, int tile);
    // The root layout, or the window itself when the layout did not load.
    engine::Node* getRootOrSelf();
    // A root child wired to handler; null when the layout has none.
    engine::ui::Widget* wireRootButton(const char* name,
                                       void (MainWindow::*handler)(engine::Ref*, engine::ui::TouchEventType));
    // Sound on / off: shows the other button and flips the switch.
    void switchSound(bool on);
    void onStartSpunIn();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onLogoEvent(const engine::skeleton::Event& event);
    void pushMiniGameScene();

    engine::ui::Widget* btnShare_ = nullptr;
    engine::ui::Widget* btnRate_ = nullptr;
    engine::ui::Widget* btnSoundOn_ = nullptr;
    engine::ui::Widget* btnSoundOff_ = nullptr;
    engine::ui::Widget* btnForParent_ = nullptr;
    engine::ui::Widget* btnIcon_ = nullptr;
    engine::ui::Button* btnMiniGame_ = nullptr;
    engine::ui::Button* btnAlbum_ = nullptr;
    engine::skeleton::SkeletonAnimation* skStart_ = nullptr;
    engine::skeleton::SkeletonAnimation* aniLogo_ = nullptr;
    engine::skeleton::SkeletonBounds startBounds_;
    engine::skeleton::Polygon startPolygon_;
    bool started_ = false;
};
