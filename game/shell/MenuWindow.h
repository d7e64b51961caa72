#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/scene.h"
#include "game/shell/WindowBase.h"

#include <cstddef>
#include <functional>
#include <vector>

// The small overlay above the gate, ingredient, stirring and baking stations (window 14): a
// collapsible list of round buttons (sound on/off, camera, home) opened and closed by one button, a
// pulsing mini-game button, and hidden Next and Return buttons that the stations may bring up. The
// camera flashes the screen white, home asks first and then returns to the title. It also shows a
// tip message box when "ENotify_Dialog_Tip" is posted with a DialogTip.
class MenuWindow : public WindowBase {
public:
    static constexpr const char* TIP_NOTIFICATION = "ENotify_Dialog_Tip";
    static constexpr const char* MINI_GAME_PICTURE = "Minigames/xiaoyouxi_minigame.png";
    static constexpr int HOME_MESSAGE_ID = 1;
    // Widget tags that send the camera and home buttons back to their own places on a collapse.
    static constexpr int CAMERA_TAG = 6;
    static constexpr int HOME_TAG = 9;
    static constexpr int FLASH_Z_ORDER = 100;
    static constexpr int MINI_GAME_Z_ORDER = 10;
    // Seconds the list buttons take to glide, and refuse taps for, after an expand or a collapse.
    static constexpr float LIST_MOVE_TIME = 0.3f;
    static constexpr float LIST_LOCK_TIME = 0.31f;
    static constexpr float FLASH_FADE_TIME = 0.3f;
    static constexpr float FLASH_HOLD_TIME = 0.1f;
    // Design units the mini-game button sits below the icon slot.
    static constexpr float MINI_GAME_BELOW_ICON = 10.0f;

    // The object "ENotify_Dialog_Tip" carries: the number of a message of the message table.
    class DialogTip : public engine::Ref {
    public:
        static DialogTip* create(int messageId) { return engine::createAutoreleased<DialogTip>(messageId); }
        bool init(int messageId)
        {
            messageId_ = messageId;
            return true;
        }
        int getMessageId() const { return messageId_; }

    private:
        int messageId_ = 0;
    };

    // Listens to "ENotify_Dialog_Tip"; the overlay's sheet is preloaded at start-up.
    MenuWindow();
    ~MenuWindow() override;
    bool init() override;

    // A DialogTip's message in an OK box; a null or other object shows nothing.
    void showTipDialog(engine::Ref* object);
    void update() override {}
    engine::RenderTexture* getPictureRender() override { return nullptr; }

    void hideMenuList();
    void showMenuList();
    // The overlay's menu is its folding list (WindowsManager::hideMenuWindowMenuList and
    // showMenuWindowMenuList).
    void hideMenu() override { hideMenuList(); }
    void showMenu() override { showMenuList(); }
    // Touch handling of every list button; the delayed form acts after that many seconds.
    void setBtnEnable(bool enabled);
    void setBtnEnable(float delay, bool enabled);
    // Enabled state of every list button and of the Next button.
    void setMenuListBtnEnable(bool enabled);
    void showNextBtn();
    // Shows Next and lets the overlay swallow every touch, so the station below waits.
    void showNextBtnAndSwallowTouch();
    void expandMenuList();
    void shrinkMenuList();
    // The confirmed home button: the title.
    void gotoNextScene();

    void btnMusicOnCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnMusicOffCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnCameraCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnHomeCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnMenuListCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnCloseCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnMiniGameCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnNextCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnReturnCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnIconCallBack(engine::Ref* sender, engine::ui::TouchEventType type);

    bool isMenuOpen() const { return menuOpen_; }
    // The widgets (not owned; null when the layout lacks one).
    engine::ui::Widget* getMenuListButton() const { return btnMenuList_; }
    engine::ui::Widget* getCloseButton() const { return btnClose_; }
    engine::ui::Widget* getMusicOnButton() const { return btnMusicOn_; }
    engine::ui::Widget* getMusicOffButton() const { return btnMusicOff_; }
    engine::ui::Widget* getCameraButton() const { return btnCamera_; }
    engine::ui::Widget* getHomeButton() const { return btnHome_; }
    engine::ui::Widget* getNextButton() const { return btnNext_; }
    engine::ui::Widget* getReturnButton() const { return btnReturn_; }
    engine::ui::Button* getMiniGameButton() const { return btnMiniGame_; }
    engine::LayerColor* getFlashLayer() const { return flashLayer_; }
    // In list order: sound-on, sound-off, camera, home, menu-list, close.
    std::vector<engine::ui::Widget*> getListButtons() const;

private:
    using Handler = void (MenuWindow::*)(engine::Ref*, engine::ui::TouchEventType);
    engine::ui::Widget* wireButton(const char* name, Handler handler);
    void initUI();
    void addMiniGameButton();
    void pulseMiniGameButton();
    // Glides every list button to where target says, refusing taps meanwhile.
    void moveListButtons(const std::function<engine::Vec2(std::size_t index, engine::ui::Widget* button)>& target);
    void switchSound(bool on);
    // Buttons click on touch began and act on touch ended.
    void clickThen(engine::ui::TouchEventType type, const std::function<void()>& action);
    void flashScreen();
    void askToGoHome();

    bool menuOpen_ = false;
    engine::ui::Widget* btnMenuList_ = nullptr;
    engine::ui::Widget* btnMusicOn_ = nullptr;
    engine::ui::Widget* btnMusicOff_ = nullptr;
    engine::ui::Widget* btnCamera_ = nullptr;
    engine::ui::Widget* btnHome_ = nullptr;
    engine::ui::Widget* btnClose_ = nullptr;
    engine::ui::Widget* btnIcon_ = nullptr;
    engine::ui::Button* btnMiniGame_ = nullptr;
    engine::Vec2 cameraRestPosition_;
    engine::Vec2 homeRestPosition_;
    // By list index; (0, 0) for the close button and before init.
    std::vector<engine::Vec2> listPositions_;
    std::vector<engine::RefPtr<engine::ui::Widget>> list_;
    engine::LayerColor* flashLayer_ = nullptr;
};
