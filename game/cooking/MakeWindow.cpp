#include "game/cooking/MakeWindow.h"

#include "engine/events/events.h"
#include "engine/particles/particles.h"
#include "engine/platform/platform.h"
#include "game/cooking/FaceLoadingBar.h"
#include "game/data/CreamShellTbl.h"
#include "game/data/Player.h"
#include "game/data/WindowsPathTbl.h"
#include "game/decoration/RefusedTouch.h"
#include "game/decoration/SkHand.h"
#include "game/platform/QorJni.h"
#include "game/platform/SoundManage.h"
#include "game/shell/ButtonTouch.h"
#include "game/shell/SceneManager.h"
#include "game/shell/WindowsManager.h"
#include "game/util/DesignMetrics.h"

namespace {

constexpr const char* LOG_TAG = "MakeWindow";
// The bowl tilts by this many degrees, and the stream is turned back by as many.
constexpr float POUR_ANGLE = 45.0f;
constexpr int POUR_PART_Z_ORDER = 3;
// The stream leaves the bowl's rim: this far in from its right edge and this far above its middle.
constexpr float POUR_RIM_INSET = 10.0f;
constexpr float POUR_RIM_RISE = 80.0f;
// The mould rests a little below the door's middle once inside.
constexpr float IN_OVEN_DROP = 20.0f;
// The tap hint on the door sits right of the oven's middle, on the handle.
constexpr float DOOR_HINT_RIGHT = 100.0f;
// Passed as the repeat count of the mould's drag hint, which goes on until the hand is stopped.
constexpr int HAND_PRESS_FOREVER = -2;
constexpr float HAND_FADE_DELAY = 0.1f;
constexpr float HAND_FADE = 0.1f;

} // namespace

// ----- the steps -----

// Holds no data: one instance of each step serves every window. Its start and the presses the
// window forwards to it go to the table.
class MakeWindow::Step final : public State<MakeWindow> {
public:
    explicit Step(const char* name) : name_(name) {}
    const char* getName() const override { return name_; }
    void onEnter(MakeWindow* window) override { window->react(Cue::ENTERED); }
    void onTouchBegan(const engine::Vec2&, MakeWindow* window, engine::ui::Widget* widget) override
    {
        if (const std::optional<Cue> cue = window->cueOfPress(widget)) {
            window->react(*cue);
        }
    }

private:
    const char* name_;
};

struct MakeWindow::StepRow {
    Step* step;
    Cue waitsFor;
    void (MakeWindow::*does)(); // null: nothing
    Step* next;                 // null: the step stays
};

MakeWindow::Step MakeWindow::FromIdleToPourBatter{"FromIdleToPourBatter"};
MakeWindow::Step MakeWindow::FromPourBatterToWaitClickBtnOn{"FromPourBatterToWaitClickBtnOn"};
MakeWindow::Step MakeWindow::FromWarmUpToOpenGlass{"FromWarmUpToOpenGlass"};
MakeWindow::Step MakeWindow::FromOpenGlassToPutBatter{"FromOpenGlassToPutBatter"};
MakeWindow::Step MakeWindow::FromPutBatterToBakeCake{"FromPutBatterToBakeCake"};
MakeWindow::Step MakeWindow::FromBakeCakeToStopFaceloadingBar{"FromBakeCakeToStopFaceloadingBar"};
MakeWindow::Step MakeWindow::TheStepBefore{"the step before"};

