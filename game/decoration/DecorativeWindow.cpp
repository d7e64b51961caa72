#include "game/decoration/DecorativeWindow.h"

#include "engine/base/RefPtr.h"
#include "engine/platform/platform.h"
#include "game/data/CreamShellTbl.h"
#include "game/data/ItemTag.h"
#include "game/data/Player.h"
#include "game/data/WindowsPathTbl.h"
#include "game/decoration/DecorativeManager.h"
#include "game/platform/QorJni.h"
#include "game/platform/SoundManage.h"
#include "game/shell/ButtonTouch.h"
#include "game/shell/SceneManager.h"
#include "game/util/DesignMetrics.h"

#include <cmath>
#include <string>

namespace {

using engine::ui::TouchEventType;

constexpr const char* LOG_TAG = "DecorativeWindow";
constexpr const char* LIST_NAMES[EICECREAM_DECORATION_TYPE_COUNT] = {
    "ListView_CreamShell", "ListView_Cream", "ListView_Fruit", "ListView_Chocolate", "ListView_Card"};
constexpr int PIECE_Z_ORDER = 100;
constexpr int CREAM_SHELL_Z_ORDER = 98;
// Behind the wall: the copy is only there to be drawn into the cream coat's picture.
constexpr int CREAM_SHELL_COPY_Z_ORDER = -2;
constexpr float COPY_LIFETIME = 0.02f;
constexpr float ITEM_PRESSED_SCALE = 1.2f;
constexpr float REMINDER_SCALE = 1.3f;
constexpr float REMINDER_HALF_PULSE = 0.7f;
constexpr int REMINDER_PULSES = 2;
// The pieces' items, by their kinds: cream coats first, cards last.
constexpr int FIRST_ITEM_TAG = EDECORATIVE_TYPE_CREAM_SHELL * ItemTag::KIND_STEP;
constexpr int LAST_ITEM_TAG = (EDECORATIVE_TYPE_CARD + 1) * ItemTag::KIND_STEP - 1;
constexpr int REMOVE_CREAM_SHELL_FIRST = 9000;
constexpr int REMOVE_CREAM_SHELL_LAST = 9099;
constexpr int REMOVE_CARD_FIRST = 9100;
constexpr int REMOVE_CARD_LAST = 9199;
constexpr float PERCENT_LEFT = 0.0f;
constexpr float PERCENT_RIGHT = 100.0f;

bool inRange(int value, int first, int last)
{
    return value >= first && value <= last;
}

} // namespace

DecorativeWindow::DecorativeWindow()
{
    WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_DECORATIVE);
    auto& notifications = engine::NotificationCenter::getInstance();
    notifications.addObserver(this, Decorative::TOUCH_END_NOTIFICATION,
                              [this](engine::Ref* sender) { startCutDownIdleTime(sender); });
    notifications.addObserver(this, Decorative::CARD_FALL_NOTIFICATION,
                              [this](engine::Ref* sender) { whenDecCardFallDown(sender); });
}

DecorativeWindow::~DecorativeWindow()
{
    // The observers capture this window, so they must be gone before it is.
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    WindowsPathTbl::getInstance()->clearImgByWindowIndex(EWINDOW_DECORATIVE);
}

bool DecorativeWindow::init()
{
    if (!WindowBase::init()) {
        return false;
    }
    // The order matters: initUI loads the layout that widget searches, initBtn finds the arrows
    // that initListView dims, and initListView fills the array that initAllDecorativeCallBack
    // walks.
    initUI();
    initBtn();
    initCake();
    initListView();
    initAllDecorativeCallBack();
    startCutDownIdleTime();
    return true;
}

void DecorativeWindow::initUI()
{
    if (engine::ui::Widget* root = loadRootLayout(EWINDOW_DECORATIVE, LOG_TAG)) {
        stretchToScreen(root->getChildByName("bg"));
    }
    QorJni::getInstance()->showBannerAD();
    showPlayPopAD();
}

