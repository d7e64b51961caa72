#include "game/cooking/SelectMaterial.h"

#include "engine/particles/particles.h"
#include "engine/platform/platform.h"
#include "game/cooking/SkMaterialManager.h"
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

constexpr const char* LOG_TAG = "SelectMaterial";
constexpr const char* HAND_BEGIN_MARKER = "Image_Hand_1";
constexpr const char* HAND_END_MARKER = "Image_Hand_2";
// The hand's drag lesson repeats until the hand is stopped.
constexpr int HAND_PRESS_FOREVER = -2;

} // namespace

// The sheet is loaded here, ahead of init, so its frames are there when the layout is built; the
// destructor releases it under the same window index.
SelectMaterial::SelectMaterial()
{
    WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_SELECT_MATERIAL);
}

SelectMaterial::~SelectMaterial()
{
    WindowsPathTbl::getInstance()->clearImgByWindowIndex(EWINDOW_SELECT_MATERIAL);
}

// The order of these calls matters. initUI loads the layout that widget() searches, the reminder
// needs both the placed ingredients and the filled order, and the hand must exist before the touch
// listener is added because onTouchBegan uses it unchecked.
bool SelectMaterial::init()
{
    if (!WindowBase::init()) {
        return false;
    }
    initUI();
    initSkMaterial();
    initSkMaterialOrder();
    remindMoveSkMaterial();
    initSkHand();
    addTouchListenerWithSelf();
    return true;
}

void SelectMaterial::initUI()
{
    if (engine::ui::Widget* root = loadRootLayout(EWINDOW_SELECT_MATERIAL, LOG_TAG)) {
        stretchToScreen(root->getChildByName("bg"));
    }
    using namespace std::placeholders;
    if ((btnReturn_ = seekWidget("Button_Return")) != nullptr) {
        btnReturn_->addTouchEventListener(std::bind(&SelectMaterial::btnReturnCallBack, this, _1, _2));
    }
    if ((btnNext_ = seekWidget("Button_Next")) != nullptr) {
        btnNext_->addTouchEventListener(std::bind(&SelectMaterial::btnNextCallBack, this, _1, _2));
        btnNext_->setVisible(false);
    }
    if (engine::ui::Widget* wellDone = seekWidget("Image_WellDone")) {
        wellDone->setPositionY(wellDone->getPositionY() * DZ_SCALE_H);
        wellDone->setVisible(false);
    }
    if (engine::ui::Widget* collision = seekWidget("Panel_Collision")) {
        collisionPos_ = collision->convertToWorldSpaceAR(engine::Vec2{});
        collisionSize_ = collision->getContentSize();
    }
    if ((fruitButton_ = seekWidget("Image_CurFruit")) != nullptr) {
        fruitButton_->addTouchEventListener(std::bind(&SelectMaterial::imgCurFruitCallBack, this, _1, _2));
        fruitButton_->setTouchEnabled(true);
        fruitButton_->setVisible(false);
    }
    QorJni::getInstance()->showBannerAD();
    showPlayPopAD();
}

void SelectMaterial::initSkMaterial()
{
    engine::ui::Widget* root = getMLayout();
    engine::ui::Widget* panel = seekWidget("Panel_Material_Panel");
    if (root == nullptr || panel == nullptr) {
        return;
    }
    panel->setPositionY(panel->getPositionY() * DZ_SCALE_H);
    // Copied: the loop adds to the root layout, which may hold the panel.
    const std::vector<engine::Node*> placeholders = panel->getChildren();
    for (engine::Node* placeholder : placeholders) {
        SkMaterialBase* material = SkMaterialManager::getInstance()->getMaterial(placeholder->getTag());
        if (material == nullptr || material->getParent() != nullptr) {
            continue;
        }
        root->addChild(material);
        const engine::Vec2 home = placeholder->convertToWorldSpaceAR(engine::Vec2{});
        material->setPosition(home);
        material->setInitPos(home);
        material->setTag(placeholder->getTag());
        material->setScale(placeholder->getScaleX(), placeholder->getScaleY());
        material->setInitZOrder(placeholder->getLocalZOrder());
        material->setLocalZOrder(placeholder->getLocalZOrder());
    }
    panel->setVisible(false);
}

void SelectMaterial::initSkMaterialOrder()
{
    // Used from the back: flour first, then sugar, yoghourt, water and egg.
    order_ = {ESKMATERIAL_EGG, ESKMATERIAL_WATER, ESKMATERIAL_YOGHOURT, ESKMATERIAL_SUGAR, ESKMATERIAL_FLOUR};
}