const MakeWindow::StepRow* MakeWindow::rowOf(const State<MakeWindow>* step, Cue cue)
{
    // The oven, read top to bottom. The warm-up's On press keeps its step until the bar is full;
    // the bake's moves on at the press, not the release, so that a finger held on On cannot
    // outlast the bake. A bake stopped too early or too late goes back to waiting for On.
    // clang-format off
    using W = MakeWindow;
    using enum Cue;
    static const StepRow STEPS[] = {
        // step                             waits for     does                    next
        {&FromIdleToPourBatter,             ENTERED,      &W::playPourAni,        nullptr},
        {&FromIdleToPourBatter,             BOWL_GONE,    nullptr,                &FromPourBatterToWaitClickBtnOn},
        {&FromPourBatterToWaitClickBtnOn,   ENTERED,      &W::showOnForTheWarmUp, nullptr},
        {&FromPourBatterToWaitClickBtnOn,   ON_PRESSED,   &W::startWarmUp,        nullptr},
        {&FromPourBatterToWaitClickBtnOn,   WARM_UP_DONE, nullptr,                &FromWarmUpToOpenGlass},
        {&FromWarmUpToOpenGlass,            ENTERED,      &W::showTheDoor,        nullptr},
        {&FromWarmUpToOpenGlass,            DOOR_PRESSED, &W::openTheDoor,        &FromOpenGlassToPutBatter},
        {&FromOpenGlassToPutBatter,         ENTERED,      &W::showTheMould,       nullptr},
        {&FromOpenGlassToPutBatter,         MOULD_IN,     nullptr,                &FromPutBatterToBakeCake},
        {&FromPutBatterToBakeCake,          ENTERED,      &W::showOnForTheBake,   nullptr},
        {&FromPutBatterToBakeCake,          ON_PRESSED,   &W::startBake,          &FromBakeCakeToStopFaceloadingBar},
        {&FromBakeCakeToStopFaceloadingBar, ENTERED,      &W::showOff,            nullptr},
        {&FromBakeCakeToStopFaceloadingBar, OFF_PRESSED,  &W::stopBake,           nullptr},
        {&FromBakeCakeToStopFaceloadingBar, BAKE_FAILED,  nullptr,                &TheStepBefore},
    };
    // clang-format on
    for (const StepRow& row : STEPS) {
        if (row.step == step && row.waitsFor == cue) {
            return &row;
        }
    }
    return nullptr;
}

void MakeWindow::react(Cue cue)
{
    const StepRow* row = rowOf(stateMachine_->getCurrentState(), cue);
    if (row == nullptr) {
        return;
    }
    if (row->does != nullptr) {
        (this->*row->does)();
    }
    if (row->next == &TheStepBefore) {
        revertToPreviousState();
    } else if (row->next != nullptr) {
        changeState(row->next);
    }
}

std::optional<MakeWindow::Cue> MakeWindow::cueOfPress(const engine::ui::Widget* widget) const
{
    if (widget == nullptr) {
        return std::nullopt;
    }
    if (widget == btnOn_) {
        return Cue::ON_PRESSED;
    }
    if (widget == btnOff_) {
        return Cue::OFF_PRESSED;
    }
    if (widget == imgGlassClose_) {
        return Cue::DOOR_PRESSED;
    }
    return std::nullopt;
}

void MakeWindow::showOnForTheWarmUp()
{
    initSkHand();
    ShowBtnOn(true);
}

void MakeWindow::startWarmUp()
{
    // Taken on the press: a second press during the warm-up would start it again.
    btnOn_->setTouchEnabled(false);
    hideHand();
    playWarmUpAction();
}

void MakeWindow::showTheDoor()
{
    playRemindClickImgGlassClose();
    if (imgGlassClose_ != nullptr) {
        imgGlassClose_->setTouchEnabled(true);
    }
}

void MakeWindow::openTheDoor()
{
    if (imgGlassOpen_ != nullptr) {
        imgGlassOpen_->setVisible(true);
    }
    imgGlassClose_->setVisible(false);
    imgGlassClose_->setTouchEnabled(false);
    hideHand();
}

void MakeWindow::showTheMould()
{
    playRemindMoveImgOvenWare();
    if (imgOvenWare_ != nullptr) {
        imgOvenWare_->setTouchEnabled(true);
    }
}

void MakeWindow::showOnForTheBake()
{
    playRemindClickBtnOnOff();
    ShowBtnOn(true);
}

void MakeWindow::startBake()
{
    hideHand();
    playBakeAction();
}

void MakeWindow::showOff()
{
    ShowBtnOn(false);
}

void MakeWindow::stopBake()
{
    // The hand is hidden before the bar stops: a failed bake brings back the tap hint at once.
    hideHand();
    if (faceLoadingBar_ != nullptr) {
        faceLoadingBar_->stopMove();
    }
}

