#include "game/cooking/GateWindow.h"

#include "engine/particles/particles.h"
#include "engine/platform/platform.h"
#include "game/cooking/CoolAir.h"
#include "game/cooking/MoveLoadingBar.h"
#include "game/cooking/SkMaterialBase.h"
#include "game/cooking/SkMaterialManager.h"
#include "game/data/WindowsPathTbl.h"
#include "game/decoration/SkHand.h"
#include "game/platform/QorJni.h"
#include "game/platform/SoundManage.h"
#include "game/shell/ButtonTouch.h"
#include "game/shell/SceneManager.h"
#include "game/shell/WindowsManager.h"
#include "game/util/DesignMetrics.h"

#include <algorithm>

namespace {

constexpr const char* LOG_TAG = "GateWindow";
constexpr const char* HAND_MATERIAL_MARKER = "Image_Hand_Material";
constexpr const char* HAND_SHADOW_MARKER = "Image_Hand_Shadow";
// The hand's first lesson taps the door handle, this far from the ingredient marker.
const engine::Vec2 HAND_DOOR_OFFSET{140.0f, -50.0f};
// The hand's drag lesson repeats until the hand is stopped.
constexpr int HAND_PRESS_FOREVER = -2;
// Where the cold air and the snow come out of the store, before the screen factors.
const engine::Vec2 COOL_AIR_AT{320.0f, 721.0f};
constexpr int COOL_AIR_Z_ORDER = 10;
const engine::Vec2 SNOW_AT{320.0f, 668.0f};
// On iOS the ingredients stand this much higher.
constexpr float IOS_RAISE = 20.0f;
// Taken off both scale factors of a home, so an ingredient whose home has scale 1.0 stands at 0.9.
constexpr float PLACEHOLDER_SCALE_LESS = 0.1f;
// The inclusive range of placeholder tags that count as ingredients; initSkMaterial logs and skips
// a tag outside it, such as 0 or 11.
constexpr int FIRST_KIND = 1;
constexpr int LAST_KIND = 10;

void log(const char* step)
{
    engine::platform::logf(LOG_TAG, "GateWindow::init %s", step);
}

} // namespace

GateWindow::GateWindow()
{
    WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_GATE);
}

GateWindow::~GateWindow()
{
    WindowsPathTbl::getInstance()->clearImgByWindowIndex(EWINDOW_GATE);
}

// The order matters: initUI loads the root that the later steps attach to, and initSkHand creates
// hand_, which the touch handlers use, before the listener is added.
bool GateWindow::init()
{
    if (!WindowBase::init()) {
        return false;
    }
    log("1");
    initUI();
    log("2");
    initSkMaterial();
    log("3");
    initLengqiAni();
    log("4");
    initSkHand();
    log("5");
    addTouchListenerWithSelf();
    log("6");
    initLoadingBar();
    log("7");
    initSkAni();
    log("8");
    SoundManage* sound = SoundManage::getInstance();
    sound->stopMusic();
    sound->playMusic(RES_SOUND_ID_MUSIC_PLAY);
    log("9");
    return true;
}

// Gives the origin when the layout lacks the marker, so callers need no null test of their own.
engine::Vec2 GateWindow::markerPosition(const char* name) const
{
    engine::ui::Widget* marker = seekWidget(name);
    return marker != nullptr ? marker->getPosition() : engine::Vec2{};
}

// Finds the widgets by name and keeps them in members that stay null when the layout lacks them,
// which is why later uses test for null.
void GateWindow::initUI()
{
    if (engine::ui::Widget* root = loadRootLayout(EWINDOW_GATE, LOG_TAG)) {
        stretchToScreen(root->getChildByName("bg"));
    }
    using namespace std::placeholders;
    if ((openDoor_ = seekWidget("Image_Gate_Open")) != nullptr) {
        stretchToScreen(openDoor_);
        openDoor_->setVisible(false);
    }
    if ((closedDoor_ = seekWidget("Image_Gate_Close")) != nullptr) {
        stretchToScreen(closedDoor_);
        closedDoor_->setTouchEnabled(true);
        closedDoor_->addTouchEventListener(std::bind(&GateWindow::imgGateRightCallBack, this, _1, _2));
        closedDoor_->setVisible(true);
    }
    // Return and Next keep their distance from the top: on a tall screen the menu overlay's
    // buttons would otherwise lie over them.
    if ((btnReturn_ = seekWidget("Button_Return")) != nullptr) {
        btnReturn_->addTouchEventListener(std::bind(&GateWindow::btnReturnCallBack, this, _1, _2));
        scaleHeightToScreen(btnReturn_);
    }
    if ((btnNext_ = seekWidget("Button_Next")) != nullptr) {
        btnNext_->addTouchEventListener(std::bind(&GateWindow::btnNextCallBack, this, _1, _2));
        scaleHeightToScreen(btnNext_);
        btnNext_->setVisible(false);
    }
    if ((panelAd_ = seekWidget("Panel_bg")) != nullptr) {
        panelAd_->setVisible(false);
    }
    if ((btnOK_ = seekWidget("Button_OK")) != nullptr) {
        btnOK_->addTouchEventListener(std::bind(&WindowBase::btnOKCallBack, this, _1, _2));
        btnOK_->setVisible(false);
        btnOK_->setTouchEnabled(true);
    }
    if (engine::ui::Widget* shadows = seekWidget("Panel_Material_Shadow")) {
        // Gathers the places in layout order; a child that is not a widget fails the cast and is
        // left out.
        for (engine::Node* child : shadows->getChildren()) {
            if (auto* target = dynamic_cast<engine::ui::Widget*>(child)) {
                targets_.push_back(target);
            }
        }
    }
    QorJni::getInstance()->showBannerAD();
    showPlayPopAD();
}

