#include "game/shell/MainWindow.h"

#include "engine/core/core.h"
#include "engine/events/events.h"
#include "engine/particles/particles.h"
#include "engine/platform/platform.h"
#include "game/data/WindowsPathTbl.h"
#include "game/minigames/MiniGame.h"
#include "game/platform/QorJni.h"
#include "game/platform/SoundManage.h"
#include "game/shell/AlbumWindow.h"
#include "game/shell/ButtonTouch.h"
#include "game/shell/SceneManager.h"
#include "game/util/DesignMetrics.h"

#include <cmath>

namespace {

constexpr const char* LOG_TAG = "MainWindow";
// The spin plays once on entry, the waiting animation loops until a tap, and the press plays once;
// its name is what the complete listener looks for.
constexpr const char* START_SPIN_ANIMATION = "animation";
constexpr const char* START_PRESS_ANIMATION = "animation2";
constexpr const char* START_WAIT_ANIMATION = "animation3";
constexpr const char* LOGO_ENTRANCE_ANIMATION = "animation01";
constexpr const char* LOGO_IDLE_ANIMATION = "animation02";
constexpr const char* LOGO_END_ANIMATION = "chuxian";
constexpr const char* ICON_SCHEDULE_KEY = "updateicon";
// Start button and logo positions are design units: x is used as it stands, y is multiplied by
// DZ_SCALE_H when applied.
constexpr float START_X = 320.0f;
constexpr float START_Y = 360.0f;
constexpr float LOGO_X = 320.0f;
constexpr float LOGO_Y = 780.0f;
// Measured in the logo's own space, because the shower becomes a child of the logo.
constexpr float LOGO_END_PARTICLES_Y = 420.0f;
constexpr float MINI_GAME_PULSE_LOW = 1.0f;
constexpr float MINI_GAME_PULSE_HIGH = 1.2f;
constexpr float MINI_GAME_PULSE_TIME = 1.5f;

// Which bone each of the logo's sparkle events bursts at.
struct LogoSparkle {
    const char* event;
    const char* bone;
};
// Names are compared whole, so "effect_sijian" does not also catch "effect_sijian_1", and the
// order of the rows does not matter.
constexpr LogoSparkle LOGO_SPARKLES[] = {
    {"effect_sijian", "bone3"},
    {"effect_sijian_1", "bone2"},
    {"effect_sijian01", "bone6"},
    {"effect_star", "bone"},
};

// Lets callers pass a widget the layout may lack without checking it first.
void setVisibleIfAny(engine::Node* node, bool visible)
{
    if (node != nullptr) {
        node->setVisible(visible);
    }
}

// Multiplies the current y, so call it once per node: at a factor of 1.2, y 100 becomes 120, and a
// second call would make it 144.
void scaleYByScreen(engine::Node* node)
{
    if (node != nullptr) {
        node->setPositionY(node->getPositionY() * DZ_SCALE_H);
    }
}

} // namespace

// Pairs with the clear in the destructor; both must name the same window index.
MainWindow::MainWindow()
{
    WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_MAIN);
}

MainWindow::~MainWindow()
{
    WindowsPathTbl::getInstance()->clearImgByWindowIndex(EWINDOW_MAIN);
    QorJni::getInstance()->hideOptAD();
}

// Order matters: initUI() supplies the root that the later steps attach to, and addSkStart() sets
// started_ before the touch listener exists.
bool MainWindow::init()
{
    if (!WindowBase::init()) {
        return false;
    }
    initUI();
    addSkStart();
    addAniLogo();
    addTouchListenerWithSelf();
    // Coming back from the gate the title keeps the music that plays already.
    if (SceneManager::getInstance()->getComeFormScene() != SCENE_MANAGER_SHOW_GATE) {
        SoundManage* sound = SoundManage::getInstance();
        // playMusic() does nothing while a track is playing, so the old one has to stop before the
        // title's can start.
        sound->stopMusic();
        sound->playMusic(RES_SOUND_ID_MUSIC_MIAN);
    }
    QorJni::getInstance()->showOnLoadAd();
    return true;
}

