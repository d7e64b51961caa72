#include "game/shell/WindowBase.h"

#include "engine/particles/particles.h"
#include "engine/platform/platform.h"
#include "game/data/Player.h"
#include "game/data/WindowsPathTbl.h"
#include "game/minigames/MiniGTools.h"
#include "game/minigames/MiniGame.h"
#include "game/platform/QorJni.h"
#include "game/platform/SoundManage.h"
#include "game/shell/ButtonTouch.h"
#include "game/util/DesignMetrics.h"

#include <cstdlib>
#include <vector>

namespace {

constexpr const char* LOG_TAG = "WindowBase";
constexpr const char* WELL_DONE_ANIMATION = "animation";
constexpr float WELL_DONE_X = 320.0f;
constexpr float WELL_DONE_Y = 720.0f;
constexpr float WELL_DONE_NODE_SCALE = 0.9f;
// The ad sits this far above the OK button, and leaves this much of the panel's height free.
constexpr float AD_GAP_ABOVE_OK = 10.0f;
constexpr float AD_HEIGHT_MARGIN = 35.0f;
constexpr int FIREWORK_BURSTS = 4;
constexpr float FIREWORK_SPACING = 1.0f;
constexpr float FIREWORK_TAIL = 3.0f;
// Bursts keep this far from the window's edges.
constexpr int FIREWORK_MARGIN = 100;
constexpr float NEXT_SCENE_DELAY = 1.0f;
constexpr float AFTER_MINI_GAME_DELAY = 0.02f;

// A null sender, or one that is not a node, gives null; ButtonAction and btnOKCallBack both allow
// for that.
engine::Node* asNode(engine::Ref* sender)
{
    return dynamic_cast<engine::Node*>(sender);
}

void setVisibleIfAny(engine::Node* node, bool visible)
{
    if (node != nullptr) {
        node->setVisible(visible);
    }
}

// rand() % span + margin, or the middle of a span too small to hold the margins.
int randomCoordinate(int extent)
{
    // An extent of 640 leaves a span of 440, so results run from 100 to 539. At 200 the span is 0,
    // which the modulo could not take, and the answer is the middle, 100.
    const int span = extent - 2 * FIREWORK_MARGIN;
    if (span <= 0) {
        return extent / 2;
    }
    return std::rand() % span + FIREWORK_MARGIN;
}

} // namespace

WindowBase::Shell& WindowBase::shell()
{
    static Shell installed;
    return installed;
}

void WindowBase::setShell(Shell shell)
{
    WindowBase::shell() = std::move(shell);
}

void WindowBase::showNextScene()
{
    if (shell().showNextScene) {
        shell().showNextScene();
    }
}

bool WindowBase::isWindowRegistered(EWINDOW_INDEX index)
{
    return shell().isWindowRegistered && shell().isWindowRegistered(index);
}

void WindowBase::setRegisteredWindowShown(EWINDOW_INDEX index, bool shown)
{
    if (isWindowRegistered(index) && shell().setWindowShown) {
        shell().setWindowShown(index, shown);
    }
}

WindowBase::WindowBase()
{
    // The observer holds a plain pointer to this window, so the destructor has to remove it.
    // Listening starts at construction, before the window is shown.
    engine::NotificationCenter::getInstance().addObserver(this, MINI_GAME_NOTIFICATION,
                                                          [this](engine::Ref* sender) { onMiniGameResult(sender); });
}

WindowBase::~WindowBase()
{
    if (keyListener_) {
        getEventDispatcher().removeEventListener(keyListener_.get());
    }
    if (destroyed_) {
        destroyed_();
    }
    engine::NotificationCenter::getInstance().removeObserver(this, MINI_GAME_NOTIFICATION);
}

bool WindowBase::init()
{
    return engine::Layer::init();
}

void WindowBase::onEnter()
{
    engine::Layer::onEnter();
    // Since onExit clears the listener, a window entered again gets a new one. The check keeps a
    // repeated enter from registering a second.
    if (keyListener_) {
        return;
    }
    keyListener_ = engine::EventListenerKeyboard::create();
    keyListener_->onKeyPressed = [this](engine::KeyCode key, engine::Event* event) { onKeyPressed(key, event); };
    keyListener_->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    getEventDispatcher().addEventListenerWithSceneGraphPriority(keyListener_.get(), this);
}

