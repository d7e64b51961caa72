#include "game/cooking/StirWindow.h"

#include "engine/particles/particles.h"
#include "game/cooking/Blender.h"
#include "game/cooking/Stirrer.h"
#include "game/data/Player.h"
#include "game/data/WindowsPathTbl.h"
#include "game/decoration/SkHand.h"
#include "game/platform/QorJni.h"
#include "game/platform/SoundManage.h"
#include "game/shell/ButtonTouch.h"
#include "game/shell/SceneManager.h"
#include "game/util/DesignMetrics.h"

#include <algorithm>

namespace {

constexpr const char* LOG_TAG = "StirWindow";
constexpr const char* MIXER_SPRAY_FILE = "Particles/effect_jiaobanwusijian.plist";
constexpr const char* RIGHT_SPLASH_FILE = "Particles/effect_shoudongjiaobanwusijian_r.plist";
constexpr const char* LEFT_SPLASH_FILE = "Particles/effect_shoudongjiaobanwusijian_l.plist";
constexpr const char* MIXER_SPRAY_BONE = "effect";
constexpr int HAND_PRESS_FOREVER = -2;
constexpr float BATTER_DROP = 35.0f;
constexpr float MIXER_BELOW_HOME = 20.0f;
// Splashes sit this far in from the bowl's sides and above its middle.
constexpr float SPLASH_INSET = 80.0f;
constexpr float SPLASH_RISE = 20.0f;
// Piece i appears at 1.0 + 0.5 * i seconds, fades in for 0.2 and falls for 0.7, so the fourth (i =
// 3) starts at 2.5 and lands at 3.4, while the fifth runs from 3.0 to 3.9.
constexpr float FIRST_PIECE_DELAY = 1.0f;
constexpr float PIECE_INTERVAL = 0.5f;
constexpr float PIECE_FADE_IN_SECONDS = 0.2f;
constexpr float PIECE_FALL_SECONDS = 0.7f;
const engine::Vec2 PIECE_FALL{0.0f, -300.0f};
constexpr float PIECE_END_SCALE = 0.5f;
// The fruit shows on the batter when the fourth piece has fallen in, while the fifth still falls.
constexpr int FRUIT_SHOWN_AFTER_PIECE = 3;
constexpr float FRUIT_FADE_IN_SECONDS = 0.5f;
constexpr float WELL_DONE_DELAY = 0.5f;

} // namespace

StirWindow::StirWindow()
{
    WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_STIR);
}

StirWindow::~StirWindow()
{
    WindowsPathTbl::getInstance()->clearImgByWindowIndex(EWINDOW_STIR);
}

// The order matters: initUI finds the bowl, the tool homes and the fruit picture that later steps
// rely on, and initDropImgFruit fills fallingPieces_ before playDorpFruitAction reads it. Only a
// failing base init makes this return false.
bool StirWindow::init()
{
    if (!WindowBase::init()) {
        return false;
    }
    initUI();
    initSkeletonAni();
    initDropImgFruit();
    initTools();
    initSkHand();
    playDorpFruitAction();
    initSkAni();
    return true;
}