// The last element is the ingredient whose turn it is, so finishing one is a plain pop_back. Gives
// 0 once the order is used up.
int SelectMaterial::currentType() const
{
    return order_.empty() ? 0 : order_.back();
}

void SelectMaterial::remindMoveSkMaterial()
{
    if (order_.empty()) {
        return;
    }
    if (SkMaterialBase* material = SkMaterialManager::getInstance()->getMaterial(currentType())) {
        material->playAniByAniIndex(ESKMATERIAL_ANI_REMIND_TAKE_UP, true);
    }
}

engine::Vec2 SelectMaterial::markerPosition(const char* name) const
{
    engine::ui::Widget* marker = seekWidget(name);
    return marker != nullptr ? marker->getPosition() : engine::Vec2{};
}

void SelectMaterial::initSkHand()
{
    hand_ = SkHand::create();
    engine::Node* parent = getMLayout() != nullptr ? static_cast<engine::Node*>(getMLayout()) : this;
    parent->addChild(hand_, HAND_Z_ORDER);
    if (engine::ui::Widget* marker = seekWidget(HAND_BEGIN_MARKER)) {
        marker->setVisible(false);
    }
    hand_->setPosition(markerPosition(HAND_BEGIN_MARKER));
    hand_->setVisible(false);
    hand_->playFadeIn(1.0f, 1.0f, engine::CallFunc::create([this] { playReminderMoveMaterial(); }));
}

void SelectMaterial::playReminderMoveMaterial()
{
    hand_->playReminderMoveAniFromBeginToEnd(markerPosition(HAND_BEGIN_MARKER), markerPosition(HAND_END_MARKER),
                                             HAND_PRESS_FOREVER, 0.0f);
}

// A touch is swallowed only when onTouchBegan returns true, which it does just for picking up an
// ingredient. Other touches pass on to the listeners below and bring no move or end events here.
void SelectMaterial::addTouchListenerWithSelf()
{
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) { onTouchCancelled(touch, event); };
    getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
}

bool SelectMaterial::onTouchBegan(engine::Touch* touch, engine::Event*)
{
    SkMaterialBase* material = SkMaterialManager::getInstance()->checkTouchSkMaterial(touch->getLocation());
    if (material != nullptr && material->getTag() != currentType()) {
        RefusedTouch::answer(material, [this] { showCurrentStep(); });
        return false;
    }
    if (busy_ || material == nullptr) {
        return false;
    }
    heldMaterial_ = material;
    switch (material->getSkMaterialState()) {
    case ESKMATERIAL_STATE_IDLE:
        hideMenu();
        hand_->stopReminderAniAndHide();
        material->setSkMaterialState(ESKMATERIAL_STATE_HELD);
        material->setLocalZOrder(HELD_Z_ORDER);
        material->playAniByAniIndex(ESKMATERIAL_ANI_EFFECT_TAKE_UP, false);
        return true;
    case ESKMATERIAL_STATE_PLACED:
        hand_->setReminderClickComplete(true);
        hand_->stopReminderAniAndHide();
        // Taken at once: a second tap in the moment before the pour animation starts would
        // otherwise pour the ingredient twice and skip the next one.
        material->setSkMaterialState(ESKMATERIAL_STATE_POURING);
        material->playAniByAniIndexWithPour(engine::CallFunc::create([this, material] {
            heldMaterial_ = material;
            moveSkMaterialEnd();
        }));
        fadeInMaterialByCurType(material->getSkMaterialType());
        return false;
    default:
        return false;
    }
}

void SelectMaterial::showCurrentStep()
{
    SkMaterialBase* current = SkMaterialManager::getInstance()->findMaterial(currentType());
    if (current == nullptr) {
        return;
    }
    const engine::Vec2 bowl = collisionPos_ + engine::Vec2{collisionSize_.width / 2.0f, collisionSize_.height / 2.0f};
    switch (current->getSkMaterialState()) {
    case ESKMATERIAL_STATE_IDLE:
        hand_->showDragHint(current->getPosition(), bowl);
        break;
    case ESKMATERIAL_STATE_PLACED:
        hand_->showTapHint(current->getPosition());
        break;
    case ESKMATERIAL_STATE_POURING:
        // Nothing to do but watch this one pour to its end.
        hand_->showPointHint(current->getPosition());
        break;
    default:
        break;
    }
}

