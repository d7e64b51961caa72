#include "game/decoration/PhotoWindow.h"

#include "engine/particles/particles.h"
#include "game/data/CandleTbl.h"
#include "game/data/CreamShellTbl.h"
#include "game/data/Player.h"
#include "game/data/WindowsPathTbl.h"
#include "game/decoration/Decorative.h"
#include "game/decoration/ShareWindow.h"
#include "game/decoration/SkGirl.h"
#include "game/platform/QorJni.h"
#include "game/shell/ButtonTouch.h"
#include "game/shell/SceneManager.h"
#include "game/shell/WindowsManager.h"
#include "game/util/DesignMetrics.h"

namespace {

constexpr const char* LOG_TAG = "PhotoWindow";
const engine::Vec2 GIRL_AT{320.0f, 240.0f};
constexpr float GIRL_CHEER_PAUSE = 5.0f;
// Swings to alternate sides that shrink to rest. The last angle has to be 0 so that the button
// stands upright during the pause before the next round.
const float WIGGLE_ANGLES[] = {10.0f, -8.0f, 6.0f, -4.0f, 2.0f, 0.0f};

} // namespace

// The observer's callback captures this window, so the destructor has to remove it before the
// window is gone; a later notification would otherwise call into a destroyed object.
PhotoWindow::PhotoWindow()
{
    engine::NotificationCenter::getInstance().addObserver(this, ShareWindow::CLOSE_NOTIFICATION,
                                                          [this](engine::Ref*) { startShakeCameraBtn(); });
    WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_PHOTO);
}

PhotoWindow::~PhotoWindow()
{
    engine::NotificationCenter::getInstance().removeObserver(this, ShareWindow::CLOSE_NOTIFICATION);
    WindowsPathTbl::getInstance()->clearImgByWindowIndex(EWINDOW_PHOTO);
}

// initUI has to run first: initSkGirl needs the root layout, initDecorative the cake image and
// addPart the candle image with its tag. Each of them returns quietly when its widget was not
// found.
bool PhotoWindow::init()
{
    if (!WindowBase::init()) {
        return false;
    }
    initUI();
    initSkGirl();
    initDecorative();
    addPart();
    return true;
}

void PhotoWindow::initUI()
{
    Player* player = Player::getInstance();
    if (engine::ui::Widget* root = loadRootLayout(EWINDOW_PHOTO, LOG_TAG)) {
        if ((background_ = dynamic_cast<engine::ui::ImageView*>(root->getChildByName("bg"))) != nullptr) {
            stretchToScreen(background_);
            background_->loadTexture(player->getSelectBgName());
        }
    }
    using namespace std::placeholders;
    if ((btnReturn_ = seekWidget("Button_Return")) != nullptr) {
        btnReturn_->addTouchEventListener(std::bind(&PhotoWindow::btnReturnCallBack, this, _1, _2));
        // Return and Next keep to the top of a taller screen, as the camera and Eat keep to the bottom.
        scaleHeightToScreen(btnReturn_);
    }
    if ((btnNext_ = seekWidget("Button_Next")) != nullptr) {
        btnNext_->addTouchEventListener(std::bind(&PhotoWindow::btnNextCallBack, this, _1, _2));
        scaleHeightToScreen(btnNext_);
    }
    if ((btnEat_ = seekWidget("Button_Eat")) != nullptr) {
        btnEat_->addTouchEventListener(std::bind(&PhotoWindow::btnEatCallBack, this, _1, _2));
        scaleHeightToScreen(btnEat_);
    }
    if ((btnCamera_ = seekWidget("Button_Camera")) != nullptr) {
        btnCamera_->addTouchEventListener(std::bind(&PhotoWindow::btnCameraCallBack, this, _1, _2));
        scaleHeightToScreen(btnCamera_);
    }
    // The white layer covers the whole window and is made once, hidden; takePicture shows and
    // fades it for each shot. It is created even when the layout failed to load, so takePicture
    // can use it without a null test.
    const engine::Size& size = getContentSize();
    flashLayer_ = engine::LayerColor::create(engine::Color4B{255, 255, 255, 255}, size.width, size.height);
    flashLayer_->setPosition(0.0f, 0.0f);
    flashLayer_->setVisible(false);
    addChild(flashLayer_, FLASH_Z_ORDER);

    // A null widget, or one that is not an image view, fails the cast and is passed over, so
    // lookups can be handed in directly.
    auto show = [](engine::ui::Widget* image, const std::string& picture) {
        if (auto* view = dynamic_cast<engine::ui::ImageView*>(image)) {
            view->loadTexture(picture);
        }
    };
    show(seekWidget("Image_Saucer"), player->getSelectSaucerName());
    show(imgCake_ = seekWidget("Image_Cake"), player->getSelectCakeName());
    show(seekWidget("Image_Cake_Shadow"), player->getSelectCakeShadowName());
    if ((imgCandle_ = seekWidget("Image_Candle")) != nullptr) {
        show(imgCandle_, player->getSelectCandleName());
        // The tag carries the candle choice to addPart, which looks up the flame's place by it.
        imgCandle_->setTag(player->getSelectCandleTag());
        // The table's value is an offset added to the layout's position, chosen by the cake mold.
        // For example, a candle laid out at (0, 200) with an offset of (0, 30) ends at (0, 230).
        imgCandle_->setPosition(imgCandle_->getPosition() + CreamShellTbl::getInstance()->getCandlePosByCreamShellTag(
                                                                player->getSelectCakeMoldTag()));
    }
    QorJni::getInstance()->showBannerAD();
    showPlayPopAD();
}

