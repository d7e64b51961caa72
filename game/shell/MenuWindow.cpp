#include "game/shell/MenuWindow.h"

#include "engine/core/core.h"
#include "engine/events/events.h"
#include "engine/platform/platform.h"
#include "game/data/MessageTbl.h"
#include "game/data/Player.h"
#include "game/minigames/MiniGame.h"
#include "game/platform/SoundManage.h"
#include "game/shell/ButtonTouch.h"
#include "game/shell/MessageBoxWindow.h"
#include "game/shell/SceneManager.h"
#include "game/shell/WindowsManager.h"
#include "game/util/DesignMetrics.h"

namespace {

constexpr const char* LOG_TAG = "MenuWindow";
constexpr float ICON_SCALE = 0.9f;
constexpr float MINI_GAME_PULSE_LOW = 1.0f;
constexpr float MINI_GAME_PULSE_HIGH = 1.2f;
constexpr float MINI_GAME_PULSE_TIME = 1.5f;

// Lets the show and hide methods list their buttons without testing each for null.
void setVisibleIfAny(engine::Node* node, bool visible)
{
    if (node != nullptr) {
        node->setVisible(visible);
    }
}

} // namespace

// Registered at construction, so a tip can arrive before init() has built any widget;
// showTipDialog() uses none of them.
MenuWindow::MenuWindow()
{
    engine::NotificationCenter::getInstance().addObserver(this, TIP_NOTIFICATION,
                                                          [this](engine::Ref* object) { showTipDialog(object); });
}

MenuWindow::~MenuWindow()
{
    list_.clear();
    // The observer's lambda holds a plain this, so it must be gone before the window is.
    engine::NotificationCenter::getInstance().removeObserver(this, TIP_NOTIFICATION);
}

bool MenuWindow::init()
{
    if (!WindowBase::init()) {
        return false;
    }
    initUI();
    return true;
}

// Searches by name from the root and returns null when either is missing. The handler is a member
// function pointer, called on this window with the touch's sender and type.
engine::ui::Widget* MenuWindow::wireButton(const char* name, Handler handler)
{
    engine::ui::Widget* root = getMLayout();
    engine::ui::Widget* button = root != nullptr ? engine::ui::Helper::seekWidgetByName(root, name) : nullptr;
    if (button == nullptr) {
        return nullptr;
    }
    button->addTouchEventListener(
        [this, handler](engine::Ref* sender, engine::ui::TouchEventType type) { (this->*handler)(sender, type); });
    return button;
}