void StirWindow::initUI()
{
    using namespace std::placeholders;
    if (engine::ui::Widget* root = loadRootLayout(EWINDOW_STIR, LOG_TAG)) {
        stretchToScreen(root->getChildByName("bg"));
    }
    // The top buttons stay at the top of a tall screen, as at every station.
    if ((btnNext_ = seekWidget("Button_Next")) != nullptr) {
        btnNext_->addTouchEventListener(std::bind(&StirWindow::btnNextCallBack, this, _1, _2));
        btnNext_->setPositionY(btnNext_->getPositionY() * DZ_SCALE_H);
        btnNext_->setVisible(false);
    }
    if ((btnReturn_ = seekWidget("Button_Return")) != nullptr) {
        btnReturn_->addTouchEventListener(std::bind(&StirWindow::btnReturnCallBack, this, _1, _2));
        btnReturn_->setPositionY(btnReturn_->getPositionY() * DZ_SCALE_H);
    }
    if ((btnOK_ = seekWidget("Button_OK")) != nullptr) {
        btnOK_->addTouchEventListener(std::bind(&StirWindow::btnOKCallBack, this, _1, _2));
        btnOK_->setVisible(false);
        btnOK_->setTouchEnabled(true);
    }
    if ((panelAd_ = seekWidget("Panel_bg")) != nullptr) {
        panelAd_->setVisible(false);
    }
    if (engine::ui::Widget* wellDone = seekWidget("Image_WellDone")) {
        wellDone->setPositionY(wellDone->getPositionY() * DZ_SCALE_H);
        wellDone->setVisible(false);
    }
    if ((collisionPanel_ = seekWidget("Panel_Collision")) != nullptr) {
        collisionRect_ = engine::Rect{collisionPanel_->getPosition(), collisionPanel_->getContentSize()};
    }
    if ((fruitPicture_ = dynamic_cast<engine::ui::ImageView*>(seekWidget("Image_Friut"))) != nullptr) {
        fruitPicture_->setVisible(true);
        fruitPicture_->setOpacity(0);
    }
    coverPicture_ = seekWidget("Image_StirSomething");
    bowl_ = seekWidget("Image_bowl_back");
    mixerHome_ = seekWidget("ani_item_jiaobanqi.png");
    whiskHome_ = seekWidget("ani_item_jiaobanshao.png");
    for (engine::ui::Widget* home : {mixerHome_, whiskHome_}) {
        if (home != nullptr) {
            home->setVisible(false);
        }
    }
    QorJni::getInstance()->showBannerAD();
}

// The batter is a child of the bowl, 35 units below the bowl's middle: a bowl of 400 by 200 puts
// it at (200, 65). Without a bowl it goes on the window itself, at (0, -35).
void StirWindow::initSkeletonAni()
{
    batter_ = engine::skeleton::SkeletonAnimation::createWithFile(BATTER_JSON, BATTER_ATLAS, 1.0f);
    engine::Node* parent = bowl_ != nullptr ? static_cast<engine::Node*>(bowl_) : this;
    const engine::Size size = bowl_ != nullptr ? bowl_->getContentSize() : engine::Size{};
    batter_->setPosition(size.width * 0.5f, size.height * 0.5f - BATTER_DROP);
    parent->addChild(batter_, 0);
}

void StirWindow::initDropImgFruit()
{
    engine::ui::Widget* panel = seekWidget("Panel_Fruit");
    if (panel == nullptr) {
        return;
    }
    panel->setLocalZOrder(5);
    panel->setPositionY(panel->getPositionY() * DZ_SCALE_H);
    const std::string picture = Player::getInstance()->getFruitInfo()->getFruitDropImgName();
    for (engine::Node* child : panel->getChildren()) {
        if (auto* piece = dynamic_cast<engine::ui::ImageView*>(child)) {
            piece->loadTexture(picture);
            piece->setVisible(false);
            fallingPieces_.push_back(piece);
        }
    }
}

engine::Vec2 StirWindow::whiskHome() const
{
    return whiskHome_ != nullptr ? whiskHome_->getPosition() : engine::Vec2{};
}

void StirWindow::initTools()
{
    engine::Node* parent = getMLayout() != nullptr ? static_cast<engine::Node*>(getMLayout()) : this;
    if ((whisk_ = Stirrer::create()) != nullptr) {
        whisk_->setName("Stirrer");
        parent->addChild(whisk_, TOOL_HOME_Z_ORDER);
        whisk_->setPosition(whiskHome());
        whisk_->setInitPos(whiskHome());
        whisk_->playAniByType(ESKCOOKINGTOOL_ANI_STAND);
    }
    if ((mixer_ = Blender::create()) != nullptr) {
        const engine::Vec2 home = mixerHome_ != nullptr ? mixerHome_->getPosition() : engine::Vec2{};
        mixer_->setName("Blender");
        parent->addChild(mixer_, TOOL_HOME_Z_ORDER);
        // Placed 20 units under the point stored as its initial position: a home of (300, 200)
        // puts it at (300, 180).
        mixer_->setPosition(home - engine::Vec2{0.0f, MIXER_BELOW_HOME});
        mixer_->setInitPos(home);
        mixer_->playAniByType(ESKCOOKINGTOOL_ANI_STAND);
    }
}