void MakeWindow::hideHand()
{
    if (skHand_ != nullptr) {
        skHand_->stopReminderAniAndHide();
    }
}

// ----- the window -----

MakeWindow::MakeWindow() : stateMachine_(std::make_unique<StateMachine<MakeWindow>>(this))
{
    WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_MAKE);
    stateMachine_->setCurrentState(&FromIdleToPourBatter);
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(this, FaceLoadingBar::SMILE_BEGIN, [this](engine::Ref*) { playRemindClickBtnOnOff(); });
    centre.addObserver(this, FaceLoadingBar::SMILE_END, [this](engine::Ref*) { hideHand(); });
}

MakeWindow::~MakeWindow()
{
    engine::NotificationCenter::getInstance().removeObserver(this, FaceLoadingBar::SMILE_BEGIN);
    engine::NotificationCenter::getInstance().removeObserver(this, FaceLoadingBar::SMILE_END);
    WindowsPathTbl::getInstance()->clearImgByWindowIndex(EWINDOW_MAKE);
}

bool MakeWindow::init()
{
    if (!WindowBase::init()) {
        return false;
    }
    initUI();
    initFaceLoadingBar();
    initSkAni();
    changeState(&FromIdleToPourBatter);
    return true;
}

void MakeWindow::changeState(State<MakeWindow>* state)
{
    engine::platform::logf(LOG_TAG, "state %s", state != nullptr ? state->getName() : "none");
    stateMachine_->changeState(state);
}

void MakeWindow::revertToPreviousState()
{
    State<MakeWindow>* previous = stateMachine_->getPreviousState();
    engine::platform::logf(LOG_TAG, "state %s again", previous != nullptr ? previous->getName() : "none");
    stateMachine_->revertToPreviousState();
}