void WindowBase::onExit()
{
    if (keyListener_) {
        getEventDispatcher().removeEventListener(keyListener_.get());
        keyListener_ = nullptr;
    }
    engine::Layer::onExit();
}

engine::Node* WindowBase::getPartsParent()
{
    return mLayout_ != nullptr ? static_cast<engine::Node*>(mLayout_) : this;
}

// The wait is an action of this window, not of the root layout, so hideSkAni leaves it running
// when there is a root, while stopping the window's own actions drops the pending call.
void WindowBase::runAfterDelay(float seconds, std::function<void()> function)
{
    runAction(
        engine::Sequence::create({engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(function))}));
}

// ----- standard buttons -----

void WindowBase::btnOKCallBack(engine::Ref* sender, engine::ui::TouchEventType type)
{
    if (ButtonTouch::pressed(type)) {
        ButtonAction(asNode(sender));
    } else if (type == engine::ui::TouchEventType::ENDED) {
        if (engine::Node* node = asNode(sender)) {
            node->setScale(1.0f);
        }
        QorJni::getInstance()->HideNativeAd();
        showNextScene();
        hideBtnOK();
    }
}

void WindowBase::btnDevAdCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    ButtonTouch::pressed(type);
}

void WindowBase::ButtonAction(engine::Node* node)
{
    if (node == nullptr) {
        return;
    }
    // A second press restarts the squash instead of stacking on the first. It also ends whatever
    // else runs on the node, such as an endless PulseNode.
    node->stopAllActions();
    node->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.1f, 1.2f, 0.8f), engine::ScaleTo::create(0.1f, 0.8f, 1.2f),
                                  engine::ScaleTo::create(0.1f, 1.0f, 1.0f)}));
}

void WindowBase::hideBtnOK()
{
    setVisibleIfAny(btnOK_, false);
}

void WindowBase::showBtnOK()
{
    // The swallow layer has to go down together with this, or it would take the touches meant for
    // the button.
    setVisibleIfAny(btnOK_, true);
    hideSwallowTouchLayout();
    QorJni::getInstance()->hideBannerAD();
}

void WindowBase::hideBtnReturnAndNext()
{
    showSwallowTouchLayout();
    isShowBtn_ = false;
    setVisibleIfAny(btnReturn_, false);
    setVisibleIfAny(btnNext_, false);
    setVisibleIfAny(btnRefresh_, false);
    setRegisteredWindowShown(EWINDOW_MENU, false);
}

void WindowBase::showBtnReturnAndNext()
{
    if (btnReturn_ != nullptr) {
        btnReturn_->setVisible(true);
        isShowBtn_ = true;
        hideSwallowTouchLayout();
    }
    if (nextComesBackWithReturn()) {
        setVisibleIfAny(btnNext_, true);
    }
    setVisibleIfAny(btnRefresh_, true);
    setRegisteredWindowShown(EWINDOW_MENU, true);
}

void WindowBase::initSwallowTouchLayout()
{
    // One layer per window, so repeated calls are harmless. It takes the content size the window
    // has now, so that size must be set beforehand.
    if (swallowLayout_ != nullptr) {
        return;
    }
    swallowLayout_ = engine::ui::Layout::create();
    swallowLayout_->setContentSize(getContentSize());
    // Fully transparent but touch-enabled: while visible it stops touches without changing the
    // picture. It starts hidden, so touches pass until an animation begins.
    swallowLayout_->setBackGroundColorOpacity(0);
    swallowLayout_->setTouchEnabled(true);
    swallowLayout_->setVisible(false);
    addChild(swallowLayout_, SWALLOW_Z_ORDER);
}

void WindowBase::showSwallowTouchLayout()
{
    setVisibleIfAny(swallowLayout_, true);
}

void WindowBase::hideSwallowTouchLayout()
{
    setVisibleIfAny(swallowLayout_, false);
}

// ----- the well-done animation -----