void StirWindow::initSkHand()
{
    hand_ = SkHand::create();
    engine::Node* parent = getMLayout() != nullptr ? static_cast<engine::Node*>(getMLayout()) : this;
    parent->addChild(hand_, HAND_Z_ORDER);
    hand_->setPosition(whiskHome());
    hand_->setVisible(false);
    hand_->playFadeIn(1.0f, 1.0f, engine::CallFunc::create([] {}));
}

void StirWindow::playDorpFruitAction()
{
    // A layout with fewer pieces drops the ones it has; the fruit then shows after the last of
    // them, and at once when there are none, so the station never waits for a piece that is not
    // there.
    const int pieces = std::min(static_cast<int>(fallingPieces_.size()), FALLING_PIECES);
    if (pieces == 0) {
        playFadeInDropFruit();
        return;
    }
    // Index of the piece whose landing shows the fruit: 3 with four or more pieces, 1 with two.
    const int showsFruit = std::min(FRUIT_SHOWN_AFTER_PIECE, pieces - 1);
    for (int index = 0; index < pieces; ++index) {
        engine::ui::ImageView* piece = fallingPieces_[static_cast<std::size_t>(index)];
        piece->setVisible(true);
        piece->setOpacity(0);
        const bool last = index == showsFruit;
        piece->runAction(engine::Sequence::create({
            engine::DelayTime::create(FIRST_PIECE_DELAY + PIECE_INTERVAL * static_cast<float>(index)),
            engine::FadeIn::create(PIECE_FADE_IN_SECONDS),
            engine::Spawn::create({engine::MoveBy::create(PIECE_FALL_SECONDS, PIECE_FALL),
                                   engine::FadeOut::create(PIECE_FALL_SECONDS),
                                   engine::ScaleTo::create(PIECE_FALL_SECONDS, PIECE_END_SCALE)}),
            engine::CallFunc::create([this, last] {
                SoundManage::getInstance()->playSound(RES_SOUND_ID_EFFECT_FRUITFALLIN);
                if (last) {
                    playFadeInDropFruit();
                }
            }),
        }));
    }
}

// Tools cannot be taken up before this has run, because the touch listener is added in its closing
// action. Without a fruit picture that action runs alone, so the station still becomes playable.
void StirWindow::playFadeInDropFruit()
{
    auto listenAndRemind = engine::CallFunc::create([this] {
        addTouchListenerWithSelf();
        remindDragToBowl();
    });
    if (fruitPicture_ == nullptr) {
        runAction(listenAndRemind);
        return;
    }
    fruitPicture_->loadTexture(Player::getInstance()->getFruitInfo()->getFruitCutImgName());
    fruitPicture_->runAction(
        engine::Sequence::create({engine::FadeIn::create(FRUIT_FADE_IN_SECONDS), listenAndRemind}));
}

void StirWindow::remindDragToBowl()
{
    const engine::Vec2 bowl = bowl_ != nullptr ? bowl_->getPosition() : engine::Vec2{};
    hand_->playReminderMoveAniFromBeginToEnd(whiskHome(), bowl, HAND_PRESS_FOREVER, 0.0f);
}

// The early return keeps a single listener, so one drag is not handled twice. Swallowing keeps a
// touch that took a tool from reaching the listeners behind this one.
void StirWindow::addTouchListenerWithSelf()
{
    if (touchListener_ != nullptr) {
        return;
    }
    touchListener_ = engine::EventListenerTouchOneByOne::create();
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    touchListener_->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    touchListener_->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    touchListener_->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) {
        onTouchCancelled(touch, event);
    };
    engine::Node* priority = getMLayout() != nullptr ? static_cast<engine::Node*>(getMLayout()) : this;
    getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener_, priority);
}