void DecorativeWindow::initBtn()
{
    auto wire = [this](const char* name, void (DecorativeWindow::*handler)(engine::Ref*, TouchEventType)) {
        engine::ui::Widget* button = seekWidget(name);
        if (button != nullptr) {
            button->addTouchEventListener(
                [this, handler](engine::Ref* sender, TouchEventType type) { (this->*handler)(sender, type); });
        }
        return button;
    };
    btnNext_ = wire("Button_Next", &DecorativeWindow::btnNextCallBack);
    btnReturn_ = wire("Button_Return", &DecorativeWindow::btnReturnCallBack);
    btnRefresh_ = wire("Button_Refresh", &DecorativeWindow::btnRefreshCallBack);
    btnLeft_ = wire("Button_Left", &DecorativeWindow::btnLeftCallBack);
    btnRight_ = wire("Button_Right", &DecorativeWindow::btnRightCallBack);
    tabOfList_[EICECREAM_DECORATION_TYPE_FRUIT] = wire("Button_Fruit", &DecorativeWindow::btnFruitCallBack);
    tabOfList_[EICECREAM_DECORATION_TYPE_CREAM_SHELL] =
        wire("Button_CreamShell", &DecorativeWindow::btnCreamShellCallBack);
    tabOfList_[EICECREAM_DECORATION_TYPE_CREAM] = wire("Button_Cream", &DecorativeWindow::btnCreamCallBack);
    tabOfList_[EICECREAM_DECORATION_TYPE_CHOCOLATE] = wire("Button_Chocolate", &DecorativeWindow::btnChocolateCallBack);
    tabOfList_[EICECREAM_DECORATION_TYPE_CARD] = wire("Button_Card", &DecorativeWindow::btnCardCallBack);
    for (int type :
         {EICECREAM_DECORATION_TYPE_FRUIT, EICECREAM_DECORATION_TYPE_CREAM_SHELL, EICECREAM_DECORATION_TYPE_CREAM,
          EICECREAM_DECORATION_TYPE_CHOCOLATE, EICECREAM_DECORATION_TYPE_CARD}) {
        if (engine::ui::Widget* tab = tabOfList_[static_cast<std::size_t>(type)]) {
            tabs_.push_back(tab);
            tab->setPositionY(tab->getPositionY() * DZ_SCALE_H);
        }
    }
    if (engine::ui::Widget* panel = seekWidget("Image_Panel")) {
        panel->setPositionY(panel->getPositionY() * DZ_SCALE_H);
    }
}

void DecorativeWindow::initCake()
{
    if (auto* saucer = dynamic_cast<engine::ui::ImageView*>(seekWidget("Image_Saucer"))) {
        saucer->loadTexture(Player::getInstance()->getSelectSaucerName());
    }
    const std::string shadowName =
        "Image_Cake_Shadow_" + std::to_string(ItemTag::numberOf(Player::getInstance()->getSelectCakeMoldTag()));
    engine::ui::Widget* shadow = seekWidget(shadowName.c_str());
    if (shadow == nullptr) {
        engine::platform::log(LOG_TAG, "the layout has no " + shadowName);
        return;
    }
    shadow->setVisible(true);
    cakeImage_ = engine::ui::Helper::seekWidgetByName(shadow, "Image_Cake");
    if (cakeImage_ == nullptr) {
        return;
    }
    for (engine::Node* marker : cakeImage_->getChildren()) {
        if (marker->getTag() == -1) {
            continue;
        }
        vecRectCheckCollision_.emplace_back(marker->getPosition(), marker->getContentSize());
        marker->setVisible(false);
    }
}

void DecorativeWindow::initListView()
{
    for (int type = 0; type < EICECREAM_DECORATION_TYPE_COUNT; ++type) {
        auto* list = dynamic_cast<engine::ui::ListView*>(seekWidget(LIST_NAMES[type]));
        listViews_[static_cast<std::size_t>(type)] = list;
        if (list != nullptr) {
            // The lists move only by the arrows.
            list->setTouchEnabled(false);
            list->setScrollBarEnabled(false);
            list->setVisible(false);
        }
    }
    switchListViewVisible(EICECREAM_DECORATION_TYPE_CREAM_SHELL);
}

void DecorativeWindow::initAllDecorativeCallBack()
{
    for (engine::ui::ListView* list : listViews_) {
        if (list == nullptr) {
            continue;
        }
        // Items that add pieces and items that remove them share one handler, which tells them
        // apart by tag.
        for (engine::ui::Widget* item : list->getItems()) {
            item->addTouchEventListener(
                [this](engine::Ref* sender, TouchEventType type) { imgDecorativeCallBack(sender, type); });
        }
    }
}

engine::ui::ListView* DecorativeWindow::getListView(int type) const
{
    return type >= 0 && type < EICECREAM_DECORATION_TYPE_COUNT ? listViews_[static_cast<std::size_t>(type)] : nullptr;
}

// ----- list items -----

