#pragma once

#include "engine/base/base.h"
#include "game/shell/WindowBase.h"

#include <memory>
#include <string>

// The pop-up (window 15) that shows the picture just taken, with the logo on it: "Photos" saves
// it to the device's photos once (a tick pops onto it when the file is written; later presses
// say it is saved), "Email" hands the saved file to
// the host's mail. Opened over the photo station by its camera and by the menu overlay's camera;
// closed by its close button (which tells the photo window) or the back key.
class ShareWindow : public WindowBase {
public:
    static constexpr const char* CLOSE_NOTIFICATION = "WindowShareClose";
    static constexpr const char* LOGO_FRAME = "logo.png";
    static constexpr int PREVIEW_TAG = 2;
    static constexpr int CAPTURE_SPRITE_TAG = 1;
    static constexpr int SAVED_MESSAGE_ID = 22;
    // Pinned on Photos once the picture is written, with a pop of the button and a chime.
    static constexpr const char* SAVED_TICK_FRAME = "share_saved_tick.png";
    static constexpr int SAVED_TICK_TAG = 3;
    static constexpr float SAVED_POP_SECONDS = 0.15f;
    static constexpr float SAVED_POP_SCALE = 1.2f;
    // Seconds of the closing shrink.
    static constexpr float CLOSE_SECONDS = 0.5f;
    static constexpr float CLOSE_SCALE = 0.2f;

    // Loads the window's sprite sheet and hides the banner; the destructor releases the sheet.
    ShareWindow();
    ~ShareWindow() override;

    bool init() override;
    void initUI();
    void addPictureImg();
    void saveCapturePicture();
    void FlushCapturePicture();
    // Hands a path to the host's mail.
    void shareToEmailCallback(const std::string& path);
    void onCloseButtonCallback();

    void btnShareCloseCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnPhotoCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnEmailCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;
    // The window's own picture (its layout); autoreleased, not attached.
    engine::RenderTexture* getPictureRender() override;

    // The path being written; "" when no save is under way.
    const std::string& getCapturePath() const { return capturePath_; }
    // The file the last completed save wrote; "" before one.
    const std::string& getSavedPath() const { return savedPath_; }
    bool isSaved() const { return saved_; }
    bool isPhotoTaken() const { return photoTaken_; }
    // The composed picture shown in the panel (held by the window).
    engine::RenderTexture* getComposedPicture() const { return composed_.get(); }
    engine::Node* getPictureHolder() const { return pictureHolder_; }

private:
    // The holder's picture as a new render texture of the window's size, upright.
    engine::RenderTexture* renderHolder();
    void onSaveDone(bool ok, const std::string& path);
    void showSaved();

    engine::Size windowSize_;
    engine::ui::Widget* btnClose_ = nullptr;
    engine::ui::Widget* btnPhotos_ = nullptr;
    engine::ui::Widget* btnEmail_ = nullptr;
    engine::ui::Widget* panelPhoto_ = nullptr;
    engine::Node* pictureHolder_ = nullptr;
    engine::RefPtr<engine::RenderTexture> composed_;
    std::string capturePath_;
    std::string savedPath_;
    bool saved_ = false;
    bool photoTaken_ = false;
    // Mail asked for while the save was still being written: sent when it completes.
    bool emailWaitingForSave_ = false;
    // Cleared by the destructor: a save that completes later must not touch the window.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