void SelectMaterial::onTouchMoved(engine::Touch* touch, engine::Event*)
{
    if (busy_ || heldMaterial_ == nullptr) {
        return;
    }
    // Adding the finger's movement keeps the distance between finger and ingredient; setting the
    // touch position would make it jump on the first move. The collision is tested after each
    // move, so the ingredient is placed on contact, without waiting for the release.
    heldMaterial_->setPosition(heldMaterial_->getPosition() + touch->getDelta());
    checkSkCollision();
}

// Sends an ingredient released short of the bowl back home. After a hit checkSkCollision has set
// both busy_ and the moving state, so lifting the finger then does nothing.
void SelectMaterial::onTouchEnded(engine::Touch*, engine::Event*)
{
    if (busy_ || heldMaterial_ == nullptr || heldMaterial_->getSkMaterialState() != ESKMATERIAL_STATE_HELD) {
        return;
    }
    busy_ = true;
    SkMaterialBase* material = heldMaterial_;
    // The menu, the drag lesson and the home z-order come back only when the glide ends, which
    // keeps the ingredient in front of the others on its way. busy_ blocks new touches until then.
    material->moveToInitPos(engine::CallFunc::create([this, material] {
        showMenu();
        playReminderMoveMaterial();
        busy_ = false;
        material->setLocalZOrder(material->getInitZOrder());
        heldMaterial_ = nullptr;
    }));
}

void SelectMaterial::onTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    onTouchEnded(touch, event);
}

// On contact, takes the ingredient out of the child's hand and glides it to its own spot above the
// bowl. The callback ends the drag lesson, points the hand at the ingredient for the tap and
// accepts touches again. The menu hidden at pick-up stays hidden until the ingredient has left the
// screen.
void SelectMaterial::checkSkCollision()
{
    SkMaterialBase* material = heldMaterial_;
    if (material == nullptr || material->getAni() == nullptr || material->getInfo() == nullptr) {
        return;
    }
    const engine::Vec2 corner = material->getAni()->convertToNodeSpace(collisionPos_);
    const engine::Vec2 centre = corner + engine::Vec2{collisionSize_.width / 2.0f, collisionSize_.height / 2.0f};
    if (!material->checkIntersectsRectSkAni(centre, collisionSize_)) {
        return;
    }
    material->setSkMaterialState(ESKMATERIAL_STATE_MOVING);
    const engine::Vec2 onBowl{static_cast<float>(material->getInfo()->getOnBowlPosX()),
                              static_cast<float>(material->getInfo()->getOnBowlPosY())};
    material->moveToPosAndPutDown(onBowl, engine::CallFunc::create([this, material] {
                                      hand_->setReminderMoveCompleteAndStopAni(true);
                                      hand_->playReminderClickAni(material->getPosition());
                                      busy_ = false;
                                      material->setLocalZOrder(ON_BOWL_Z_ORDER);
                                      material->playAniByAniIndexWithRemindPour();
                                      heldMaterial_ = nullptr;
                                  }));
    busy_ = true;
}

void SelectMaterial::fadeInMaterialByCurType(ESKMATERIAL_TYPE type)
{
    auto fadeIn = [this](const char* name, float seconds) {
        if (engine::ui::Widget* layer = seekWidget(name)) {
            layer->setVisible(true);
            layer->setOpacity(0);
            layer->runAction(engine::FadeIn::create(seconds));
        }
    };
    switch (type) {
    case ESKMATERIAL_EGG:
        fadeIn("Image_Drop_Egg", 1.0f);
        break;
    case ESKMATERIAL_YOGHOURT:
        fadeIn("Image_Drop_Milk", 3.3f);
        break;
    case ESKMATERIAL_FLOUR:
        fadeIn("Image_Drop_Flour", 3.0f);
        break;
    case ESKMATERIAL_WATER:
        // Water thins the yoghourt: its layer swells and rises.
        if (engine::ui::Widget* milk = seekWidget("Image_Drop_Milk")) {
            milk->runAction(engine::Sequence::create(
                {engine::ScaleTo::create(1.0f, 1.1f), engine::MoveBy::create(1.0f, engine::Vec2{0.0f, 10.0f})}));
        }
        break;
    default:
        break;
    }
}