void WindowBase::initSkAni()
{
    // Both parts check for themselves whether they exist, so a second call adds neither another
    // layer nor another animation.
    initSwallowTouchLayout();
    if (skWellDone_ != nullptr) {
        return;
    }
    skWellDone_ = engine::skeleton::SkeletonAnimation::createWithFile(WELL_DONE_JSON, WELL_DONE_ATLAS, 1.0f);
    skWellDone_->setPosition(WELL_DONE_X, WELL_DONE_Y * DZ_SCALE_H);
    skWellDone_->setScale(WELL_DONE_NODE_SCALE);
    skWellDone_->setVisible(false);
    getPartsParent()->addChild(skWellDone_, WELL_DONE_Z_ORDER);

    // Runs for each animation started through playOnce, so the play methods need not hide the
    // buttons themselves. The pause is undone in onWellDoneComplete.
    skWellDone_->setStartListener([this](int, const std::string&) {
        hideBtnReturnAndNext();
        SoundManage::getInstance()->pauseBackgroundMusic();
    });
    // Only track 0, the one playOnce uses, may end the step; an animation finishing on another
    // track is ignored.
    skWellDone_->setCompleteListener([this](int trackIndex, const std::string& name) {
        if (trackIndex == 0) {
            onWellDoneComplete(name);
        }
    });
    skWellDone_->setEventListener(
        [this](int, const std::string&, const engine::skeleton::Event& event) { onWellDoneEvent(event); });
}

void WindowBase::onWellDoneComplete(const std::string& animationName)
{
    SoundManage::getInstance()->resumeBackgroundMusic();
    if (!autoNext_) {
        showBtnReturnAndNext();
        return;
    }
    if (animationName != WELL_DONE_ANIMATION) {
        QorJni::getInstance()->HideNativeAd();
        showNextScene();
        return;
    }
    // The player leaves a well-done step with the OK button.
    showBtnOK();
    hideSwallowTouchLayout();
    QorJni::getInstance()->hideBannerAD();
}

void WindowBase::onWellDoneEvent(const engine::skeleton::Event& event)
{
    // The animation data chooses the effects: the particle events carry a file name for
    // addRandPart, and "sound" carries a number used directly as a RES_SOUND_ID. Reordering that
    // enum would therefore change which sounds the animation plays.
    if (event.name == "effect_lizi_zhuanquan" || event.name == "effect_star1" || event.name == "effect_star2") {
        addRandPart(event.stringValue);
    } else if (event.name == "sound") {
        SoundManage::getInstance()->playSound(static_cast<RES_SOUND_ID>(event.intValue));
    }
}

// Does nothing before initSkAni has run. The setup pose clears what the previous animation left
// behind, and the false argument means no looping, so the complete listener can end the step.
void WindowBase::playOnce(const char* animationName)
{
    if (skWellDone_ == nullptr) {
        return;
    }
    skWellDone_->setVisible(true);
    skWellDone_->setToSetupPose();
    skWellDone_->setAnimation(0, animationName, false);
}

// The fireworks and the ad start along with the animation; the OK button follows from
// onWellDoneComplete when it ends.
void WindowBase::playWellDonwAni()
{
    playOnce(WELL_DONE_ANIMATION);
    SoundManage::getInstance()->playSound(RES_SOUND_ID_ITEM_WELLDONE);
    playFireworksPartActionAndGoToNextScene();
    if (shouldShowNativeAd()) {
        showNativeAdOverOK();
    }
    QorJni::getInstance()->hideBannerAD();
}

// Stirring and baking need both a loaded ad and the with-pop setting. Elsewhere the setting counts
// only while the pop-up status is set: with an ad loaded, the setting off and no pop-up shown, a
// stir window refuses the ad and a saucer window would take it.
bool WindowBase::shouldShowNativeAd() const
{
    QorJni* jni = QorJni::getInstance();
    const bool nativeWithPop = jni->IsNativeWithPop();
    engine::platform::logf(LOG_TAG, "IsNativeWithPop = %d\n", nativeWithPop ? 1 : 0);
    if (windowType_ == EWINDOW_STIR || windowType_ == EWINDOW_MAKE) {
        return jni->HaveNativeAd() && nativeWithPop;
    }
    // Right after a pop-up the native ad only comes with pop-ups.
    if (!jni->getPopAdShowStatus()) {
        return jni->HaveNativeAd();
    }
    return jni->HaveNativeAd() && nativeWithPop;
}