void MakeWindow::initUI()
{
    engine::ui::Widget* root = loadRootLayout(EWINDOW_MAKE, LOG_TAG);
    if (root == nullptr) {
        return;
    }
    stretchToScreen(root->getChildByName("bg"));
    using namespace std::placeholders;
    auto wire = [this](const char* name, void (MakeWindow::*handler)(engine::Ref*, engine::ui::TouchEventType)) {
        engine::ui::Widget* found = seekWidget(name);
        if (found != nullptr) {
            found->addTouchEventListener(std::bind(handler, this, _1, _2));
        }
        return found;
    };
    // The top buttons stay at the top of a tall screen, clear of the menu overlay's buttons.
    for (const char* name : {"Button_Return", "Button_Next"}) {
        if (engine::ui::Widget* button = seekWidget(name)) {
            button->setPositionY(button->getPositionY() * DZ_SCALE_H);
        }
    }
    if ((btnNext_ = wire("Button_Next", &MakeWindow::btnNextCallBack)) != nullptr) {
        btnNext_->setVisible(false);
    }
    btnReturn_ = wire("Button_Return", &MakeWindow::btnReturnCallBack);
    if ((btnOK_ = seekWidget("Button_OK")) != nullptr) {
        btnOK_->addTouchEventListener(std::bind(&WindowBase::btnOKCallBack, this, _1, _2));
        btnOK_->setVisible(false);
        btnOK_->setTouchEnabled(true);
    }
    if ((panelAd_ = seekWidget("Panel_bg")) != nullptr) {
        panelAd_->setVisible(false);
    }
    if ((btnOn_ = wire("Button_On", &MakeWindow::btnOnCallBack)) != nullptr) {
        btnOn_->setTouchEnabled(false);
    }
    if ((btnOff_ = wire("Button_Off", &MakeWindow::btnOffCallBack)) != nullptr) {
        btnOff_->setTouchEnabled(false);
        btnOff_->setVisible(false);
    }
    if ((imgGlassClose_ = wire("Image_Glass_Close", &MakeWindow::imgGlassCloseCallBack)) != nullptr) {
        imgGlassClose_->setTouchEnabled(false);
        doorRect_ = engine::Rect{imgGlassClose_->getPositionX(), imgGlassClose_->getPositionY(),
                                 imgGlassClose_->getContentSize().width, imgGlassClose_->getContentSize().height};
    }
    if ((imgGlassOpen_ = wire("Image_Glass_Open", &MakeWindow::imgGlassOpenCallBack)) != nullptr) {
        imgGlassOpen_->setTouchEnabled(false);
        imgGlassOpen_->setVisible(false);
    }
    if ((imgOvenWare_ = wire("Image_OvenWare", &MakeWindow::imgOvenWareCallBack)) != nullptr) {
        imgOvenWare_->setTouchEnabled(false);
        RefusedTouch::listen(
            imgOvenWare_,
            [this](const engine::Vec2& at) { return isBeforeTheDoorOpens() && RefusedTouch::covers(imgOvenWare_, at); },
            [this] { showStepBeforeTheMould(); });
    }
    Player* player = Player::getInstance();
    auto loadFile = [this](const char* name, const std::string& file) {
        auto* image = dynamic_cast<engine::ui::ImageView*>(seekWidget(name));
        if (image != nullptr) {
            image->loadTexture(file);
        }
        return image;
    };
    loadFile("Image_CakeMold_Shadow", player->getSelectCakeMoldShadowName());
    loadFile("Image_CakeMold", player->getSelectCakeMoldName());
    if ((cake_ = loadFile("Image_Cake", player->getSelectCakePourName())) != nullptr) {
        cake_->setVisible(true);
        cake_->setOpacity(0);
    }
    oven_ = seekWidget("Image_Oven");
    if ((bowl_ = seekWidget("Image_Bowl")) != nullptr) {
        bowl_->setPosition(CreamShellTbl::getInstance()->getBowlPosBySelectCakeTag(player->getSelectCakeMoldTag()));
    }
    if ((heaterRed_ = seekWidget("Image_Heater_Red")) != nullptr) {
        heaterRed_->setOpacity(0);
    }
    lampLeft_ = dynamic_cast<engine::ui::ImageView*>(seekWidget("Image_Heater_Left"));
    lampRight_ = dynamic_cast<engine::ui::ImageView*>(seekWidget("Image_Heater_Right"));
    for (auto [name, point] : {std::pair{"Image_Begin", &dragHintBegin_}, std::pair{"Image_End", &dragHintEnd_}}) {
        if (engine::ui::Widget* marker = seekWidget(name)) {
            marker->setVisible(false);
            *point = marker->getPosition();
        }
    }
    QorJni::getInstance()->showBannerAD();
    showPlayPopAD();
}

// Hangs the bar in the oven and gives it the oven's widgets and the three face names. When the
// oven or the bar's background is missing, the bar goes under the window with none of these set,
// and the later steps still have a bar to start and stop.
void MakeWindow::initFaceLoadingBar()
{
    faceLoadingBar_ = FaceLoadingBar::create();
    engine::ui::Widget* back =
        oven_ != nullptr ? engine::ui::Helper::seekWidgetByName(oven_, "LoadingBarBack") : nullptr;
    if (oven_ == nullptr || back == nullptr) {
        engine::platform::log(LOG_TAG, "initFaceLoadingBar: no oven bar in the layout");
        addChild(faceLoadingBar_);
        return;
    }
    oven_->addChild(faceLoadingBar_, BAR_Z_ORDER);
    faceLoadingBar_->setPosition(back->getPosition());
    faceLoadingBar_->setLoadingBarBack(back);
    faceLoadingBar_->setLoadingBarFace(
        dynamic_cast<engine::ui::LoadingBar*>(engine::ui::Helper::seekWidgetByName(oven_, "LoadingBar")));
    auto* face = dynamic_cast<engine::ui::ImageView*>(engine::ui::Helper::seekWidgetByName(oven_, "Image_Face"));
    faceLoadingBar_->setImgFace(face);
    if (face != nullptr) {
        faceLoadingBar_->setInitFacePos(face->getPosition());
    }
    faceLoadingBar_->setNorFaceName(NOR_FACE);
    faceLoadingBar_->setMidFaceName(MID_FACE);
    faceLoadingBar_->setEndFaceName(END_FACE);
    faceLoadingBar_->setImgRed(heaterRed_);
    faceLoadingBar_->setImgLeft(lampLeft_);
    faceLoadingBar_->setImgRight(lampRight_);
    faceLoadingBar_->setImgBatter(cake_);
}