void MenuWindow::initUI()
{
    if (engine::ui::Widget* root = loadRootLayout(EWINDOW_MENU, LOG_TAG)) {
        // The whole screen, so that showNextBtnAndSwallowTouch holds every touch on a tall screen too.
        root->setContentSize(getContentSize());
        if (engine::ui::Widget* panel = engine::ui::Helper::seekWidgetByName(root, "Panel_Button")) {
            panel->setPositionY(panel->getPositionY() * DZ_SCALE_H);
        }
    }

    btnMusicOn_ = wireButton("Button_Music_On", &MenuWindow::btnMusicOnCallBack);
    btnMusicOff_ = wireButton("Button_Music_Off", &MenuWindow::btnMusicOffCallBack);
    btnCamera_ = wireButton("Button_Camera", &MenuWindow::btnCameraCallBack);
    btnHome_ = wireButton("Button_Home", &MenuWindow::btnHomeCallBack);
    btnMenuList_ = wireButton("Button_MenuList", &MenuWindow::btnMenuListCallBack);
    btnClose_ = wireButton("Button_Close", &MenuWindow::btnCloseCallBack);
    // The close button must stay last, since the folding loop below leaves out the last entry.
    // Missing buttons are added as null, so an index means the same button in list_ and
    // listPositions_.
    for (engine::ui::Widget* button : {btnMusicOn_, btnMusicOff_, btnCamera_, btnHome_, btnMenuList_, btnClose_}) {
        list_.emplace_back(button);
    }
    // The saved switch picks which of the two music buttons shows.
    const bool soundOn = SoundManage::getInstance()->isSoundOn();
    setVisibleIfAny(btnMusicOn_, soundOn);
    setVisibleIfAny(btnMusicOff_, !soundOn);
    setVisibleIfAny(btnClose_, false);

    // Collapsed, the list gathers under the menu-list button at (0, 0); the close button already
    // sits there.
    cameraRestPosition_ = btnCamera_ != nullptr ? btnCamera_->getPosition() : engine::Vec2{};
    // Both rest positions are read before the loop below moves the buttons to (0, 0);
    // shrinkMenuList() needs the layout's values.
    homeRestPosition_ = btnHome_ != nullptr ? btnHome_->getPosition() : engine::Vec2{};
    listPositions_.assign(list_.size(), engine::Vec2{});
    // Saves each place before overwriting it. With six entries this visits 0 to 4 and leaves close
    // alone, whose saved position stays (0, 0). Writing i + 1 < size() also avoids the wrap-around
    // that size() - 1 would give on an empty list.
    for (std::size_t i = 0; i + 1 < list_.size(); ++i) {
        if (list_[i]) {
            listPositions_[i] = list_[i]->getPosition();
            list_[i]->setPosition(0.0f, 0.0f);
        }
    }

    btnNext_ = wireButton("Button_Next", &MenuWindow::btnNextCallBack);
    btnReturn_ = wireButton("Button_Return", &MenuWindow::btnReturnCallBack);
    setVisibleIfAny(btnNext_, false);
    setVisibleIfAny(btnReturn_, false);

    const engine::Size size = getContentSize();
    // A white sheet over the whole window, kept hidden and reused by each flash. It belongs to the
    // window rather than the layout, so it exists even when the layout did not load.
    flashLayer_ = engine::LayerColor::create(engine::Color4B{255, 255, 255, 255}, size.width, size.height);
    flashLayer_->setPosition(0.0f, 0.0f);
    flashLayer_->setVisible(false);
    addChild(flashLayer_, FLASH_Z_ORDER);

    btnIcon_ = wireButton("Button_Icon", &MenuWindow::btnIconCallBack);
    if (btnIcon_ != nullptr) {
        btnIcon_->setScale(ICON_SCALE);
        // Invisible, but its parent and position still place the mini-game button.
        btnIcon_->setVisible(false);
    }
    addMiniGameButton();
}

void MenuWindow::addMiniGameButton()
{
    btnMiniGame_ = engine::ui::Button::create(MINI_GAME_PICTURE);
    btnMiniGame_->setName("Button_MiniGame");
    btnMiniGame_->setScale(1.0f);
    btnMiniGame_->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { btnMiniGameCallBack(sender, type); });
    engine::Node* parent = this;
    engine::Vec2 at;
    if (btnIcon_ != nullptr && btnIcon_->getParent() != nullptr) {
        parent = btnIcon_->getParent();
        at = btnIcon_->getPosition();
        // The button keeps to the bottom corner however far a tall screen raises the list it hangs
        // from, or it would stand on the stations' own things there (the oven's face).
        at.y -= parent->getPositionY() * (1.0f - 1.0f / DZ_SCALE_H);
    }
    btnMiniGame_->setPosition(at.x, at.y - MINI_GAME_BELOW_ICON);
    parent->addChild(btnMiniGame_, MINI_GAME_Z_ORDER);
    pulseMiniGameButton();
}

// Also run by showMenuList(), so the entrance and the pulse start afresh when the list comes back.
void MenuWindow::pulseMiniGameButton()
{
    engine::ui::Button* miniGame = btnMiniGame_;
    NodeElasticAppear(
        miniGame,
        [this, miniGame] {
            PulseNode(miniGame, MINI_GAME_PULSE_LOW, MINI_GAME_PULSE_HIGH, MINI_GAME_PULSE_TIME, true, true);
        },
        0.0f);
}

// Keeps the order of list_, nulls included, so callers must check the entries. Before initUI() the
// result is empty.
std::vector<engine::ui::Widget*> MenuWindow::getListButtons() const
{
    std::vector<engine::ui::Widget*> buttons;
    for (const auto& button : list_) {
        buttons.push_back(button.get());
    }
    return buttons;
}

// ----- the tip -----