bool StirWindow::isCurrentWhisk() const
{
    return currentTool_ != nullptr && currentTool_ == whisk_;
}

bool StirWindow::isCurrentMixer() const
{
    return currentTool_ != nullptr && currentTool_ == mixer_;
}

// ----- touches -----

bool StirWindow::onTouchBegan(engine::Touch* touch, engine::Event*)
{
    if (returning_ || finished_) {
        return false;
    }
    auto hits = [touch](SkCookingTools* tool) {
        return tool != nullptr &&
               tool->checkTouchInSkAni(tool->getSkCookingToolAni()->convertToNodeSpace(touch->getLocation()));
    };
    if (hits(whisk_)) {
        ButtonTouch::playClick();
        currentTool_ = whisk_;
        whisk_->setLocalZOrder(TOOL_OUTSIDE_Z_ORDER);
        if (mixer_ != nullptr) {
            mixer_->setTouchEnable(false);
        }
        whisk_->playAniByType(ESKCOOKINGTOOL_ANI_TAKE_UP);
        unschedule(IDLE_TIMER);
        idleTimeLeft_ = IDLE_SECONDS;
        stirring_ = false;
    } else if (hits(mixer_)) {
        ButtonTouch::playClick();
        currentTool_ = mixer_;
        mixer_->setLocalZOrder(TOOL_OUTSIDE_Z_ORDER);
        if (whisk_ != nullptr) {
            whisk_->setTouchEnable(false);
        }
        mixer_->playAniByType(ESKCOOKINGTOOL_ANI_TAKE_UP);
    } else {
        return false;
    }
    currentTool_->setLocalZOrder(TOOL_HELD_Z_ORDER);
    lastToolPos_ = currentTool_->getPosition();
    stillSteps_ = 0;
    hand_->stopReminderAniAndHide();
    return true;
}

void StirWindow::onTouchMoved(engine::Touch* touch, engine::Event*)
{
    if (returning_ || finished_ || currentTool_ == nullptr) {
        return;
    }
    // Moving by the touch's delta keeps the tool at the offset where it was gripped instead of
    // jumping to the finger. The bowl test comes second, since it reads the tool's new position.
    setSkToolPos(currentTool_->getPosition() + touch->getDelta());
    checkCollisionAndMoveTool();
}

// Outside the bowl the tool moves freely. While stirring it is kept between the side margins and
// above the bottom margin, but it has no upper limit, so it leaves the bowl by being lifted. The
// bowl must be at least two side margins wide, as std::clamp needs left <= right.
void StirWindow::setSkToolPos(const engine::Vec2& position)
{
    if (currentTool_ == nullptr) {
        return;
    }
    if (!stirring_) {
        currentTool_->setPosition(position);
        return;
    }
    const engine::Rect& r = collisionRect_;
    const float left = r.origin.x + SIDE_MARGIN;
    const float right = r.origin.x + r.size.width - SIDE_MARGIN;
    const float bottom = r.origin.y + (isCurrentMixer() ? MIXER_BOTTOM_MARGIN : WHISK_BOTTOM_MARGIN);
    const float wasX = currentTool_->getPositionX();
    const engine::Vec2 kept{std::clamp(position.x, left, right), std::max(position.y, bottom)};
    // A splash comes on arriving at a side, not on staying there: with right = 500, a move from
    // 480 to 520 is kept at 500 and splashes, and the next one to 530 starts at 500 and does not.
    if (isCurrentWhisk()) {
        if (kept.x == right && wasX != right) {
            addManulaStirLeftPart();
        } else if (kept.x == left && wasX != left) {
            addManulaStirRightPart();
        }
    }
    currentTool_->setPosition(kept);
}