// ----- the pour -----

void MakeWindow::playPourAni()
{
    if (bowl_ == nullptr) {
        // Nothing to pour from: the batter is simply there.
        if (cake_ != nullptr) {
            cake_->setOpacity(255);
        }
        react(Cue::BOWL_GONE);
        return;
    }
    WindowsManager::getInstance()->hideMenuWindowMenuList();
    bowl_->runAction(engine::Sequence::create({
        engine::RotateTo::create(TILT_SECONDS, POUR_ANGLE),
        engine::CallFunc::create([this] { replacePourPart(); }),
        engine::DelayTime::create(POUR_SECONDS),
        engine::RotateTo::create(TILT_SECONDS, 0.0f),
        engine::CallFunc::create([this] {
            SoundManage::getInstance()->stopSound();
            moveOutPourAni();
        }),
    }));
}

// Runs when the bowl has reached its full tilt. Removing by tag first keeps a single stream on the
// bowl.
void MakeWindow::replacePourPart()
{
    bowl_->removeChildByTag(POUR_PART_TAG);
    engine::particles::ParticleSystem* stream = engine::particles::ParticleSystem::create(POUR_PARTICLES);
    // A child turns with its parent: the bowl's 45 degrees and the stream's -45 add up to 0, so
    // the stream is not tilted on screen.
    stream->setRotation(-POUR_ANGLE);
    const engine::Size& size = bowl_->getContentSize();
    // These are the bowl's own coordinates: a bowl of 200 by 100 puts the stream at (190, 130).
    stream->setPosition(size.width - POUR_RIM_INSET, size.height * 0.5f + POUR_RIM_RISE);
    bowl_->addChild(stream, POUR_PART_Z_ORDER, POUR_PART_TAG);
    SoundManage::getInstance()->playSound(RES_SOUND_ID_EFFECT_POURBATTER, true, true);
    if (cake_ != nullptr) {
        // The fade lasts as long as the wait in playPourAni, so the batter is fully there when the
        // bowl starts to tilt back.
        cake_->runAction(engine::FadeIn::create(POUR_SECONDS));
    }
}

void MakeWindow::moveOutPourAni()
{
    bowl_->runAction(engine::Sequence::create({
        engine::MoveBy::create(BOWL_LEAVE_SECONDS, engine::Vec2{BOWL_LEAVE_X, 0.0f}),
        engine::CallFunc::create([this] {
            bowl_ = nullptr;
            WindowsManager::getInstance()->showMenuWindowMenuList();
            react(Cue::BOWL_GONE);
        }),
        engine::RemoveSelf::create(true),
    }));
}

// ----- hand and switch -----

engine::Vec2 MakeWindow::onButtonInWorld() const
{
    return btnOn_ != nullptr ? btnOn_->convertToWorldSpaceAR(engine::Vec2{}) : engine::Vec2{};
}

// Creates the hand on the first call and reuses it afterwards; until then the hint methods below
// return without effect. The hand waits hidden at the On button, and the click hint starts from
// the fade-in's callback.
void MakeWindow::initSkHand()
{
    if (skHand_ == nullptr) {
        skHand_ = SkHand::create();
        engine::Node* parent = getMLayout() != nullptr ? static_cast<engine::Node*>(getMLayout()) : this;
        parent->addChild(skHand_, HAND_Z_ORDER);
        skHand_->setPosition(onButtonInWorld());
        skHand_->setVisible(false);
    }
    skHand_->playFadeIn(HAND_FADE_DELAY, HAND_FADE,
                        engine::CallFunc::create([this] { skHand_->playReminderClickAni(onButtonInWorld()); }));
}

bool MakeWindow::isBeforeTheDoorOpens() const
{
    const State<MakeWindow>* state = stateMachine_->getCurrentState();
    return state == &FromIdleToPourBatter || state == &FromPourBatterToWaitClickBtnOn ||
           state == &FromWarmUpToOpenGlass;
}