void MenuWindow::showTipDialog(engine::Ref* object)
{
    // A notification without an object is dropped silently; one with an object of another type is
    // logged, as its sender used the wrong payload.
    if (object == nullptr) {
        return;
    }
    const auto* tip = dynamic_cast<const DialogTip*>(object);
    if (tip == nullptr) {
        engine::platform::log(LOG_TAG, "showTipDialog: the notification carries no message number");
        return;
    }
    WindowsManager::getInstance()->showMsgBox(MessageTbl::getInstance()->getStringByID(tip->getMessageId()),
                                              EMSG_BOX_OK);
}

// ----- the list -----

void MenuWindow::hideMenuList()
{
    // The next button is not in this set and keeps its state. menuOpen_ is left alone too, which
    // is how showMenuList() knows what to restore.
    for (engine::ui::Widget* button :
         {btnMenuList_, btnMusicOn_, btnMusicOff_, btnCamera_, btnHome_, btnClose_, btnReturn_}) {
        setVisibleIfAny(button, false);
    }
    setVisibleIfAny(btnMiniGame_, false);
}

void MenuWindow::showMenuList()
{
    // One of the pair shows, never both: close when the list was open, menu-list when it was
    // folded.
    setVisibleIfAny(btnClose_, menuOpen_);
    setVisibleIfAny(btnMenuList_, !menuOpen_);
    const bool soundOn = SoundManage::getInstance()->isSoundOn();
    setVisibleIfAny(btnMusicOn_, soundOn);
    setVisibleIfAny(btnMusicOff_, !soundOn);
    setVisibleIfAny(btnCamera_, true);
    setVisibleIfAny(btnHome_, true);
    setVisibleIfAny(btnReturn_, false);
    pulseMiniGameButton();
}

void MenuWindow::setBtnEnable(bool enabled)
{
    for (const auto& button : list_) {
        if (button) {
            button->setTouchEnabled(enabled);
        }
    }
}

// The delay runs as an action on this window, so stopping the window's actions before it ends
// would leave the buttons as they were.
void MenuWindow::setBtnEnable(float delay, bool enabled)
{
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), engine::CallFunc::create([this, enabled] { setBtnEnable(enabled); })}));
}

// Uses setEnabled() rather than the touch flag that setBtnEnable() sets, and covers the next
// button as well. The two switches are separate: turning one on does not undo the other.
void MenuWindow::setMenuListBtnEnable(bool enabled)
{
    for (const auto& button : list_) {
        if (button) {
            button->setEnabled(enabled);
        }
    }
    if (btnNext_ != nullptr) {
        btnNext_->setEnabled(enabled);
    }
}

void MenuWindow::showNextBtn()
{
    setVisibleIfAny(btnNext_, true);
}

void MenuWindow::showNextBtnAndSwallowTouch()
{
    showNextBtn();
    if (engine::ui::Widget* root = getMLayout()) {
        // The root was stretched to the window's size in initUI(), so once it takes touches it
        // catches those that no button above it wants.
        root->setTouchEnabled(true);
    }
}

void MenuWindow::moveListButtons(
    const std::function<engine::Vec2(std::size_t index, engine::ui::Widget* button)>& target)
{
    // Locks the list, starts the moves, then unlocks it by timer. A tap in mid-move could
    // otherwise start a second, opposite move on the same buttons. LIST_LOCK_TIME therefore has to
    // be no shorter than LIST_MOVE_TIME.
    setBtnEnable(false);
    for (std::size_t i = 0; i < list_.size(); ++i) {
        if (engine::ui::Widget* button = list_[i].get()) {
            button->runAction(engine::MoveTo::create(LIST_MOVE_TIME, target(i, button)));
        }
    }
    setBtnEnable(LIST_LOCK_TIME, true);
}

void MenuWindow::expandMenuList()
{
    // Index lookup works because listPositions_ was sized to list_ and both keep one order.
    moveListButtons([this](std::size_t index, engine::ui::Widget*) { return listPositions_[index]; });
}

void MenuWindow::shrinkMenuList()
{
    // Targets go by tag here. Camera and home get the places the layout gave them, the same ones
    // expanding uses, so once unfolded they stay put; the others slide back to (0, 0).
    moveListButtons([this](std::size_t, engine::ui::Widget* button) {
        switch (button->getTag()) {
        case CAMERA_TAG:
            return cameraRestPosition_;
        case HOME_TAG:
            return homeRestPosition_;
        default:
            return engine::Vec2{};
        }
    });
}