// Puts an ingredient at each valid placeholder, which supplies its position, scale, name and tag.
// The heights are stretched in a first pass, because the world positions read in the second pass
// depend on them. Without the root or the panel no ingredient is placed.
void GateWindow::initSkMaterial()
{
    engine::ui::Widget* root = getMLayout();
    engine::ui::Widget* panel = seekWidget("Panel_Material");
    if (root == nullptr || panel == nullptr) {
        return;
    }
    scaleHeightToScreen(panel);
    // The homes stand on the store's shelves, which stretch with the screen.
    for (engine::Node* placeholder : panel->getChildren()) {
        scaleHeightToScreen(placeholder);
    }
    const float raise = QorJni::getInstance()->isIOS() ? IOS_RAISE : 0.0f;
    // Copied: the loop adds to the root layout, which may hold the panel.
    const std::vector<engine::Node*> placeholders = panel->getChildren();
    for (engine::Node* placeholder : placeholders) {
        const int kind = placeholder->getTag();
        if (kind < FIRST_KIND || kind > LAST_KIND) {
            engine::platform::logf(LOG_TAG, "placeholder tagged %d is no ingredient", kind);
            continue;
        }
        SkMaterialBase* material = SkMaterialManager::getInstance()->getMaterial(kind);
        // A node can have one parent, so a material already attached is left where it is. If two
        // placeholders share a tag and get the same material, the first keeps it.
        if (material == nullptr || material->getParent() != nullptr) {
            continue;
        }
        root->addChild(material);
        const engine::Vec2 home = placeholder->convertToWorldSpaceAR(engine::Vec2{}) + engine::Vec2{0.0f, raise};
        material->setPosition(home);
        // The home is recorded as well as applied, for the glide back after a drag that misses.
        material->setInitPos(home);
        // checkSkCollision compares this tag with the tags of the places.
        material->setTag(kind);
        // Named like its home, so that a script or a designer finds it by name.
        material->setName(placeholder->getName());
        material->setScale(placeholder->getScaleX() - PLACEHOLDER_SCALE_LESS,
                           placeholder->getScaleY() - PLACEHOLDER_SCALE_LESS);
    }
    panel->setVisible(false);
}

void GateWindow::initLengqiAni()
{
    // The cold air waits behind the door and streams out when it opens.
    engine::ui::Widget* root = getMLayout();
    CoolAir* air = CoolAir::create();
    if (root == nullptr || air == nullptr) {
        return;
    }
    air->setPosition(COOL_AIR_AT.x * DZ_SCALE_W, COOL_AIR_AT.y * DZ_SCALE_H);
    root->addChild(air, COOL_AIR_Z_ORDER);
    coolAir_ = air;
}

// The hand starts at the marker plus the door offset: a marker at (200, 400) puts it at (340,
// 350). The marker's height is scaled first, because its position is read afterwards. The tap
// lesson starts from the fade-in's callback, so it doesn't run on a hand still fading.
void GateWindow::initSkHand()
{
    hand_ = SkHand::create();
    engine::Node* parent = getMLayout() != nullptr ? static_cast<engine::Node*>(getMLayout()) : this;
    parent->addChild(hand_, PARTS_Z_ORDER);
    if (engine::ui::Widget* marker = seekWidget(HAND_MATERIAL_MARKER)) {
        scaleHeightToScreen(marker);
        marker->setVisible(false);
    }
    if (engine::ui::Widget* marker = seekWidget(HAND_SHADOW_MARKER)) {
        marker->setVisible(false);
    }
    hand_->setPosition(markerPosition(HAND_MATERIAL_MARKER) + HAND_DOOR_OFFSET);
    hand_->setVisible(false);
    hand_->playFadeIn(1.0f, 1.0f,
                      engine::CallFunc::create([this] { hand_->playReminderClickAni(hand_->getPosition()); }));
}