void MakeWindow::showStepBeforeTheMould()
{
    if (skHand_ == nullptr) {
        return;
    }
    const State<MakeWindow>* state = stateMachine_->getCurrentState();
    if (state == &FromWarmUpToOpenGlass) {
        skHand_->showTapHint(doorHintPosition());
    } else if (state == &FromPourBatterToWaitClickBtnOn && btnOn_ != nullptr && btnOn_->isTouchEnabled()) {
        skHand_->showTapHint(onButtonInWorld());
    }
}

// Keeps the two buttons exclusive: true gives On both visibility and touch and takes both from
// Off, false does the reverse.
void MakeWindow::ShowBtnOn(bool on)
{
    if (btnOn_ != nullptr) {
        btnOn_->setVisible(on);
        btnOn_->setTouchEnabled(on);
    }
    if (btnOff_ != nullptr) {
        btnOff_->setVisible(!on);
        btnOff_->setTouchEnabled(!on);
    }
}

// Uses On's position for both buttons. During a bake On is hidden, but a hidden widget still has
// its position.
void MakeWindow::playRemindClickBtnOnOff()
{
    if (skHand_ != nullptr) {
        skHand_->playReminderClickAni(onButtonInWorld());
    }
}

void MakeWindow::playRemindClickImgGlassClose()
{
    if (skHand_ == nullptr) {
        return;
    }
    skHand_->getSkHandAni()->stopAllActions();
    skHand_->setOpacity(255);
    skHand_->playReminderClickAni(doorHintPosition());
}

engine::Vec2 MakeWindow::doorHintPosition() const
{
    const engine::Vec2 oven = oven_ != nullptr ? oven_->getPosition() : engine::Vec2{};
    return oven + engine::Vec2{DOOR_HINT_RIGHT, 0.0f};
}

void MakeWindow::playRemindMoveImgOvenWare()
{
    if (skHand_ == nullptr) {
        return;
    }
    // The previous hint is stopped before the drag hint starts. That one runs between the two
    // marker positions saved by initUI, until a press on the mould stops the hand.
    skHand_->stopHandAni();
    skHand_->playReminderMoveAniFromBeginToEnd(dragHintBegin_, dragHintEnd_, HAND_PRESS_FOREVER, 0.0f);
}

// ----- the bar -----

void MakeWindow::playWarmUpAction()
{
    if (faceLoadingBar_ == nullptr) {
        return;
    }
    // The listeners are in place before startMove, so that the start is reported too. Face changes
    // are off because the warm-up can't fail: onWarmUpStop doesn't look at the face.
    faceLoadingBar_->setStartListener([this] { onWarmUpStart(); });
    faceLoadingBar_->setStopMoveListener([this] { onWarmUpStop(); });
    faceLoadingBar_->setMoveSpeedScale(WARM_UP_SPEED);
    faceLoadingBar_->setChangeFace(false);
    faceLoadingBar_->startMove();
}

// Serves the warm-up and the bake alike; the stop handler of either one ends the sound and brings
// the menu list back.
void MakeWindow::onWarmUpStart()
{
    WindowsManager::getInstance()->hideMenuWindowMenuList();
    SoundManage::getInstance()->playSound(RES_SOUND_ID_EFFECT_KAOXIANGWORKING, true, true);
}

void MakeWindow::onWarmUpStop()
{
    SoundManage::getInstance()->stopSound();
    WindowsManager::getInstance()->showMenuWindowMenuList();
    faceLoadingBar_->setPercent(0.0f);
    for (engine::ui::ImageView* lamp : {lampLeft_, lampRight_}) {
        if (lamp != nullptr) {
            lamp->loadTexture(FaceLoadingBar::LAMP_COLD, engine::ui::TextureResType::PLIST);
        }
    }
    faceLoadingBar_->setStartListener([this] { onWarmUpStart(); });
    faceLoadingBar_->setStopMoveListener([this] { onBakeStop(); });
    react(Cue::WARM_UP_DONE);
}