// The cast gives both branches of the conditional one type, engine::Node*.
engine::Node* MainWindow::getRootOrSelf()
{
    engine::ui::Widget* root = getMLayout();
    return root != nullptr ? static_cast<engine::Node*>(root) : this;
}

// ----- widgets -----

engine::ui::Widget* MainWindow::wireRootButton(const char* name,
                                               void (MainWindow::*handler)(engine::Ref*, engine::ui::TouchEventType))
{
    engine::ui::Widget* root = getMLayout();
    // A missing root, a missing child and a child that is not a widget all end as null, which
    // callers accept.
    auto* button = root != nullptr ? dynamic_cast<engine::ui::Widget*>(root->getChildByName(name)) : nullptr;
    if (button == nullptr) {
        return nullptr;
    }
    // The lambda turns a member function pointer into the callback the widget expects. It holds a
    // plain this, so the button must not deliver touches after the window is gone.
    button->addTouchEventListener(
        [this, handler](engine::Ref* sender, engine::ui::TouchEventType type) { (this->*handler)(sender, type); });
    return button;
}

int MainWindow::heartTileAt(const engine::Vec2& backgroundPoint)
{
    for (int tile = 0; tile < HEART_TILE_COUNT; ++tile) {
        const engine::Rect rect{HEART_TILE_FIRST_X + tile * HEART_TILE_STEP, HEART_TILE_BOTTOM, HEART_TILE_WIDTH,
                                HEART_TILE_HEIGHT};
        if (rect.containsPoint(backgroundPoint)) {
            return tile;
        }
    }
    return -1;
}

void MainWindow::listenToHeartTiles(engine::Node* background)
{
    // On the background, so every button above it takes its touches first.
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this, background](engine::Touch* touch, engine::Event*) {
        const int tile = heartTileAt(background->convertToNodeSpace(touch->getLocation()));
        if (tile < 0) {
            return false;
        }
        playHeartTile(background, tile);
        return true;
    };
    getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, background);
}

void MainWindow::playHeartTile(engine::Node* background, int tile)
{
    SoundManage::getInstance()->playSound(RES_SOUND_ID_EFFECT_HEARTNOTE);
    const std::string name = HEART_SPARKLE_NAME + std::to_string(tile);
    background->removeChildByName(name);
    if (engine::particles::ParticleSystem* sparkle = engine::particles::ParticleSystem::create(HEART_PARTICLES)) {
        sparkle->setName(name);
        sparkle->setAutoRemoveOnFinish(true);
        sparkle->setPosition(engine::Vec2{HEART_TILE_FIRST_X + tile * HEART_TILE_STEP + HEART_TILE_WIDTH / 2.0f,
                                          HEART_TILE_BOTTOM + HEART_TILE_HEIGHT / 2.0f});
        // The background is stretched to the screen; the sparkle keeps its own shape.
        sparkle->setScale(1.0f / DZ_SCALE_W, 1.0f / DZ_SCALE_H);
        background->addChild(sparkle);
    }
}