// Each splash removes itself when its particles are done, so none has to be tracked. In a bowl 400
// wide and 200 high the right one sits at (320, 120), the left one at (80, 120).
void StirWindow::addSplash(const char* file, int tag, float x)
{
    if (bowl_ == nullptr) {
        return;
    }
    if (engine::particles::ParticleSystem* splash = engine::particles::ParticleSystem::create(file)) {
        splash->setAutoRemoveOnFinish(true);
        splash->setPosition(x, bowl_->getContentSize().height * 0.5f + SPLASH_RISE);
        bowl_->addChild(splash, 5, tag);
    }
}

// The splash on the bowl's right, where the whisk was stopped.
void StirWindow::addManulaStirLeftPart()
{
    const float x = bowl_ != nullptr ? bowl_->getContentSize().width - SPLASH_INSET : 0.0f;
    addSplash(RIGHT_SPLASH_FILE, RIGHT_SPLASH_TAG, x);
}

// The splash on the bowl's left.
void StirWindow::addManulaStirRightPart()
{
    addSplash(LEFT_SPLASH_FILE, LEFT_SPLASH_TAG, SPLASH_INSET);
}

bool StirWindow::isToolInBowl() const
{
    if (currentTool_ == nullptr) {
        return false;
    }
    // The whisk is in the bowl only from the lowest height it stirs at, or one carried in from
    // below would jump up there and float over the finger.
    if (isCurrentWhisk() && currentTool_->getPositionY() < collisionRect_.origin.y + WHISK_BOTTOM_MARGIN) {
        return false;
    }
    const engine::Vec2 corner = currentTool_->getSkCookingToolAni()->convertToNodeSpaceAR(collisionRect_.origin);
    return currentTool_->checkIntersectsRectSkAni(corner, collisionRect_);
}

// Tests the tool against the bowl after a move, starts stirring on entry and stops it on leaving.
// stirring_ makes the start happen once per visit, since further moves inside the bowl return
// early.
void StirWindow::checkCollisionAndMoveTool()
{
    if (currentTool_ == nullptr) {
        return;
    }
    if (!isToolInBowl()) {
        if (batter_ != nullptr) {
            batter_->pause();
        }
        removeMixerSpray();
        // Left running, the watch would see the whisk move outside the bowl and start the batter
        // and the stir timer again.
        if (isCurrentWhisk()) {
            unschedule(MOVE_WATCH);
        }
        currentTool_->setLocalZOrder(TOOL_OUTSIDE_Z_ORDER);
        stopStirring();
        return;
    }
    currentTool_->setLocalZOrder(TOOL_IN_BOWL_Z_ORDER);
    if (stirring_) {
        return;
    }
    // The batter animation is started once for the whole station; later visits resume it where it
    // was paused.
    if (!batterStarted_) {
        playSkeletonAni();
    }
    // The whisk stirs just while it moves, hence the per-frame watch; the mixer works even when
    // held still.
    if (isCurrentWhisk()) {
        schedule([this](float dt) { checkTouchMove(dt); }, 0.0f, MOVE_WATCH);
    }
    batter_->resume();
    addStirPart();
    SoundManage::getInstance()->playSound(
        isCurrentMixer() ? RES_SOUND_ID_EFFECT_AUTOMATICMIXERWORKING : RES_SOUND_ID_EFFECT_HANDBEATERMIX, true, true);
    startStirTimer();
    stirring_ = true;
}

void StirWindow::startStirTimer()
{
    // Scheduling again would restart the count from the next frame and lose this one.
    if (!isScheduled(STIR_TIMER)) {
        schedule([this](float dt) { cutdownTime(dt); }, 0.0f, STIR_TIMER);
    }
}

// stirTimeLeft_ is kept, so the next visit to the bowl continues the count.
void StirWindow::stopStirring()
{
    SoundManage::getInstance()->stopSound();
    unschedule(STIR_TIMER);
    stirring_ = false;
}