// Puts Off in the place of On, then starts the bar with the bake's speed and with face changes on,
// since onBakeStop judges the bake by the face.
void MakeWindow::playBakeAction()
{
    if (btnOn_ != nullptr) {
        btnOn_->setVisible(false);
    }
    if (btnOff_ != nullptr) {
        btnOff_->setVisible(true);
        btnOff_->setTouchEnabled(true);
    }
    if (faceLoadingBar_ == nullptr) {
        return;
    }
    // The baking start is the warm-up's: the menu list goes and the oven hums.
    faceLoadingBar_->setStartListener([this] { onWarmUpStart(); });
    faceLoadingBar_->setStopMoveListener([this] { onBakeStop(); });
    faceLoadingBar_->removePart();
    faceLoadingBar_->setMoveSpeedScale(BAKE_SPEED);
    faceLoadingBar_->setChangeFace(true);
    faceLoadingBar_->startMove();
}

// The face state at the stop decides the outcome. For the middle one Off is disabled, so that it
// can't be pressed after the success, and the window is set to lead on by itself. The other two go
// through retryBake first and then play their own animation.
void MakeWindow::onBakeStop()
{
    WindowsManager::getInstance()->showMenuWindowMenuList();
    SoundManage::getInstance()->stopSound();
    switch (faceLoadingBar_->getFaceStat()) {
    case EFACE_STAT_MID:
        if (btnOff_ != nullptr) {
            btnOff_->setTouchEnabled(false);
        }
        setAutoNext(true);
        playWellDonwAni();
        break;
    case EFACE_STAT_NOR:
        retryBake();
        playNotFrozenAni();
        break;
    case EFACE_STAT_END:
        retryBake();
        for (engine::ui::ImageView* lamp : {lampLeft_, lampRight_}) {
            if (lamp != nullptr) {
                lamp->loadTexture(FaceLoadingBar::LAMP_COLD, engine::ui::TextureResType::PLIST);
            }
        }
        playFrozenAni();
        break;
    }
}

void MakeWindow::retryBake()
{
    react(Cue::BAKE_FAILED);
    faceLoadingBar_->setPercent(0.0f);
    ShowBtnOn(true);
    setAutoNext(false);
}

// ----- touches -----

void MakeWindow::forwardToState(engine::Ref* sender, engine::ui::TouchEventType type, RES_SOUND_ID sound)
{
    State<MakeWindow>* state = stateMachine_->getCurrentState();
    auto* touched = dynamic_cast<engine::ui::Widget*>(sender);
    if (state == nullptr) {
        return;
    }
    if (ButtonTouch::isBegan(type)) {
        SoundManage::getInstance()->playSound(sound);
        state->onTouchBegan(engine::Vec2{}, this, touched);
    } else if (ButtonTouch::isLifted(type)) {
        state->onTouchEnded(engine::Vec2{}, this, touched);
    }
}

void MakeWindow::btnOnCallBack(engine::Ref* sender, engine::ui::TouchEventType type)
{
    forwardToState(sender, type, RES_SOUND_ID_EFFECT_KAOXIANGBUTTON);
}

void MakeWindow::btnOffCallBack(engine::Ref* sender, engine::ui::TouchEventType type)
{
    forwardToState(sender, type, RES_SOUND_ID_EFFECT_KAOXIANGBUTTON);
}

void MakeWindow::imgGlassCloseCallBack(engine::Ref* sender, engine::ui::TouchEventType type)
{
    forwardToState(sender, type, RES_SOUND_ID_EFFECT_KAOXIANGMEN);
}

void MakeWindow::imgGlassOpenCallBack(engine::Ref* sender, engine::ui::TouchEventType type)
{
    forwardToState(sender, type, RES_SOUND_ID_EFFECT_KAOXIANGMEN);
}