void MainWindow::initUI()
{
    engine::ui::Widget* root = loadRootLayout(EWINDOW_MAIN, LOG_TAG);
    if (root != nullptr) {
        if (engine::ui::Widget* background = engine::ui::Helper::seekWidgetByName(root, "bg")) {
            stretchToScreen(background);
            listenToHeartTiles(background);
        }
    }

    btnShare_ = wireRootButton("Button_Share", &MainWindow::btnShareCallBack);
    btnRate_ = wireRootButton("Button_Rate", &MainWindow::btnRateCallBack);
    setVisibleIfAny(btnShare_, false);
    setVisibleIfAny(btnRate_, false);

    const bool soundOn = SoundManage::getInstance()->isSoundOn();
    btnSoundOn_ = wireRootButton("Button_Sound_On", &MainWindow::btnSoundOnCallBack);
    btnSoundOff_ = wireRootButton("Button_Sound_Off", &MainWindow::btnSoundOffCallBack);
    btnForParent_ = wireRootButton("Button_ForParent", &MainWindow::btnForParentCallBack);
    scaleYByScreen(btnSoundOn_);
    scaleYByScreen(btnSoundOff_);
    scaleYByScreen(btnForParent_);
    setVisibleIfAny(btnSoundOn_, soundOn);
    setVisibleIfAny(btnSoundOff_, !soundOn);

    btnIcon_ = root != nullptr ? engine::ui::Helper::seekWidgetByName(root, "Button_Icon") : nullptr;
    setVisibleIfAny(btnIcon_, false);
    scheduleOnce([this](float dt) { updateicon(dt); }, ICON_DELAY, ICON_SCHEDULE_KEY);

    btnMiniGame_ = engine::ui::Button::create(MINI_GAME_PICTURE);
    btnMiniGame_->setName("Button_MiniGame");
    btnMiniGame_->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { btnMiniGameCallBack(sender, type); });
    const engine::Vec2 anchor = btnRate_ != nullptr ? btnRate_->getPosition() : engine::Vec2{};
    btnMiniGame_->setPosition(anchor.x, anchor.y + MINI_GAME_ABOVE_RATE);
    getRootOrSelf()->addChild(btnMiniGame_, MINI_GAME_Z_ORDER);
    engine::ui::Button* miniGame = btnMiniGame_;
    NodeElasticAppear(
        miniGame,
        [this, miniGame] {
            PulseNode(miniGame, MINI_GAME_PULSE_LOW, MINI_GAME_PULSE_HIGH, MINI_GAME_PULSE_TIME, true, true);
        },
        0.0f);
    addAlbumButton();

    QorJni::getInstance()->showBannerAD();
}

void MainWindow::addAlbumButton()
{
    // A picture of a framed cake on the wall between the left shelf and the cake stand (which
    // follow the screen's height): the child's cakes, no words needed.
    btnAlbum_ = engine::ui::Button::create(AlbumWindow::BUTTON_PICTURE);
    btnAlbum_->setName("Button_Album");
    btnAlbum_->setPosition(ALBUM_X, ALBUM_Y * DZ_SCALE_H);
    btnAlbum_->addTouchEventListener([](engine::Ref*, engine::ui::TouchEventType type) {
        if (ButtonTouch::clicked(type)) {
            AlbumWindow::open(AlbumWindow::Mode::CHILD);
        }
    });
    getRootOrSelf()->addChild(btnAlbum_, MINI_GAME_Z_ORDER);
}

void MainWindow::updateicon(float)
{
    QorJni* jni = QorJni::getInstance();
    if (btnIcon_ == nullptr || !jni->CanShowOptAD()) {
        return;
    }
    // Position and size go over as whole numbers with the fraction cut off, so a width of 99.9 is
    // sent as 99. The position is the one relative to the icon's parent; no conversion to screen
    // space happens here.
    const engine::Size& size = btnIcon_->getContentSize();
    jni->showOptAD(static_cast<int>(btnIcon_->getPositionX()), static_cast<int>(btnIcon_->getPositionY()),
                   static_cast<int>(size.width), static_cast<int>(size.height));
}

// ----- the start button -----

void MainWindow::addSkStart()
{
    skStart_ = engine::skeleton::SkeletonAnimation::createWithFile(START_JSON, START_ATLAS, 1.0f);
    skStart_->setAnimation(0, START_SPIN_ANIMATION, false);
    skStart_->setPosition(START_X, START_Y * DZ_SCALE_H);
    getRootOrSelf()->addChild(skStart_, START_Z_ORDER);

    // The tap area is the button's outline as posed on the first frame; it does not follow the
    // breathing of the waiting animation.
    skStart_->update(0.0f);
    // Reads the pose that update(0) has just applied, so it has to come after that call and after
    // the first setAnimation().
    startBounds_.update(skStart_->getSkeleton());
    const engine::skeleton::Attachment* box = skStart_->getAttachment(START_BOX, START_BOX);
    const engine::skeleton::Polygon* polygon = box != nullptr ? startBounds_.getPolygon(box) : nullptr;
    if (polygon != nullptr) {
        // Copied into a member, so the tap test later uses this fixed outline and not whatever
        // startBounds_ holds by then.
        startPolygon_ = *polygon;
    } else {
        engine::platform::warnf(LOG_TAG, "start button has no tap area \"%s\"", START_BOX);
    }

    // Locks out taps until onStartSpunIn() runs at the end of the sequence.
    started_ = true;
    skStart_->setScale(SPIN_IN_START_SCALE);
    // Scale and turn run together for one second: the size goes from 0.2 to 1 while the button
    // makes 1080 degrees, three whole turns, so it lands upright. The callback follows in the same
    // sequence and therefore cannot fire early.
    skStart_->runAction(engine::Sequence::create({
        engine::Spawn::create(
            {engine::ScaleTo::create(SPIN_IN_TIME, 1.0f), engine::RotateBy::create(SPIN_IN_TIME, SPIN_IN_TURN)}),
        engine::CallFunc::create([this] { onStartSpunIn(); }),
    }));

    // The listener covers every animation on this skeleton, the looping wait included, so both
    // track and name are checked before leaving. Music stops first, because the next scene's
    // playMusic() would be ignored while the title track runs.
    skStart_->setCompleteListener([](int trackIndex, const std::string& name) {
        if (trackIndex == 0 && name == START_PRESS_ANIMATION) {
            SoundManage::getInstance()->stopMusic();
            SceneManager::getInstance()->showNextScene();
        }
    });
}

