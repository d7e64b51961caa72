#pragma once

#include "game/shell/WindowBase.h"

class SkGirl;

// The photo station (window 12): the finished cake with its lit candle beside the happy girl. The
// camera flashes the screen and opens the share pop-up; Eat leads to the eating table, Next back
// to the title for a new cake (the decorations forgotten), Return to the candle picker.
class PhotoWindow : public WindowBase {
public:
    static constexpr const char* FLAME_FILE = "Particles/effect_lazhu.plist";
    static constexpr int FLAME_Z_ORDER = 3;
    static constexpr int FLASH_Z_ORDER = 100;
    static constexpr int GIRL_Z_ORDER = 1;
    // Seconds of the flash and of the wait before the pop-up opens.
    static constexpr float FLASH_FADE_SECONDS = 0.3f;
    static constexpr float FLASH_HOLD_SECONDS = 0.1f;
    // Seconds between two wiggles of the camera, and of each swing.
    static constexpr float WIGGLE_PAUSE_SECONDS = 2.0f;
    static constexpr float WIGGLE_SWING_SECONDS = 0.1f;
    static constexpr int WIGGLE_TAG = 12001;

    // Observes the share pop-up's closing and loads the window's sheet; the destructor undoes both.
    PhotoWindow();
    ~PhotoWindow() override;

    bool init() override;
    void initUI();
    void initSkGirl();
    void initDecorative();
    void addPart();

    void btnReturnCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnNextCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnEatCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnCameraCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;
    // Touch of Return, Next, Camera and Eat.
    void setBtnEnable(bool enabled);
    void stopCameraAction();
    void startShakeCameraBtn();
    // The station without its four buttons; autoreleased, not attached.
    engine::RenderTexture* getPictureRender() override;

    engine::LayerColor* getFlashLayer() const { return flashLayer_; }
    engine::ui::Widget* getCameraButton() const { return btnCamera_; }
    SkGirl* getGirl() const { return girl_; }

private:
    void takePicture();

    engine::ui::ImageView* background_ = nullptr;
    engine::ui::Widget* btnEat_ = nullptr;
    engine::ui::Widget* btnCamera_ = nullptr;
    engine::ui::Widget* imgCake_ = nullptr;
    engine::ui::Widget* imgCandle_ = nullptr;
    engine::LayerColor* flashLayer_ = nullptr;
    SkGirl* girl_ = nullptr;
};