void GateWindow::addTouchListenerWithSelf()
{
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    // With swallowing on, a touch that onTouchBegan accepts is kept from the listeners after this
    // one; a refused touch passes on.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) { onTouchCancelled(touch, event); };
    getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
}

// Puts the bar where the layout's own progress bar stands and hides both; openDoor shows the new
// one. The end listener set here is the way to onLoadingBarEnd, and so to the window's closing
// animation.
void GateWindow::initLoadingBar()
{
    engine::ui::Widget* marker = seekWidget("ProgressBar_Back");
    engine::ui::Widget* root = getMLayout();
    if (marker == nullptr || root == nullptr) {
        return;
    }
    marker->setVisible(false);
    loadingBar_ = MoveLoadingBar::create("ui_gate_jindutiao_3.png", "ui_gate_jindutiao_1.png",
                                         "ui_gate_jindutiao_4.png", "ui_gate_jindutiao_2.png");
    if (loadingBar_ == nullptr) {
        return;
    }
    loadingBar_->setPosition(marker->getPosition());
    loadingBar_->setVisible(false);
    loadingBar_->setEndListener([this] { onLoadingBarEnd(); });
    root->addChild(loadingBar_, PARTS_Z_ORDER);
}

// The count decides whether the bar's end is the window's end: with four placed nothing happens,
// with five the animation plays. The flag keeps a further call from playing it again.
void GateWindow::onLoadingBarEnd()
{
    if (placed_ < PLACES_TO_FILL || wellDonePlayed_) {
        return;
    }
    wellDonePlayed_ = true;
    playWellDonwAni();
}

void GateWindow::imgGateRightCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (ButtonTouch::isBegan(type)) {
        SoundManage::getInstance()->playSound(RES_SOUND_ID_EFFECT_OPENFRIDGE);
    } else if (ButtonTouch::isEnded(type) && !doorOpen_) {
        openDoor();
    }
}

void GateWindow::openDoor()
{
    doorOpen_ = true;
    // The tap lesson is ended before the drag lesson starts, as both use the same hand.
    hand_->setReminderClickCompleteAndStopAni(true);
    playReminderMoveMaterial();
    if (openDoor_ != nullptr) {
        openDoor_->setVisible(true);
    }
    if (closedDoor_ != nullptr) {
        closedDoor_->setVisible(false);
    }
    if (engine::ui::Widget* root = getMLayout()) {
        // Removing by tag first keeps a single snowfall under the root.
        root->removeChildByTag(SNOW_TAG);
        if (engine::particles::ParticleSystem* snow = engine::particles::ParticleSystem::create(SNOW_FILE)) {
            snow->setPosition(SNOW_AT.x * DZ_SCALE_W, SNOW_AT.y * DZ_SCALE_H);
            root->addChild(snow, PARTS_Z_ORDER, SNOW_TAG);
        }
    }
    if (loadingBar_ != nullptr) {
        loadingBar_->setVisible(true);
    }
    if (coolAir_ != nullptr) {
        coolAir_->showCoolAir();
    }
}

void GateWindow::playReminderMoveMaterial()
{
    hand_->playReminderMoveAniFromBeginToEnd(markerPosition(HAND_MATERIAL_MARKER), markerPosition(HAND_SHADOW_MARKER),
                                             HAND_PRESS_FOREVER, 0.0f);
}

// Returning true claims the touch and begins a drag. A placed ingredient can't be taken again,
// because its state is no longer idle.
bool GateWindow::onTouchBegan(engine::Touch* touch, engine::Event*)
{
    // Behind the closed door nothing can be taken.
    if (busy_ || heldMaterial_ != nullptr || !doorOpen_) {
        return false;
    }
    SkMaterialBase* material = SkMaterialManager::getInstance()->checkTouchSkMaterial(touch->getLocation());
    if (material == nullptr || material->getSkMaterialState() != ESKMATERIAL_STATE_IDLE) {
        return false;
    }
    heldMaterial_ = material;
    material->setSkMaterialState(ESKMATERIAL_STATE_HELD);
    // While held, an ingredient draws above the placed ones (5 against 1) but below the bar (10).
    material->setLocalZOrder(HELD_Z_ORDER);
    material->playAniByAniIndex(ESKMATERIAL_ANI_EFFECT_TAKE_UP, false);
    hand_->stopReminderAniAndHide();
    hideMenu();
    return true;
}

void GateWindow::onTouchMoved(engine::Touch* touch, engine::Event*)
{
    if (busy_ || heldMaterial_ == nullptr) {
        return;
    }
    // Adding the finger's movement keeps the ingredient's offset from the finger. Landing is
    // tested at every move, so it needs no release.
    heldMaterial_->setPosition(heldMaterial_->getPosition() + touch->getDelta());
    checkSkCollision();
}