void SelectMaterial::moveSkMaterialEnd()
{
    SkMaterialBase* material = heldMaterial_;
    if (material == nullptr) {
        return;
    }
    // Off the nearer side of the screen; the middle counts as the left.
    const float dx = material->getInitPos().x > SCREEN_MIDDLE_X ? LEAVE_DISTANCE : -LEAVE_DISTANCE;
    const int type = material->getSkMaterialType();
    material->runAction(engine::Sequence::create({engine::MoveBy::create(LEAVE_SECONDS, engine::Vec2{dx, 0.0f}),
                                                  engine::CallFunc::create([this, type] { onMaterialLeft(type); })}));
}

void SelectMaterial::onMaterialLeft(int type)
{
    hand_->stopReminderAniAndHide();
    SkMaterialManager::getInstance()->clearMaterial(type);
    if (!order_.empty()) {
        order_.pop_back();
    }
    heldMaterial_ = nullptr;
    if (!order_.empty()) {
        showMenu();
        remindMoveSkMaterial();
        return;
    }
    if (fruitButton_ != nullptr) {
        fruitButton_->setVisible(true);
    }
    schedule([this](float dt) { addFruitPart(dt); }, 0.0f, FRUIT_SCHEDULE_KEY);
    scheduleOnce([this](float) { hand_->showTapHint(fruitButton_->convertToWorldSpaceAR(engine::Vec2{})); },
                 FRUIT_HINT_DELAY, FRUIT_HINT_KEY);
    SoundManage::getInstance()->playSound(RES_SOUND_ID_ITEM_NEXTADDFRUITBUTTONAPPER, true, true);
}

// Runs each frame and counts the time down; when it reaches zero the button gets a fresh burst of
// sparkles and a hop, and the wait starts anew. Removing the old burst by tag keeps bursts from
// piling up on the button.
void SelectMaterial::addFruitPart(float dt)
{
    fruitTimer_ -= dt;
    if (fruitTimer_ > 0.0f || fruitButton_ == nullptr) {
        return;
    }
    fruitTimer_ = FRUIT_SPARKLE_INTERVAL;
    fruitButton_->removeChildByTag(FRUIT_SPARKLE_TAG);
    engine::Node* sparkle = engine::particles::ParticleSystem::create(FRUIT_SPARKLE_FILE);
    const engine::Size& size = fruitButton_->getContentSize();
    sparkle->setPosition(size.width / 2.0f, size.height / 2.0f);
    fruitButton_->addChild(sparkle, 0, FRUIT_SPARKLE_TAG);
    // A jump with no displacement: the button rises 20 units and lands where it started, so
    // repeated hops do not shift it.
    fruitButton_->runAction(engine::JumpBy::create(0.5f, engine::Vec2{}, 20.0f, 1));
}

void SelectMaterial::imgCurFruitCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (ButtonTouch::isBegan(type)) {
        SoundManage::getInstance()->stopSound();
        ButtonTouch::playClick();
    } else if (ButtonTouch::isEnded(type)) {
        unschedule(FRUIT_SCHEDULE_KEY);
        unschedule(FRUIT_HINT_KEY);
        hand_->stopReminderAniAndHide();
        if (fruitButton_ != nullptr) {
            fruitButton_->setTouchEnabled(false);
        }
        runAction(engine::Sequence::create({engine::DelayTime::create(NEXT_SCENE_DELAY), engine::CallFunc::create([] {
                                                SceneManager::getInstance()->showNextScene();
                                            })}));
    }
}

void SelectMaterial::btnReturnCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (ButtonTouch::clicked(type)) {
        SceneManager::getInstance()->showPreScene();
    }
}

void SelectMaterial::btnNextCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (ButtonTouch::clicked(type)) {
        SceneManager::getInstance()->showNextScene();
    }
}

void SelectMaterial::onKeyReleased(engine::KeyCode key, engine::Event*)
{
    if (key != engine::KeyCode::BACK || !isShowBtn_) {
        return;
    }
    // Cleared first so that a repeated press of the back key does not call showPreScene again; the
    // return button is disabled for the same reason.
    isShowBtn_ = false;
    if (btnReturn_ != nullptr) {
        btnReturn_->setTouchEnabled(false);
    }
    SoundManage::getInstance()->stopSound();
    SceneManager::getInstance()->showPreScene();
}

void SelectMaterial::hideMenu()
{
    setReturnAndMenuListShown(false);
}

void SelectMaterial::showMenu()
{
    setReturnAndMenuListShown(true);
}

engine::RenderTexture* SelectMaterial::getPictureRender()
{
    return renderRootLayoutWithout({btnReturn_});
}