void DecorativeWindow::imgDecorativeCallBack(engine::Ref* sender, TouchEventType type)
{
    auto* item = dynamic_cast<engine::ui::Widget*>(sender);
    if (item == nullptr || leaving_) {
        return;
    }
    switch (type) {
    case TouchEventType::BEGAN: {
        SoundManage::getInstance()->playSound(RES_SOUND_ID_EFFECT_TAKEPROPS);
        stopCutDownIdleTime();
        item->setScale(ITEM_PRESSED_SCALE);
        if (sliding_) {
            return;
        }
        const int tag = item->getTag();
        const int kind = ItemTag::kindOf(tag);
        if (kind == EDECORATIVE_TYPE_CREAM_SHELL) {
            removeCurCreamShell();
        } else if (kind == EDECORATIVE_TYPE_CARD) {
            removeCurCard();
        }
        if (inRange(tag, REMOVE_CREAM_SHELL_FIRST, REMOVE_CREAM_SHELL_LAST)) {
            removeCurCreamShell();
            sliding_ = false;
            return;
        }
        if (inRange(tag, REMOVE_CARD_FIRST, REMOVE_CARD_LAST)) {
            removeCurCard();
            sliding_ = false;
            return;
        }
        if (!inRange(tag, FIRST_ITEM_TAG, LAST_ITEM_TAG) || cakeImage_ == nullptr) {
            return;
        }
        Decorative* piece = createPiece(item->getName(), tag);
        if (piece == nullptr) {
            return;
        }
        const engine::Size cake = cakeImage_->getContentSize();
        piece->setPosition(engine::Vec2{cake.width / 2.0f, cake.height / 2.0f});
        ButtonTouch::playClick();
        break;
    }
    case TouchEventType::MOVED:
        if (std::fabs(item->getTouchMovePosition().x - item->getTouchBeganPosition().x) >= SLIDE_DISTANCE) {
            sliding_ = true;
        }
        break;
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED:
        sliding_ = false;
        item->setScale(1.0f);
        startCutDownIdleTime();
        break;
    }
}

Decorative* DecorativeWindow::createPiece(const std::string& name, int tag)
{
    const auto kind = static_cast<EDECORATIVE_TYPE>(ItemTag::kindOf(tag));
    const bool creamShell = kind == EDECORATIVE_TYPE_CREAM_SHELL;
    Decorative* piece = creamShell ? Decorative::create(name, kind, tag) : Decorative::create(name, kind);
    if (piece == nullptr) {
        return nullptr;
    }
    DecorativeManager::getInstance()->push(piece);
    cakeImage_->addChild(piece, PIECE_Z_ORDER);
    if (creamShell) {
        renewCreamShellCopy(name, tag);
    }
    piece->setVecRectCheckCollision(vecRectCheckCollision_);
    if (creamShell) {
        piece->setLocalZOrder(CREAM_SHELL_Z_ORDER);
        curCreamShell_ = piece;
    } else if (kind == EDECORATIVE_TYPE_CARD) {
        curCard_ = piece;
    }
    return piece;
}

void DecorativeWindow::renewCreamShellCopy(const std::string& name, int tag)
{
    engine::ui::Widget* root = getMLayout();
    if (root == nullptr) {
        return;
    }
    if (creamShellCopy_ != nullptr) {
        creamShellCopy_->runAction(
            engine::Sequence::create({engine::DelayTime::create(COPY_LIFETIME), engine::RemoveSelf::create()}));
    }
    creamShellCopy_ = Decorative::create(name, EDECORATIVE_TYPE_CREAM_SHELL, tag);
    if (creamShellCopy_ == nullptr) {
        return;
    }
    // Shown nowhere and never listed: it is the source of the cream coat's picture.
    root->addChild(creamShellCopy_, CREAM_SHELL_COPY_Z_ORDER);
    const engine::Size cake = cakeImage_->getContentSize();
    creamShellCopy_->setPosition(CreamShellTbl::getInstance()->getCreamShellPosByTag(tag) +
                                 engine::Vec2{cake.width / 2.0f, cake.height / 2.0f});
}

// removeByObj may destroy the piece, so the pointer is cleared straight after. With no shell on
// the cake this does nothing, which lets callers use it without asking.
void DecorativeWindow::removeCurCreamShell()
{
    if (curCreamShell_ != nullptr) {
        DecorativeManager::getInstance()->removeByObj(curCreamShell_);
        curCreamShell_ = nullptr;
    }
}