void MakeWindow::imgOvenWareCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (imgOvenWare_ == nullptr || ovenWareCollision_) {
        return;
    }
    switch (type) {
    case engine::ui::TouchEventType::BEGAN:
        ovenWareStartPos_ = imgOvenWare_->getPosition();
        lastTouchPos_ = imgOvenWare_->getTouchBeganPosition();
        hideHand();
        break;
    case engine::ui::TouchEventType::MOVED: {
        const engine::Vec2 at = imgOvenWare_->getTouchMovePosition();
        imgOvenWare_->setPosition(imgOvenWare_->getPosition() + (at - lastTouchPos_));
        lastTouchPos_ = at;
        const engine::Rect ware{imgOvenWare_->getPositionX(), imgOvenWare_->getPositionY(),
                                imgOvenWare_->getContentSize().width, imgOvenWare_->getContentSize().height};
        if (ware.intersectsRect(doorRect_)) {
            ovenWareCollision_ = true;
            moveOvenWareToOven();
        }
        break;
    }
    case engine::ui::TouchEventType::ENDED:
    case engine::ui::TouchEventType::CANCELED:
        moveOvenWareToInitPos();
        break;
    }
}

void MakeWindow::moveOvenWareToOven()
{
    imgOvenWare_->setTouchEnabled(false);
    const engine::Vec2 target =
        (imgGlassClose_ != nullptr ? imgGlassClose_->getPosition() : imgOvenWare_->getPosition()) +
        engine::Vec2{0.0f, -IN_OVEN_DROP};
    const float seconds = imgOvenWare_->getPosition().distance(target) / GLIDE_SPEED;
    imgOvenWare_->runAction(engine::Sequence::create({
        engine::Spawn::create(
            {engine::MoveTo::create(seconds, target), engine::ScaleTo::create(seconds, IN_OVEN_SCALE)}),
        engine::CallFunc::create([this] {
            if (imgGlassClose_ != nullptr) {
                imgGlassClose_->setVisible(true);
                imgGlassClose_->setTouchEnabled(false);
            }
            if (imgGlassOpen_ != nullptr) {
                imgGlassOpen_->setVisible(false);
            }
            react(Cue::MOULD_IN);
        }),
    }));
}

// The press on the mould hid the hand, so the drag hint starts again, but not before the mould is
// back at its start. A mould that was not moved has distance 0, which makes the glide take no
// time.
void MakeWindow::moveOvenWareToInitPos()
{
    const float seconds = imgOvenWare_->getPosition().distance(ovenWareStartPos_) / GLIDE_SPEED;
    imgOvenWare_->runAction(engine::Sequence::create({
        engine::MoveTo::create(seconds, ovenWareStartPos_),
        engine::CallFunc::create([this] { playRemindMoveImgOvenWare(); }),
    }));
}

// ----- navigation -----

void MakeWindow::btnNextCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (ButtonTouch::isBegan(type)) {
        SoundManage::getInstance()->stopSound();
        ButtonTouch::playClick();
    } else if (ButtonTouch::isEnded(type)) {
        SceneManager::getInstance()->showNextScene();
    }
}

void MakeWindow::btnReturnCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (ButtonTouch::isBegan(type)) {
        SoundManage::getInstance()->stopSound();
        ButtonTouch::playClick();
    } else if (ButtonTouch::isEnded(type)) {
        SceneManager::getInstance()->showPreScene();
    }
}

void MakeWindow::onKeyReleased(engine::KeyCode key, engine::Event*)
{
    // Back acts as the Return button does, while that button is visible. Clearing isShowBtn_ and
    // the button's touch keeps a second key release or a tap from asking for the previous scene
    // twice.
    if (key != engine::KeyCode::BACK || !isShowBtn_ || btnReturn_ == nullptr || !btnReturn_->isVisible()) {
        return;
    }
    isShowBtn_ = false;
    btnReturn_->setTouchEnabled(false);
    SceneManager::getInstance()->showPreScene();
}

// Return is made visible and Next is hidden, so the Back key, which tests Return's visibility,
// still works.
void MakeWindow::hideMenu()
{
    if (btnReturn_ != nullptr) {
        btnReturn_->setVisible(true);
    }
    if (btnNext_ != nullptr) {
        btnNext_->setVisible(false);
    }
}

engine::RenderTexture* MakeWindow::getPictureRender()
{
    return renderRootLayoutWithout({btnReturn_});
}