void WindowBase::showNativeAdOverOK()
{
    if (windowType_ == EWINDOW_EAT || btnOK_ == nullptr || panelAd_ == nullptr) {
        return;
    }
    // With the button at y 200 and 80 high, the ad goes to 200 + 40 + 10 = 250. A panel 300 high
    // gives the ad 265. The button is only measured, so it may still be hidden.
    const float adY = btnOK_->getPositionY() + btnOK_->getContentSize().height / 2.0f + AD_GAP_ABOVE_OK;
    panelAd_->setPositionY(adY);
    const engine::Size& panel = panelAd_->getContentSize();
    QorJni::getInstance()->showNativeWithRect(
        engine::Rect{panelAd_->getPositionX(), adY, panel.width, panel.height - AD_HEIGHT_MARGIN});
}

void WindowBase::playFrozenAni()
{
    playOnce("animation2");
    QorJni::getInstance()->hideBannerAD();
}

void WindowBase::playGreatAni()
{
    playOnce("animation3");
    SoundManage::getInstance()->playSound(RES_SOUND_ID_EFFECT_GREAT);
    QorJni::getInstance()->hideBannerAD();
}

void WindowBase::playNotFrozenAni()
{
    playOnce("animation4");
    QorJni::getInstance()->hideBannerAD();
}

void WindowBase::hideSkAni()
{
    // The fireworks sequence runs on the root layout, so this also cancels bursts still to come;
    // particles already added stay.
    if (mLayout_ != nullptr) {
        mLayout_->stopAllActions();
    }
    if (skWellDone_ != nullptr) {
        skWellDone_->setToSetupPose();
        skWellDone_->setVisible(false);
    }
}

void WindowBase::playFireworksPartActionAndGoToNextScene()
{
    // Each burst comes before its wait, so they fire at 0, 1, 2 and 3 seconds. With the last wait
    // and the tail the sequence lasts 4 + 3 = 7 seconds.
    engine::FiniteTimeAction* burstThenWait = engine::Sequence::create(
        {engine::CallFunc::create([this] { fireworksBurst(); }), engine::DelayTime::create(FIREWORK_SPACING)});
    getPartsParent()->runAction(engine::Sequence::create(
        {engine::Repeat::create(burstThenWait, FIREWORK_BURSTS), engine::DelayTime::create(FIREWORK_TAIL)}));
}

void WindowBase::fireworksBurst()
{
    const engine::Size window = engine::Director::getInstance().getWinSize();
    const int x = randomCoordinate(static_cast<int>(window.width));
    // Reseeding between the two draws takes x and y from different random sequences.
    reseedRandom();
    const int y = randomCoordinate(static_cast<int>(window.height));
    reseedRandom();
    // If the particle file can't be loaded the burst is only heard, as the sound is played either
    // way.
    if (engine::particles::ParticleSystem* fireworks = engine::particles::ParticleSystem::create(FIREWORKS_PARTICLES)) {
        fireworks->setPosition(static_cast<float>(x), static_cast<float>(y));
        getPartsParent()->addChild(fireworks, FIREWORKS_Z_ORDER);
    }
    SoundManage::getInstance()->playSound(RES_SOUND_ID_EFFECT_FIREWORK);
}

void WindowBase::addRandPart(const std::string& name)
{
    if (engine::particles::ParticleSystem* particles = engine::particles::ParticleSystem::create("Particles/" + name)) {
        // The particles get the same parent as the animation, so its position can be copied
        // without conversion.
        if (skWellDone_ != nullptr) {
            particles->setPosition(skWellDone_->getPosition());
        }
        getPartsParent()->addChild(particles, RANDOM_PARTICLE_Z_ORDER);
    }
    reseedRandom();
    reseedRandom();
}

void WindowBase::reseedRandom()
{
    // The engine clock keeps headless runs repeatable.
    const auto seconds = engine::platform::Clock::epochSecondsInt();
    // Adding rand() makes calls within the same second give different seeds; the seconds alone
    // would restart the same sequence each time.
    std::srand(static_cast<unsigned>(seconds + std::rand()));
}

// ----- actions for nodes -----

void WindowBase::NodeElasticAppear(engine::Node* node, std::function<void()> callback, float delay)
{
    runElastic(node, 0.0f, genBounceShowAction, std::move(callback), delay);
}

void WindowBase::NodeElasticDisAppear(engine::Node* node, std::function<void()> callback, float delay)
{
    runElastic(node, 1.0f, genBounceDisappearAction, std::move(callback), delay);
}