void DecorativeWindow::removeCurCard()
{
    if (curCard_ != nullptr) {
        DecorativeManager::getInstance()->removeByObj(curCard_);
        curCard_ = nullptr;
    }
}

void DecorativeWindow::whenDecCardFallDown(engine::Ref* sender)
{
    // A fallen card removes itself when its fall ends. Forgetting it here keeps removeCurCard from
    // using a destroyed piece; a card other than the current one leaves the pointer alone.
    if (sender == nullptr || sender == curCard_) {
        curCard_ = nullptr;
    }
}

// ----- lists and arrows -----

void DecorativeWindow::hideAllListView()
{
    for (engine::ui::ListView* list : listViews_) {
        if (list != nullptr) {
            list->setVisible(false);
        }
    }
}

// The new list starts at its left end, so the left arrow is dimmed and the right one lit. An
// unknown type leaves no current list, and scrolling then does nothing. curListType_ also sets
// which tab the reminder pulses first.
void DecorativeWindow::switchListViewVisible(int type)
{
    hideAllListView();
    curListView_ = getListView(type);
    if (curListView_ != nullptr) {
        curListView_->setVisible(true);
        curListView_->jumpToLeft();
    }
    setArrowBright(btnRight_, true);
    setArrowBright(btnLeft_, false);
    curListType_ = type;
}

void DecorativeWindow::setArrowBright(engine::ui::Widget* arrow, bool bright)
{
    if (arrow != nullptr) {
        arrow->setBright(bright);
        arrow->setTouchEnabled(bright);
    }
}

void DecorativeWindow::btnLeftCallBack(engine::Ref*, TouchEventType type)
{
    onArrow(type, &DecorativeWindow::scrollListViewLeft);
}

void DecorativeWindow::btnRightCallBack(engine::Ref*, TouchEventType type)
{
    onArrow(type, &DecorativeWindow::scrollListViewRight);
}

void DecorativeWindow::onArrow(TouchEventType type, void (DecorativeWindow::*scroll)(float))
{
    if (ButtonTouch::pressed(type)) {
        schedule([this, scroll](float dt) { (this->*scroll)(dt); }, 0.0f, SCROLL_KEY);
        stopCutDownIdleTime();
    } else if (type == TouchEventType::ENDED || type == TouchEventType::CANCELED) {
        unschedule(SCROLL_KEY);
        startCutDownIdleTime();
    }
}

// Zero or negative once the content fills the view: a view of 600 over content of 1000 gives -400,
// the inner container's x at the far right. Callers check curListView_ first.
float DecorativeWindow::listScrollRoom() const
{
    return curListView_->getContentSize().width - curListView_->getInnerContainerSize().width;
}

// Gives the position one step to the left, as a percentage from 0 at the left end to 100 at the
// right. With room -400, x at -100 and a step of 10, (-90 + 400) / -400 * 100 + 100 is 22.5. A
// room of zero is answered early to avoid the division.
float DecorativeWindow::getCurListViewPercent(float dt) const
{
    if (curListView_ == nullptr) {
        return PERCENT_RIGHT;
    }
    const float room = listScrollRoom();
    if (room == 0.0f) {
        return PERCENT_RIGHT;
    }
    const float x = curListView_->getInnerContainerPosition().x;
    return (x + SCROLL_SPEED * dt - room) / room * 100.0f + 100.0f;
}

void DecorativeWindow::scrollListViewLeft(float dt)
{
    const float percent = getCurListViewPercent(dt);
    applyScroll(percent, btnLeft_, btnRight_, PERCENT_LEFT, percent < PERCENT_LEFT);
}

void DecorativeWindow::scrollListViewRight(float dt)
{
    float percent = PERCENT_RIGHT;
    if (curListView_ != nullptr && listScrollRoom() != 0.0f) {
        const float room = listScrollRoom();
        // The same formula with the step subtracted: from x at -395, a step of 10 with room -400
        // gives 101.25 percent, past the right end.
        percent = (curListView_->getInnerContainerPosition().x - SCROLL_SPEED * dt - room) / room * 100.0f + 100.0f;
    }
    applyScroll(percent, btnRight_, btnLeft_, PERCENT_RIGHT, percent > PERCENT_RIGHT);
}