// The cheer comes before the pause in each round, so the girl cheers at once and then every five
// seconds. The loop runs on the root layout, which also holds the girl.
void PhotoWindow::initSkGirl()
{
    engine::ui::Widget* root = getMLayout();
    if (root == nullptr) {
        return;
    }
    girl_ = SkGirl::create();
    girl_->setPosition(GIRL_AT);
    root->addChild(girl_, GIRL_Z_ORDER);
    root->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::CallFunc::create([this] { girl_->playGirlAniByType(ESKGIRL_ANI_HAPPY); }),
                                  engine::DelayTime::create(GIRL_CHEER_PAUSE)})));
}

void PhotoWindow::initDecorative()
{
    if (imgCake_ == nullptr) {
        return;
    }
    for (const DecorativeInfo* info : Player::getInstance()->getVecDecInfo()) {
        Decorative::showRecordOnCake(*imgCake_, *info);
    }
}

// The flame is a child of the candle, so its position is relative to the candle and it follows the
// offset that initUI gave it.
void PhotoWindow::addPart()
{
    if (imgCandle_ == nullptr) {
        return;
    }
    if (engine::particles::ParticleSystem* flame = engine::particles::ParticleSystem::create(FLAME_FILE)) {
        flame->setPosition(CandleTbl::getInstance()->getFirePosByCandleTag(imgCandle_->getTag()));
        imgCandle_->addChild(flame, FLAME_Z_ORDER);
    }
}

void PhotoWindow::setBtnEnable(bool enabled)
{
    for (engine::ui::Widget* button : {btnReturn_, btnNext_, btnCamera_, btnEat_}) {
        if (button != nullptr) {
            button->setTouchEnabled(enabled);
        }
    }
}

void PhotoWindow::btnCameraCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (ButtonTouch::clicked(type)) {
        takePicture();
    }
}

// Plays the flash and opens the share window; no image is rendered here. The buttons are locked
// first so that a second tap cannot restart the flash or leave the scene during it. The white
// fades for 0.3 seconds and the hold adds 0.1, so the window opens after about 0.4 seconds, and
// only then do the buttons answer again.
void PhotoWindow::takePicture()
{
    setBtnEnable(false);
    stopCameraAction();
    // Clears any earlier flash and returns the layer to full white, since the last fade left it
    // visible but fully transparent.
    flashLayer_->stopAllActions();
    flashLayer_->setVisible(true);
    flashLayer_->setOpacity(255);
    flashLayer_->runAction(
        engine::Sequence::create({engine::FadeOut::create(FLASH_FADE_SECONDS),
                                  engine::DelayTime::create(FLASH_HOLD_SECONDS), engine::CallFunc::create([this] {
                                      WindowsManager::getInstance()->showWindow(EWINDOW_SHARE);
                                      setBtnEnable(true);
                                  })}));
}

// Stops the old wiggle first, so repeated calls never stack two on the button. A round is the
// pause of 2 seconds plus six swings of 0.1, which makes 2.6 seconds.
void PhotoWindow::startShakeCameraBtn()
{
    if (btnCamera_ == nullptr) {
        return;
    }
    stopCameraAction();
    std::vector<engine::FiniteTimeAction*> steps{engine::DelayTime::create(WIGGLE_PAUSE_SECONDS)};
    for (float angle : WIGGLE_ANGLES) {
        steps.push_back(engine::RotateTo::create(WIGGLE_SWING_SECONDS, angle));
    }
    engine::Action* wiggle = engine::RepeatForever::create(engine::Sequence::create(steps));
    wiggle->setTag(WIGGLE_TAG);
    btnCamera_->runAction(wiggle);
}

// Stops by tag, so other actions on the button carry on. The angle is reset because the wiggle may
// be stopped in mid-swing.
void PhotoWindow::stopCameraAction()
{
    if (btnCamera_ == nullptr) {
        return;
    }
    btnCamera_->stopActionByTag(WIGGLE_TAG);
    btnCamera_->setRotation(0.0f);
}

void PhotoWindow::btnEatCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (ButtonTouch::clicked(type)) {
        SceneManager::getInstance()->showScene(SCENE_MANAGER_SHOW_EAT);
    }
}

void PhotoWindow::btnNextCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (ButtonTouch::clicked(type)) {
        if (btnNext_ != nullptr) {
            btnNext_->setTouchEnabled(false);
        }
        Player::getInstance()->clearAllDecInfo();
        SceneManager::getInstance()->showNextScene();
    }
}

void PhotoWindow::btnReturnCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (ButtonTouch::clicked(type)) {
        SceneManager::getInstance()->showPreScene();
    }
}

// Acts on BACK only while isShowBtn_ is set, and clears it at once, so pressing the key again does
// not go back two scenes. Return is switched off for the same reason.
void PhotoWindow::onKeyReleased(engine::KeyCode key, engine::Event*)
{
    if (key != engine::KeyCode::BACK || !isShowBtn_) {
        return;
    }
    isShowBtn_ = false;
    if (btnReturn_ != nullptr) {
        btnReturn_->setTouchEnabled(false);
    }
    SceneManager::getInstance()->showPreScene();
}

// A button added to the station has to join this list to stay out of the picture, and the one in
// setBtnEnable to be locked during the flash.
engine::RenderTexture* PhotoWindow::getPictureRender()
{
    return renderRootLayoutWithout({btnReturn_, btnNext_, btnEat_, btnCamera_});
}