// Shared by both elastic effects, which differ only in start scale and bounce. The bounce is
// passed as a function so that a null node returns before any action is created.
void WindowBase::runElastic(engine::Node* node, float startScale, engine::FiniteTimeAction* (*bounce)(),
                            std::function<void()> callback, float delay)
{
    if (node == nullptr) {
        return;
    }
    // Stopping the old actions also drops the callback of an unfinished effect, so that callback
    // never runs.
    node->stopAllActions();
    node->setVisible(true);
    // Applied before the delay: an appearing node waits at scale 0, out of sight though marked
    // visible, and a disappearing one waits at full size.
    node->setScale(startScale);
    std::vector<engine::FiniteTimeAction*> steps;
    if (delay > 0.0f) {
        steps.push_back(engine::DelayTime::create(delay));
    }
    steps.push_back(bounce());
    if (callback) {
        steps.push_back(engine::CallFunc::create(std::move(callback)));
    }
    node->runAction(engine::Sequence::create(steps));
}

engine::FiniteTimeAction* WindowBase::genBounceShowAction()
{
    // The timed parts add up to 0.08 + 0.08 + 0.14 + 0.4 = 0.7 seconds; easing changes the pace,
    // not the length. The final step brings both axes back to 1.
    return engine::Sequence::create({
        engine::ScaleTo::create(0.0f, 0.0f),
        engine::EaseInOut::create(engine::ScaleTo::create(0.08f, 0.3f, 1.1f), 1.2f),
        engine::EaseIn::create(engine::ScaleTo::create(0.08f, 0.8f, 1.1f), 1.3f),
        engine::EaseInOut::create(engine::ScaleTo::create(0.14f, 1.1f, 0.6f), 1.3f),
        engine::EaseElasticOut::create(engine::ScaleTo::create(0.4f, 1.0f), 0.3f),
    });
}

engine::FiniteTimeAction* WindowBase::genBounceDisappearAction()
{
    // Lasts 0.1 + 0.1 + 0.1 + 0.08 = 0.38 seconds. The node ends at scale 0 but is still marked
    // visible, so a caller that tests visibility must hide it in the callback.
    return engine::Sequence::create({
        engine::ScaleTo::create(0.0f, 1.0f),
        engine::ScaleTo::create(0.1f, 1.1f, 0.65f),
        engine::ScaleTo::create(0.1f, 0.75f, 1.1f),
        engine::ScaleTo::create(0.1f, 0.3f, 1.1f),
        engine::ScaleTo::create(0.08f, 0.0f),
    });
}

void WindowBase::PulseNode(engine::Node* node, float scaleA, float scaleB, float duration, bool forever, bool stopFirst)
{
    if (node == nullptr) {
        return;
    }
    // Without stopFirst the pulse runs beside the node's other actions, and another scale action
    // would compete with it.
    if (stopFirst) {
        node->stopAllActions();
    }
    // With a duration of 0.5 one pulse takes a second: to scaleA, then to scaleB. A single pulse
    // leaves the node at scaleB, so pass 1 there to restore its size.
    engine::FiniteTimeAction* pulse =
        engine::Sequence::create({engine::EaseExponentialIn::create(engine::ScaleTo::create(duration, scaleA)),
                                  engine::EaseExponentialOut::create(engine::ScaleTo::create(duration, scaleB))});
    if (forever) {
        node->runAction(engine::RepeatForever::create(pulse));
    } else {
        node->runAction(pulse);
    }
}

void WindowBase::scaleInToNodeAction(float delayBefore, std::function<void()> callbackBefore, float growTime,
                                     float shrinkTime, float delayAfter, std::function<void()> callbackAfter,
                                     engine::Node* node)
{
    if (node == nullptr) {
        return;
    }
    // With times 0.5, 0.2, 0.1 and 0.3, callbackBefore runs at 0.5 seconds and callbackAfter at
    // 1.1. Earlier actions are not stopped, and growth starts from the node's current scale.
    std::vector<engine::FiniteTimeAction*> steps{engine::DelayTime::create(delayBefore)};
    if (callbackBefore) {
        steps.push_back(engine::CallFunc::create(std::move(callbackBefore)));
    }
    steps.push_back(engine::ScaleTo::create(growTime, 1.2f));
    steps.push_back(engine::ScaleTo::create(shrinkTime, 1.0f));
    steps.push_back(engine::DelayTime::create(delayAfter));
    if (callbackAfter) {
        steps.push_back(engine::CallFunc::create(std::move(callbackAfter)));
    }
    node->runAction(engine::Sequence::create(steps));
}