// Shared last step of both scroll directions. Past the end, the list is set exactly on endPercent,
// the arrow pointing there goes dim and the timer stops. Anywhere else both arrows are lit, so the
// first step away from an end revives the arrow that was dimmed there.
void DecorativeWindow::applyScroll(float percent, engine::ui::Widget* endArrow, engine::ui::Widget* otherArrow,
                                   float endPercent, bool pastEnd)
{
    if (curListView_ == nullptr) {
        return;
    }
    if (pastEnd) {
        setArrowBright(endArrow, false);
        setArrowBright(otherArrow, true);
        unschedule(SCROLL_KEY);
        curListView_->jumpToPercentHorizontal(endPercent);
        // The dimmed arrow lost its touch without a release: the idle countdown starts here.
        startCutDownIdleTime();
        return;
    }
    setArrowBright(btnLeft_, true);
    setArrowBright(btnRight_, true);
    curListView_->jumpToPercentHorizontal(percent);
}

// ----- tabs -----

void DecorativeWindow::btnFruitCallBack(engine::Ref*, TouchEventType type)
{
    onTab(type, EICECREAM_DECORATION_TYPE_FRUIT);
}

void DecorativeWindow::btnCreamShellCallBack(engine::Ref*, TouchEventType type)
{
    onTab(type, EICECREAM_DECORATION_TYPE_CREAM_SHELL);
}

void DecorativeWindow::btnCreamCallBack(engine::Ref*, TouchEventType type)
{
    onTab(type, EICECREAM_DECORATION_TYPE_CREAM);
}

void DecorativeWindow::btnChocolateCallBack(engine::Ref*, TouchEventType type)
{
    onTab(type, EICECREAM_DECORATION_TYPE_CHOCOLATE);
}

void DecorativeWindow::btnCardCallBack(engine::Ref*, TouchEventType type)
{
    onTab(type, EICECREAM_DECORATION_TYPE_CARD);
}

void DecorativeWindow::onTab(TouchEventType type, int listType)
{
    engine::ui::Widget* tab = getReminderBtnByType(listType);
    switch (type) {
    case TouchEventType::BEGAN:
        ButtonTouch::playClick();
        stopCutDownIdleTime();
        break;
    case TouchEventType::ENDED:
        if (tab != nullptr) {
            tab->setScale(1.0f);
        }
        switchListViewVisible(listType);
        startCutDownIdleTime();
        break;
    case TouchEventType::CANCELED:
        if (tab != nullptr) {
            tab->setScale(1.0f);
        }
        startCutDownIdleTime();
        break;
    case TouchEventType::MOVED:
        break;
    }
}

// ----- the idle reminder -----

engine::ui::Widget* DecorativeWindow::getReminderBtnByType(int type) const
{
    return type >= 0 && type < EICECREAM_DECORATION_TYPE_COUNT ? tabOfList_[static_cast<std::size_t>(type)] : nullptr;
}

// Moves the reminder on to the next tab, wrapping from the last type to 0. The visible list does
// not change, so after this curListType_ may differ from the list on screen.
void DecorativeWindow::refreshNextListType()
{
    curListType_ = (curListType_ + 1) % EICECREAM_DECORATION_TYPE_COUNT;
}

int DecorativeWindow::getPerBtnType() const
{
    // Adding the count before taking 1 off keeps the result from going negative: type 0 gives the
    // last type.
    return (curListType_ + EICECREAM_DECORATION_TYPE_COUNT - 1) % EICECREAM_DECORATION_TYPE_COUNT;
}

bool DecorativeWindow::checkDecorativeTouched() const
{
    return DecorativeManager::getInstance()->DecorativeIsTouching();
}

// Refills the time and runs cutdownIdleTime every frame. The sender is ignored; the parameter lets
// the same method serve the pieces' touch-end notice.
void DecorativeWindow::startCutDownIdleTime(engine::Ref*)
{
    idleTime_ = IDLE_SECONDS;
    schedule([this](float dt) { cutdownIdleTime(dt); }, 0.0f, IDLE_KEY);
}

void DecorativeWindow::stopCutDownIdleTime()
{
    unschedule(IDLE_KEY);
    stopReminderBtnAction();
    idleTime_ = IDLE_SECONDS;
}

void DecorativeWindow::cutdownIdleTime(float dt)
{
    idleTime_ -= dt;
    // Pieces post their touch-end notice when a drag begins as well, which starts this countdown.
    // The next tick finds the piece held and stops it again; the notice sent on release starts it
    // anew.
    if (checkDecorativeTouched()) {
        stopCutDownIdleTime();
        return;
    }
    if (idleTime_ <= 0.0f) {
        idleTime_ = 0.0f;
        unschedule(IDLE_KEY);
        playReminderBtnAction();
    }
}