// The one place that unlocks the button. Returning to the setup pose first drops whatever the spin
// animation left on bones and slots, so that the waiting loop starts from a clean pose.
void MainWindow::onStartSpunIn()
{
    started_ = false;
    skStart_->setToSetupPose();
    skStart_->setAnimation(0, START_WAIT_ANIMATION, true);
}

void MainWindow::addTouchListenerWithSelf()
{
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Touches are watched, not consumed, so other listeners can still receive them.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, getRootOrSelf());
}

// Refusing the touch here means its end is not delivered either, so a finger put down during the
// spin-in does nothing when lifted after it.
bool MainWindow::onTouchBegan(engine::Touch*, engine::Event*)
{
    return !started_;
}

// The hit test is made where the finger lifts; where it went down is not checked.
void MainWindow::onTouchEnded(engine::Touch* touch, engine::Event*)
{
    // A second finger can end after the first one's tap already started the press.
    if (started_ || skStart_ == nullptr) {
        return;
    }
    // Brings the point into the animation's own space, the one startPolygon_ was measured in, so
    // position and scale need no separate handling.
    const engine::Vec2 point = skStart_->convertToNodeSpace(touch->getLocation());
    if (!startPolygon_.containsPoint(point)) {
        return;
    }
    SoundManage::getInstance()->playSound(RES_SOUND_ID_GAME_START_BTN);
    engine::Node* parent = getRootOrSelf();
    // The tag keeps at most one start burst under the parent.
    if (parent->getChildByTag(START_PARTICLES_TAG) != nullptr) {
        parent->removeChildByTag(START_PARTICLES_TAG);
    }
    engine::particles::ParticleSystem* burst = engine::particles::ParticleSystem::create(START_PARTICLES);
    burst->setPosition(skStart_->getPosition());
    parent->addChild(burst, START_PARTICLES_Z_ORDER, START_PARTICLES_TAG);
    // Replaces the endless waiting loop on track 0; when it completes, the listener set in
    // addSkStart() changes the scene.
    skStart_->setAnimation(0, START_PRESS_ANIMATION, false);
    // Nothing sets this back after a tap, so one window asks for the next scene from its start
    // button once.
    started_ = true;
}

// ----- the logo -----

void MainWindow::addAniLogo()
{
    aniLogo_ = engine::skeleton::SkeletonAnimation::createWithFile(LOGO_JSON, LOGO_ATLAS, 1.0f);
    aniLogo_->setAnimation(0, LOGO_ENTRANCE_ANIMATION, false);
    // Queued behind the entrance on the same track: the idle loop takes over when the entrance is
    // done.
    aniLogo_->addAnimation(0, LOGO_IDLE_ANIMATION, true);
    aniLogo_->setPosition(LOGO_X, LOGO_Y * DZ_SCALE_H);
    getRootOrSelf()->addChild(aniLogo_, LOGO_Z_ORDER);
    SoundManage::getInstance()->playSound(RES_SOUND_ID_EFFECT_LOGO);

    aniLogo_->setEventListener(
        [this](int, const std::string&, const engine::skeleton::Event& event) { onLogoEvent(event); });
    aniLogo_->setCompleteListener([this](int trackIndex, const std::string& name) {
        // The entrance and each idle round report here too; only the named end animation brings
        // the particle shower.
        if (trackIndex != 0 || name != LOGO_END_ANIMATION) {
            return;
        }
        engine::particles::ParticleSystem* shower = engine::particles::ParticleSystem::create(LOGO_END_PARTICLES);
        shower->setPosition(0.0f, LOGO_END_PARTICLES_Y);
        aniLogo_->addChild(shower);
    });
}