// ----- ads and navigation -----

void WindowBase::showPlayPopAD()
{
    QorJni::getInstance()->showPopAD();
}

void WindowBase::gotoNextScene()
{
    runAfterDelay(NEXT_SCENE_DELAY, [] { showNextScene(); });
}

void WindowBase::gotoMiniGameScene()
{
    runAfterDelay(NEXT_SCENE_DELAY, [this] {
        // A trip already under way keeps its own result callback.
        if (!MiniGame::openMiniGameArea()) {
            return;
        }
        // Set only once the mini-game has opened, since onMiniGameResult moves the route on only
        // when it finds this flag.
        Player::getInstance()->setMiniFlag(true);
        // Held by the callback so that a window removed during the trip is still there to hear it.
        engine::RefPtr<WindowBase> self(this);
        MiniGTools::getInstance()->SetResultCallback([self](int) {
            QorJni::getInstance()->HideNativeAd();
            self->onMiniGameResult(nullptr);
        });
    });
}

void WindowBase::onMiniGameResult(engine::Ref*)
{
    if (isWindowRegistered(EWINDOW_MAIN)) {
        QorJni::getInstance()->CanShowOptAD();
    }
    SoundManage* sound = SoundManage::getInstance();
    sound->stopMusic();
    sound->playMusic(RES_SOUND_ID_MUSIC_PLAY);
    Player* player = Player::getInstance();
    if (!player->getMiniFlag()) {
        return;
    }
    player->setMiniFlag(false);
    runAfterDelay(AFTER_MINI_GAME_DELAY, [] { showNextScene(); });
}

engine::ui::Widget* WindowBase::loadRootLayout(EWINDOW_INDEX index, const char* logTag)
{
    const std::string path = WindowsPathTbl::getInstance()->getWindowPath(index);
    // On failure nothing is added and the stored root stays unchanged, so the caller has to check
    // for null before looking up widgets.
    const engine::ReadResult<engine::ui::Widget*> layout = engine::ui::LayoutReader::readFile(path);
    if (!layout) {
        engine::platform::warnf(logTag, "no layout \"%s\": %s", path.c_str(), layout.error().describe().c_str());
        return nullptr;
    }
    engine::ui::Widget* root = layout.value();
    // Adding the tree as a child is what keeps it alive; setMLayout stores just a plain pointer.
    addChild(root);
    setMLayout(root);
    return root;
}

engine::RenderTexture* WindowBase::renderRootLayoutWithout(std::initializer_list<engine::Node*> hidden)
{
    if (mLayout_ == nullptr) {
        return nullptr;
    }
    const engine::Size& size = getContentSize();
    engine::RenderTexture* picture =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (picture == nullptr) {
        return nullptr;
    }
    picture->setPosition(size.width / 2.0f, size.height / 2.0f);
    // Each keeps the visibility it had: a button hidden during a drag stays hidden.
    std::vector<std::pair<engine::Node*, bool>> shown;
    for (engine::Node* node : hidden) {
        if (node != nullptr) {
            shown.emplace_back(node, node->isVisible());
            node->setVisible(false);
        }
    }
    picture->begin();
    picture->visitNode(*mLayout_);
    picture->end();
    for (auto& [node, visible] : shown) {
        node->setVisible(visible);
    }
    return picture;
}

void WindowBase::setReturnAndMenuListShown(bool shown)
{
    setVisibleIfAny(btnReturn_, shown);
    if (shell().setMenuListShown) {
        shell().setMenuListShown(shown);
    }
}

engine::ui::Widget* WindowBase::seekWidget(const char* name) const
{
    return mLayout_ != nullptr ? engine::ui::Helper::seekWidgetByName(mLayout_, name) : nullptr;
}

void WindowBase::stretchToScreen(engine::Node* node)
{
    if (node == nullptr) {
        return;
    }
    node->setScale(DZ_SCALE_W, DZ_SCALE_H);
    node->setPosition(node->getPositionX() * DZ_SCALE_W, node->getPositionY() * DZ_SCALE_H);
}

void WindowBase::scaleHeightToScreen(engine::Node* node)
{
    if (node != nullptr) {
        node->setPositionY(node->getPositionY() * DZ_SCALE_H);
    }
}