void GateWindow::checkSkCollision()
{
    SkMaterialBase* material = heldMaterial_;
    if (material == nullptr || material->getAni() == nullptr) {
        return;
    }
    for (engine::ui::Widget* target : targets_) {
        if (target->getTag() != material->getTag()) {
            continue;
        }
        // Place and animation sit in different branches of the node tree, so the place's anchor
        // point goes through world coordinates into the animation's space.
        const engine::Vec2 centre =
            material->getAni()->convertToNodeSpace(target->convertToWorldSpaceAR(engine::Vec2{}));
        if (material->checkIntersectsRectSkAni(centre, target->getContentSize())) {
            landOnTarget(material, target);
            // landOnTarget has erased an element of targets_, which invalidates this loop's
            // iterators, so the loop must not go on.
            return;
        }
    }
}

// Takes the ingredient over from the finger: it glides onto the place while busy_ turns touches
// away, and the callback releases it and brings the menu back. The place is hidden and leaves
// targets_ at once, so it can't be filled twice.
void GateWindow::landOnTarget(SkMaterialBase* material, engine::ui::Widget* target)
{
    material->setSkMaterialState(ESKMATERIAL_STATE_MOVING);
    const engine::Vec2 spot = material->getParent()->convertToNodeSpace(target->convertToWorldSpaceAR(engine::Vec2{}));
    material->moveToPosAndPutDownWithEffect(spot, engine::CallFunc::create([this, material] {
                                                busy_ = false;
                                                material->setLocalZOrder(PLACED_Z_ORDER);
                                                material->setSkMaterialState(ESKMATERIAL_STATE_PLACED);
                                                heldMaterial_ = nullptr;
                                                showMenu();
                                                hand_->setReminderMoveCompleteAndStopAni(true);
                                            }));
    target->setVisible(false);
    busy_ = true;
    // A layout with more places than ingredients to fill still ends at 100 %.
    const int before = placed_++;
    if (loadingBar_ != nullptr && before < PLACES_TO_FILL) {
        // With two placed before this one, 20 * 2 + 20 moves the bar to 60 percent; the fifth,
        // with four before it, gives 100.
        loadingBar_->moveLoadingToPercent(PERCENT_PER_PLACE * before + PERCENT_PER_PLACE);
    }
    SoundManage::getInstance()->playSound(RES_SOUND_ID_EFFECT_PROGRESSBARGROW);
    targets_.erase(std::find(targets_.begin(), targets_.end(), target));
}

// Sends home an ingredient that met no place. After a landing busy_ makes this return, so the
// release can't start a second glide against the first.
void GateWindow::onTouchEnded(engine::Touch*, engine::Event*)
{
    if (busy_ || heldMaterial_ == nullptr) {
        return;
    }
    busy_ = true;
    SkMaterialBase* material = heldMaterial_;
    material->moveToInitPos(engine::CallFunc::create([this, material] {
        busy_ = false;
        material->setLocalZOrder(PLACED_Z_ORDER);
        heldMaterial_ = nullptr;
        // Taking the ingredient stopped the hand, so the drag lesson is started again.
        playReminderMoveMaterial();
        showMenu();
    }));
}

void GateWindow::onTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    // A cancelled drag ends as a release would; otherwise the ingredient would stay held and
    // every later touch be refused.
    onTouchEnded(touch, event);
}

void GateWindow::btnReturnCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (ButtonTouch::clicked(type)) {
        QorJni::getInstance()->HideNativeAd();
        SceneManager::getInstance()->goBackTo(SCENE_MANAGER_SHOW_MAIN);
    }
}

void GateWindow::btnNextCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (ButtonTouch::clicked(type)) {
        QorJni::getInstance()->HideNativeAd();
        SceneManager::getInstance()->showNextScene();
    }
}

void GateWindow::onKeyReleased(engine::KeyCode key, engine::Event*)
{
    if (key != engine::KeyCode::BACK || !isShowBtn_ || btnReturn_ == nullptr || !btnReturn_->isVisible()) {
        return;
    }
    QorJni::getInstance()->HideNativeAd();
    isShowBtn_ = false;
    btnReturn_->setTouchEnabled(false);
    SceneManager::getInstance()->goBackTo(SCENE_MANAGER_SHOW_MAIN);
}

void GateWindow::hideMenu()
{
    setReturnAndMenuListShown(false);
}

void GateWindow::showMenu()
{
    setReturnAndMenuListShown(true);
}

engine::RenderTexture* GateWindow::getPictureRender()
{
    return renderRootLayoutWithout({btnReturn_});
}