// The event says when and, in its string value, which particle file to load; the table says where.
// Events that are not in the table are ignored, and the first match ends the search.
void MainWindow::onLogoEvent(const engine::skeleton::Event& event)
{
    for (const LogoSparkle& sparkle : LOGO_SPARKLES) {
        if (event.name != sparkle.event) {
            continue;
        }
        engine::skeleton::Bone* bone = aniLogo_->findBone(sparkle.bone);
        if (bone == nullptr) {
            return;
        }
        engine::particles::ParticleSystem* particles = engine::particles::ParticleSystem::create(event.stringValue);
        // A bone's world coordinates are relative to its skeleton, which fits because the burst is
        // added to the logo node.
        particles->setPosition(bone->getWorldX(), bone->getWorldY());
        // The idle loop bursts again every few seconds: spent bursts must not pile up on the logo.
        particles->setAutoRemoveOnFinish(true);
        aniLogo_->addChild(particles);
        return;
    }
}

// ----- buttons -----

void MainWindow::btnShareCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TouchEventType::ENDED) {
        QorJni::getInstance()->share();
    }
}

void MainWindow::btnRateCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TouchEventType::ENDED) {
        QorJni::getInstance()->comment();
    }
}

void MainWindow::btnSoundOnCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (ButtonTouch::clicked(type)) {
        switchSound(false);
    }
}

void MainWindow::btnSoundOffCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (ButtonTouch::clicked(type)) {
        switchSound(true);
    }
}

// The argument is the new state, and the buttons show the state rather than the action: tapping
// the "on" button passes false and brings up the "off" button.
void MainWindow::switchSound(bool on)
{
    setVisibleIfAny(btnSoundOn_, on);
    setVisibleIfAny(btnSoundOff_, !on);
    SoundManage::getInstance()->setSoundOn(on);
}

void MainWindow::btnForParentCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (ButtonTouch::clicked(type)) {
        QorJni::getInstance()->showParentsMail();
    }
}

void MainWindow::btnMiniGameCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (ButtonTouch::clicked(type)) {
        QorJni::getInstance()->hideOptAD();
        pushMiniGameScene();
    }
}

void MainWindow::pushMiniGameScene()
{
    MiniGame::openMiniGameArea();
}

// ----- keys and pictures -----

void MainWindow::onKeyReleased(engine::KeyCode key, engine::Event*)
{
    // Other keys are ignored; the back key acts only while isShowBtn() is true and is otherwise
    // just logged.
    if (key != engine::KeyCode::BACK) {
        return;
    }
    engine::platform::logf(LOG_TAG, "MainWindow::onKeyReleased %d", isShowBtn() ? 1 : 0);
    if (isShowBtn()) {
        QorJni::getInstance()->ExitAD();
    }
}

engine::RenderTexture* MainWindow::getPictureRender()
{
    engine::ui::Widget* root = getMLayout();
    if (root == nullptr) {
        return nullptr;
    }
    // Float sizes are rounded to the nearest pixel, so 639.6 gives 640 where a plain cast would
    // give 639.
    const engine::Size size = getContentSize();
    engine::RenderTexture* picture = engine::RenderTexture::create(static_cast<int>(std::lround(size.width)),
                                                                   static_cast<int>(std::lround(size.height)));
    if (picture == nullptr) {
        return nullptr;
    }
    // Half the size centres the picture on the window: 640 by 960 gives (320, 480).
    picture->setPosition(size.width / 2.0f, size.height / 2.0f);
    picture->begin();
    // Draws the root with its children; a node attached to the window itself is not in the
    // picture. The visit must stay between begin() and end(), which direct drawing into the
    // texture.
    picture->visitNode(*root);
    picture->end();
    return picture;
}