// Pulses one tab twice, 1.4 seconds a pulse, then moves to the next type and calls itself, so the
// reminder circles the tabs until stopReminderBtnAction cuts it off. A type without a tab ends the
// chain.
void DecorativeWindow::playReminderBtnAction()
{
    engine::ui::Widget* tab = getReminderBtnByType(curListType_);
    if (tab == nullptr) {
        return;
    }
    engine::Action* pulse = engine::Sequence::create(
        {engine::Repeat::create(engine::Sequence::create({engine::ScaleTo::create(REMINDER_HALF_PULSE, REMINDER_SCALE),
                                                          engine::ScaleTo::create(REMINDER_HALF_PULSE, 1.0f)}),
                                REMINDER_PULSES),
         engine::CallFunc::create([this, tab] {
             tab->setScale(1.0f);
             refreshNextListType();
             playReminderBtnAction();
         })});
    pulse->setTag(REMINDER_TAG);
    tab->runAction(pulse);
}

void DecorativeWindow::stopReminderBtnAction()
{
    // Stopping the actions also drops the closing callback, which breaks the chain. The scale is
    // reset because a pulse may be cut off while the tab is enlarged.
    for (engine::ui::Widget* tab : tabs_) {
        tab->stopAllActions();
        tab->setScale(1.0f);
    }
}

// ----- Refresh, Next, Return -----

void DecorativeWindow::btnRefreshCallBack(engine::Ref*, TouchEventType type)
{
    if (leaving_) {
        return;
    }
    if (ButtonTouch::pressed(type)) {
        return;
    }
    if (type == TouchEventType::ENDED) {
        DecorativeManager::getInstance()->clearAllDec();
        curCreamShell_ = nullptr;
        curCard_ = nullptr;
    }
    if (type == TouchEventType::ENDED || type == TouchEventType::CANCELED) {
        startCutDownIdleTime();
    }
}

void DecorativeWindow::btnNextCallBack(engine::Ref*, TouchEventType type)
{
    if (leaving_) {
        return;
    }
    if (ButtonTouch::pressed(type)) {
        stopCutDownIdleTime();
        if (creamShellCopy_ != nullptr) {
            // The save goes on in the background; the file is needed only stations later.
            creamShellCopy_->saveCreamShellImg();
        }
    } else if (type == TouchEventType::ENDED) {
        // Next works once: a second press would record an emptied cake and advance twice.
        leaving_ = true;
        if (btnNext_ != nullptr) {
            btnNext_->setTouchEnabled(false);
        }
        scheduleOnce(
            [this](float) {
                DecorativeManager::getInstance()->recordDecorativeInfo();
                clearAndLeave(true);
            },
            NEXT_DELAY, "DecorativeWindow.next");
    } else if (type == TouchEventType::CANCELED) {
        startCutDownIdleTime();
    }
}

void DecorativeWindow::clearAndLeave(bool forward)
{
    engine::RefPtr<DecorativeWindow> self(this);
    auto clear = [self] {
        DecorativeManager::getInstance()->clearAllDec();
        self->curCreamShell_ = nullptr;
        self->curCard_ = nullptr;
    };
    if (forward) {
        clear();
        SceneManager::getInstance()->showNextScene();
    } else {
        // The pieces stay on the cake while the way back waits for the saucer's pictures.
        SceneManager::getInstance()->showPreScene(clear);
    }
}

void DecorativeWindow::btnReturnCallBack(engine::Ref*, TouchEventType type)
{
    if (leaving_) {
        return;
    }
    if (ButtonTouch::pressed(type)) {
        stopCutDownIdleTime();
    } else if (type == TouchEventType::ENDED) {
        leaving_ = true;
        clearAndLeave(false);
    }
}

void DecorativeWindow::onKeyReleased(engine::KeyCode key, engine::Event*)
{
    // Other keys are ignored. Clearing isShowBtn_ and setting leaving_ makes a repeated key press
    // do nothing.
    if (key != engine::KeyCode::BACK || !isShowBtn_ || leaving_) {
        return;
    }
    isShowBtn_ = false;
    leaving_ = true;
    if (btnReturn_ != nullptr) {
        btnReturn_->setTouchEnabled(false);
    }
    clearAndLeave(false);
}

engine::RenderTexture* DecorativeWindow::getPictureRender()
{
    return renderRootLayoutWithout({btnReturn_, btnNext_, btnRefresh_});
}
