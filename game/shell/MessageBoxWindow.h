#pragma once

#include "game/shell/WindowBase.h"

#include <functional>
#include <string>

// The buttons a message box offers.
enum EMSG_BOX_TYPE : int {
    EMSG_BOX_OK = 0,
    EMSG_BOX_YES_NO = 1,
};

// The game's modal dialog (window 18): a dimmed backdrop that swallows every touch behind it and a
// box that pops in with a text and either an OK button or yes and no buttons. Each message is a new
// box (WindowsManager::showMsgBox opens it with open()); the box removes itself from its parent
// once answered. The back key closes it without running a callback and reaches no window below it.
class MessageBoxWindow : public WindowBase {
public:
    // Above the stations and the windows floating over them.
    static constexpr int Z_ORDER = 15;
    static constexpr std::uint8_t BACKDROP_OPACITY = 150;
    // Seconds of the pop-in (grow, then settle) and of the closing (grow, then shrink away).
    static constexpr float POP_GROW_TIME = 0.2f;
    static constexpr float POP_SETTLE_TIME = 0.1f;
    static constexpr float CLOSE_GROW_TIME = 0.1f;
    static constexpr float CLOSE_SHRINK_TIME = 0.2f;
    static constexpr float BACKDROP_FADE_TIME = 0.2f;

    // A new box (not registered) with that text and the buttons of type (an EMSG_BOX_TYPE), added
    // to the running scene; null without the box's layout or a running scene.
    static MessageBoxWindow* open(const std::string& text, int type);

    // Asks the host to hide the banner; the destructor hides the native ad.
    MessageBoxWindow();
    ~MessageBoxWindow() override;
    // False without the box's layout: a box nobody can answer would block the game.
    bool init() override;
    bool initUI();

    // Puts text (UTF-8) into the box and pops it in with the buttons of type.
    void showMsg(const std::string& text, EMSG_BOX_TYPE type);
    void showBtnWithType(EMSG_BOX_TYPE type);
    void setBtnTouchEnable(bool enabled);
    // Run when yes / no is pressed, before the box closes; may be empty.
    void setMsgBtnYesCallBack(std::function<void()> callback) { yesCallback_ = std::move(callback); }
    void setMsgBtnNoCallBack(std::function<void()> callback) { noCallback_ = std::move(callback); }
    // Closes the box once: it shrinks away and then leaves its parent.
    void hideMsg();

    void update() override {}
    engine::RenderTexture* getPictureRender() override { return nullptr; }
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

    void btnYesCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnNoCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnOkCallBack(engine::Ref* sender, engine::ui::TouchEventType type);

    // True from creation until the first hideMsg.
    bool isOpen() const { return isShowBtn_; }
    // The widgets of the layout (not owned; null when the layout lacks one).
    engine::ui::Text* getText() const { return text_; }
    engine::ui::Widget* getBox() const { return box_; }
    engine::ui::Widget* getYesButton() const { return btnYes_; }
    engine::ui::Widget* getNoButton() const { return btnNo_; }
    engine::ui::Widget* getOkButton() const { return btnOk_; }
    engine::ui::Widget* getAdPanel() const { return adPanel_; }
    engine::ui::Layout* getBackdrop() const { return backdrop_; }

private:
    engine::ui::Widget* wireButton(const char* name,
                                   void (MessageBoxWindow::*handler)(engine::Ref*, engine::ui::TouchEventType));
    // An answer counts once, while the box is open: a second tap during the closing does nothing.
    void answer(engine::ui::TouchEventType type, const std::function<void()>& callback);
    // Breaks the text at spaces so that no line is wider than the box leaves room for.
    std::string wrapToBox(const std::string& text);
    bool shouldShowNativeAd() const;
    void placeAboveNativeAd();
    void scaleByScreen(engine::Node* node);

    engine::ui::Text* text_ = nullptr;
    engine::ui::Widget* box_ = nullptr;
    engine::ui::Widget* btnYes_ = nullptr;
    engine::ui::Widget* btnNo_ = nullptr;
    engine::ui::Widget* btnOk_ = nullptr;
    engine::ui::Widget* panelStar_ = nullptr;
    engine::ui::Widget* adPanel_ = nullptr;
    engine::ui::Layout* backdrop_ = nullptr;
    std::function<void()> yesCallback_;
    std::function<void()> noCallback_;
};