void StirWindow::playSkeletonAni()
{
    batterStarted_ = true;
    if (coverPicture_ != nullptr) {
        coverPicture_->setVisible(false);
    }
    if (fruitPicture_ != nullptr) {
        fruitPicture_->setVisible(false);
    }
    batter_->setVisible(true);
    batter_->setAnimation(0, Player::getInstance()->getFruitInfo()->getFruitStirAniName(), false);
    // With the whisk, the end of the animation finishes the station even if stir time is left:
    // zero time and a zero step send cutdownTime straight into its finishing part. With the mixer
    // only the timer decides.
    batter_->setCompleteListener([this](int, const std::string&) {
        if (!isCurrentWhisk()) {
            return;
        }
        stirTimeLeft_ = 0.0f;
        stopTimers();
        cutdownTime(0.0f);
    });
}

void StirWindow::addStirPart()
{
    if (!isCurrentMixer() || mixer_->getChildByTag(MIXER_SPRAY_TAG) != nullptr) {
        return;
    }
    engine::particles::ParticleSystem* spray = engine::particles::ParticleSystem::create(MIXER_SPRAY_FILE);
    if (spray == nullptr) {
        return;
    }
    // The skeleton sits at the mixer's origin, so its bone positions are the mixer's too.
    if (const engine::skeleton::Bone* bone = mixer_->getSkCookingToolAni()->findBone(MIXER_SPRAY_BONE)) {
        spray->setPosition(bone->getWorldX(), bone->getWorldY());
    }
    mixer_->addChild(spray, 0, MIXER_SPRAY_TAG);
}

// Does nothing unless the mixer is the current tool, so the shared stop paths can call it for
// either one.
void StirWindow::removeMixerSpray()
{
    if (isCurrentMixer()) {
        mixer_->removeChildByTag(MIXER_SPRAY_TAG);
    }
}

void StirWindow::checkTouchMove(float)
{
    if (whisk_ == nullptr) {
        return;
    }
    if (whisk_->getPosition() != lastToolPos_) {
        stillSteps_ = 0;
        batter_->resume();
        startStirTimer();
    } else if (++stillSteps_ >= STILL_STEPS) {
        SoundManage::getInstance()->stopSound();
        batter_->pause();
        unschedule(STIR_TIMER);
    }
    lastToolPos_ = whisk_->getPosition();
}

// One count serves both tools, as taking up a tool does not reset it. With 0.01 s left, a 0.016 s
// frame gives -0.006, which is set to exactly 0 because onTouchEnded tests for equality with zero.
// The tool is then sent home, even under a finger that is still down.
void StirWindow::cutdownTime(float dt)
{
    stirTimeLeft_ -= dt;
    if (stirTimeLeft_ > 0.0f) {
        return;
    }
    stirTimeLeft_ = 0.0f;
    SoundManage::getInstance()->stopSound();
    batter_->pause();
    removeMixerSpray();
    if (currentTool_ != nullptr) {
        currentTool_->setTouchEnable(false);
    }
    stirring_ = false;
    stopTimers();
    moveToolToInitPos();
}

void StirWindow::stopTimers()
{
    unschedule(STIR_TIMER);
    unschedule(MOVE_WATCH);
    unschedule(IDLE_TIMER);
}

// The mixer goes home on release wherever it is; the whisk may rest in the bowl, where the hand
// shows the turning motion and an idle count starts. The early return covers a release after the
// time ran out, when the glide home is already under way.
void StirWindow::onTouchEnded(engine::Touch*, engine::Event*)
{
    stirring_ = false;
    if (returning_ || finished_ || stirTimeLeft_ == 0.0f || currentTool_ == nullptr) {
        return;
    }
    batter_->pause();
    removeMixerSpray();
    SoundManage::getInstance()->stopSound();
    const bool inBowl = isToolInBowl();
    // The stir time counts only while the batter is stirred, never while a tool rests.
    unschedule(STIR_TIMER);
    if (isCurrentMixer()) {
        moveToolToInitPos();
    } else if (inBowl) {
        hand_->playReminderRotatePoint(currentTool_->getPosition());
        schedule([this](float dt) { cutDownIdleTime(dt); }, 0.0f, IDLE_TIMER);
        // Still running, the watch would take the later glide home for stirring and start the
        // timer again.
        unschedule(MOVE_WATCH);
    } else {
        hand_->stopReminderAniAndHide();
        moveToolToInitPos();
    }
}