void MenuWindow::gotoNextScene()
{
    SceneManager::getInstance()->goBackTo(SCENE_MANAGER_SHOW_MAIN);
}

// ----- buttons -----

void MenuWindow::clickThen(engine::ui::TouchEventType type, const std::function<void()>& action)
{
    if (ButtonTouch::clicked(type) && action) {
        action();
    }
}

void MenuWindow::btnMusicOnCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    clickThen(type, [this] { switchSound(false); });
}

void MenuWindow::btnMusicOffCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    clickThen(type, [this] { switchSound(true); });
}

// on is the new state, and the button that shows reports that state; its handler passes the
// opposite.
void MenuWindow::switchSound(bool on)
{
    setVisibleIfAny(btnMusicOn_, on);
    setVisibleIfAny(btnMusicOff_, !on);
    SoundManage::getInstance()->setSoundOn(on);
}

void MenuWindow::btnCameraCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    clickThen(type, [this] { flashScreen(); });
}

void MenuWindow::flashScreen()
{
    // The list stays locked through fade and hold, until the share window has been asked for.
    setBtnEnable(false);
    // Drops a flash still under way, whose callback would otherwise open the share window a second
    // time.
    flashLayer_->stopAllActions();
    flashLayer_->setVisible(true);
    // The fade leaves the layer clear: every flash starts white again.
    flashLayer_->setOpacity(255);
    flashLayer_->runAction(engine::Sequence::create({
        engine::FadeOut::create(FLASH_FADE_TIME),
        engine::DelayTime::create(FLASH_HOLD_TIME),
        engine::CallFunc::create([this] {
            WindowsManager::getInstance()->showWindow(EWINDOW_SHARE);
            setBtnEnable(true);
        }),
    }));
}

void MenuWindow::btnHomeCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    clickThen(type, [this] { askToGoHome(); });
}

void MenuWindow::askToGoHome()
{
    MessageBoxWindow* box = WindowsManager::getInstance()->showMsgBox(
        MessageTbl::getInstance()->getStringByID(HOME_MESSAGE_ID), EMSG_BOX_YES_NO);
    // With no box there is nobody to ask, so the player stays in the current scene.
    if (box == nullptr) {
        return;
    }
    // The box outlives a scene change; it holds the overlay until it is answered.
    engine::RefPtr<MenuWindow> self(this);
    // Only a yes leads to the title; no handler for the other answer is set here.
    box->setMsgBtnYesCallBack([self] { self->gotoNextScene(); });
}

void MenuWindow::btnMenuListCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    clickThen(type, [this] {
        expandMenuList();
        setVisibleIfAny(btnClose_, true);
        setVisibleIfAny(btnMenuList_, false);
        // Remembered so that hiding and showing the whole menu brings back the unfolded list with
        // its close button.
        menuOpen_ = true;
    });
}

void MenuWindow::btnCloseCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    clickThen(type, [this] {
        // The mirror of opening: the buttons travel back while close and menu-list trade places.
        shrinkMenuList();
        setVisibleIfAny(btnClose_, false);
        setVisibleIfAny(btnMenuList_, true);
        menuOpen_ = false;
    });
}

void MenuWindow::btnMiniGameCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    clickThen(type, [] {
        if (MiniGame::openMiniGameArea()) {
            // A trip from the overlay comes back to this same station.
            Player::getInstance()->setMiniFlag(false);
        }
    });
}

void MenuWindow::btnNextCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    clickThen(type, [] { SceneManager::getInstance()->showNextScene(); });
}

void MenuWindow::btnReturnCallBack(engine::Ref* sender, engine::ui::TouchEventType type)
{
    // Capturing sender as a plain pointer works because clickThen() runs the action before it
    // returns.
    clickThen(type, [sender] {
        if (auto* button = dynamic_cast<engine::ui::Widget*>(sender)) {
            // Taken out of play at the first release, so a quick second tap cannot step back two
            // scenes.
            button->setTouchEnabled(false);
        }
        SceneManager::getInstance()->showPreScene();
    });
}

void MenuWindow::btnIconCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    // An empty action: the press clicks and the release does nothing.
    clickThen(type, {});
}