void StirWindow::onTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    onTouchEnded(touch, event);
}

// Sends home a whisk left in the bowl too long. onTouchBegan stops this count and refills it when
// the whisk is taken up again in time.
void StirWindow::cutDownIdleTime(float dt)
{
    idleTimeLeft_ -= dt;
    if (idleTimeLeft_ > 0.0f) {
        return;
    }
    idleTimeLeft_ = 0.0f;
    unschedule(IDLE_TIMER);
    hand_->stopReminderAniAndHide();
    moveToolToInitPos();
}

void StirWindow::moveToolToInitPos()
{
    // One glide home at a time, and none once the station is done.
    if (returning_ || finished_ || currentTool_ == nullptr) {
        return;
    }
    removeMixerSpray();
    // Set before the glide starts, so touches are refused and a second call returns until
    // moveToolToInitPosEnd clears it.
    returning_ = true;
    currentTool_->setTouchEnable(false);
    currentTool_->moveToInitPos(engine::CallFunc::create([this] { moveToolToInitPosEnd(); }));
}

// Decides what follows a glide home: with stir time left both tools are usable again and the hand
// repeats its hint; otherwise the station is finished, both are switched off and playWellDonwAni
// runs 0.5 s later.
void StirWindow::moveToolToInitPosEnd()
{
    returning_ = false;
    stirring_ = false;
    for (SkCookingTools* tool : {static_cast<SkCookingTools*>(whisk_), static_cast<SkCookingTools*>(mixer_)}) {
        if (tool != nullptr) {
            tool->setTouchEnable(true);
            tool->setLocalZOrder(TOOL_HOME_Z_ORDER);
        }
    }
    if (stirTimeLeft_ > 0.0f) {
        remindDragToBowl();
        return;
    }
    finished_ = true;
    stopTimers();
    for (SkCookingTools* tool : {static_cast<SkCookingTools*>(whisk_), static_cast<SkCookingTools*>(mixer_)}) {
        if (tool != nullptr) {
            tool->setTouchEnable(false);
        }
    }
    engine::Node* root = getMLayout() != nullptr ? static_cast<engine::Node*>(getMLayout()) : this;
    root->runAction(engine::Sequence::create(
        {engine::DelayTime::create(WELL_DONE_DELAY), engine::CallFunc::create([this] { playWellDonwAni(); })}));
}

// ----- navigation -----

void StirWindow::btnNextCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (ButtonTouch::clicked(type)) {
        SceneManager::getInstance()->showNextScene();
    }
}

void StirWindow::btnReturnCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (ButtonTouch::clicked(type)) {
        SceneManager::getInstance()->showPreScene();
    }
}

// isShowBtn_ is cleared and the Return button disabled before the scene changes, so a second Back
// press or a tap on Return does not ask for another change meanwhile.
void StirWindow::onKeyReleased(engine::KeyCode key, engine::Event*)
{
    if (key != engine::KeyCode::BACK || !isShowBtn_) {
        return;
    }
    QorJni::getInstance()->HideNativeAd();
    isShowBtn_ = false;
    if (btnReturn_ != nullptr) {
        btnReturn_->setTouchEnabled(false);
    }
    // A tool stirring at that moment leaves no looping sound behind.
    SoundManage::getInstance()->stopSound();
    SceneManager::getInstance()->showPreScene();
}

engine::RenderTexture* StirWindow::getPictureRender()
{
    return renderRootLayoutWithout({btnReturn_});
}
