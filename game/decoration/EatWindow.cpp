#include "game/decoration/EatWindow.h"

#include "engine/particles/particles.h"
#include "engine/platform/platform.h"
#include "game/component/GraphicsBoard.h"
#include "game/data/CandleTbl.h"
#include "game/data/CreamShellTbl.h"
#include "game/data/Player.h"
#include "game/data/WindowsPathTbl.h"
#include "game/decoration/Decorative.h"
#include "game/decoration/SkGirl.h"
#include "game/decoration/SkHand.h"
#include "game/platform/QorJni.h"
#include "game/platform/SoundManage.h"
#include "game/shell/ButtonTouch.h"
#include "game/shell/SceneManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr const char* LOG_TAG = "EatWindow";
const engine::Vec2 GIRL_AT{320.0f, 130.0f};
const engine::Color4B BOARD_COLOUR{255, 0, 0, 180};
const engine::Color4B WHITE{255, 255, 255, 255};
constexpr int BOARD_Z_ORDER = 5;
constexpr int FLAME_Z_ORDER = 3;
constexpr int CRUMBS_Z_ORDER = 10;
constexpr int HAND_Z_ORDER = 20;
// The blown-out candle is put aside: this far, in this many seconds.
const engine::Vec2 CANDLE_ASIDE{400.0f, 0.0f};
constexpr float CANDLE_ASIDE_SECONDS = 0.5f;
// The tips' two beats: grow to 1.2 and back, 0.3 s each.
constexpr float TIPS_SCALE = 1.2f;
constexpr float TIPS_HALF_BEAT = 0.3f;

void loadFrame(engine::ui::Widget* widget, const std::string& frame)
{
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(widget)) {
        image->loadTexture(frame, engine::ui::TextureResType::PLIST);
    }
}
void setVisibleIfAny(engine::Node* node, bool visible)
{
    if (node != nullptr) {
        node->setVisible(visible);
    }
}

} // namespace

// The window's images are loaded before init builds the layout that uses them; the destructor
// releases the same set.
EatWindow::EatWindow()
{
    WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_EAT);
}

EatWindow::~EatWindow()
{
    WindowsPathTbl::getInstance()->clearImgByWindowIndex(EWINDOW_EAT);
}

bool EatWindow::init()
{
    if (!WindowBase::init()) {
        return false;
    }
    initUI();
    initGraphicsBoard();
    initCake();
    initSkAni();
    // The table has no OK and no next step: after the well-done animation Return and Refresh
    // come back, or a child who won could not leave.
    setAutoNext(false);
    initSkGirl();
    addPart();
    initHand();
    armCakeHint(FIRST_TAP_HINT_DELAY);
    return true;
}

void EatWindow::initHand()
{
    if (engine::ui::Widget* root = getMLayout()) {
        hand_ = SkHand::create();
        hand_->setVisible(false);
        root->addChild(hand_, HAND_Z_ORDER);
    }
}

void EatWindow::armCakeHint(float delay)
{
    scheduleOnce(
        [this](float) {
            if (hand_ != nullptr && imgCake_ != nullptr && hand_->getParent() != nullptr) {
                hand_->showTapHint(hand_->getParent()->convertToNodeSpace(imgCake_->convertToWorldSpaceAR({})));
            }
        },
        delay, CAKE_HINT_KEY);
}

void EatWindow::stopCakeHint()
{
    unschedule(CAKE_HINT_KEY);
    if (hand_ != nullptr) {
        hand_->stopReminderAniAndHide();
    }
}

void EatWindow::initUI()
{
    windowSize_ = getContentSize();
    Player* player = Player::getInstance();
    if (engine::ui::Widget* root = loadRootLayout(EWINDOW_EAT, LOG_TAG)) {
        if (auto* background = dynamic_cast<engine::ui::ImageView*>(root->getChildByName("bg"))) {
            stretchToScreen(background);
            background->loadTexture(player->getSelectBgName());
        }
    }
    using namespace std::placeholders;
    if ((btnReturn_ = seekWidget("Button_Return")) != nullptr) {
        btnReturn_->addTouchEventListener(std::bind(&EatWindow::btnReturnCallBack, this, _1, _2));
        // The buttons and the time bar keep to the top of a taller screen.
        scaleHeightToScreen(btnReturn_);
    }
    if ((btnRefresh_ = seekWidget("Button_Refresh")) != nullptr) {
        btnRefresh_->addTouchEventListener(std::bind(&EatWindow::btnRefreshCallBack, this, _1, _2));
        scaleHeightToScreen(btnRefresh_);
        btnRefresh_->setVisible(false);
    }
    // The widget is stored and hidden in one step, and a layout without it simply stores null. The
    // tips and the number stay hidden until playStartAction shows them.
    setVisibleIfAny(imgTips_ = seekWidget("Image_Tips"), false);
    setVisibleIfAny(imgNumberBack_ = seekWidget("Image_Number_Back"), false);
    imgNumber_ = seekWidget("Image_Number");
    imgRotate_ = seekWidget("Image_Rotate");
    scaleHeightToScreen(timeBar_ = seekWidget("LoadingBar"));
    scaleHeightToScreen(seekWidget("Image_TimeBar_Back"));
    if (auto* saucer = dynamic_cast<engine::ui::ImageView*>(seekWidget("Image_Saucer"))) {
        saucer->loadTexture(player->getSelectSaucerName());
    }
    if (auto* cake = dynamic_cast<engine::ui::ImageView*>(imgCake_ = seekWidget("Image_Cake"))) {
        cake->loadTexture(player->getSelectCakeName());
    }
    if (auto* candle = dynamic_cast<engine::ui::ImageView*>(imgCandle_ = seekWidget("Image_Candle"))) {
        candle->loadTexture(player->getSelectCandleName());
        // The tag must be set before addPart runs, since addPart reads it back to find where this
        // candle's flame sits.
        candle->setTag(player->getSelectCandleTag());
        candle->setPosition(candle->getPosition() +
                            CreamShellTbl::getInstance()->getCandlePosByCreamShellTag(player->getSelectCakeMoldTag()));
        // Saved after the offset for the cake's mould is added, so Refresh can put the candle back
        // on this cake without adding the offset a second time.
        candleHome_ = candle->getPosition();
    }
    QorJni::getInstance()->showBannerAD();
    showPlayPopAD();
}

void EatWindow::initGraphicsBoard()
{
    if ((panelDraw_ = seekWidget("Panel_draw_sth")) == nullptr) {
        return;
    }
    using namespace std::placeholders;
    panelDraw_->addTouchEventListener(std::bind(&EatWindow::onDrawSthListener, this, _1, _2));
    const engine::Rect screen{engine::Vec2{}, engine::Director::getInstance().getVisibleSize()};
    board_ = GraphicsBoard::Create(screen, BRUSH_FRAME, BOARD_COLOUR);
    if (board_ != nullptr) {
        board_->setPosition(engine::Vec2{});
        panelDraw_->addChild(board_, BOARD_Z_ORDER);
    }
}

// Paints the cake and its pieces into the board as one picture, so that a bite can rub through all
// of them at once. The cake image itself is hidden and serves only as the source of position,
// scale and coordinate space. Called again by Refresh.
void EatWindow::initCake()
{
    if (imgCake_ == nullptr) {
        return;
    }
    imgCake_->setVisible(false);
    if (board_ == nullptr) {
        return;
    }
    struct Layer {
        // Holds a reference so that the sprite lives from its creation until it has been painted.
        engine::RefPtr<engine::Sprite> sprite;
        engine::Vec2 position;
        float scale;
        float rotation;
    };
    std::vector<Layer> layers;
    const float cakeScale = imgCake_->getScaleX();
    if (engine::Sprite* cake = engine::Sprite::create(Player::getInstance()->getSelectCakeName())) {
        layers.push_back({engine::RefPtr<engine::Sprite>(cake), imgCake_->getPosition(), cakeScale, 0.0f});
    }
    // The cake image's own space: its bottom-left corner at the origin.
    for (DecorativeInfo* info : Player::getInstance()->getVecDecInfo()) {
        engine::Sprite* piece = info->getDecorativeType() == EDECORATIVE_TYPE_CREAM_SHELL
                                    ? Decorative::createCreamShellImg()
                                    : engine::Sprite::create(info->getImgName());
        if (piece == nullptr) {
            continue;
        }
        // A piece's position is stored in the cake image's space, so it is converted to the
        // screen's. Its scale is multiplied by the cake's: a piece at 0.5 on a cake at 0.8 is
        // painted at 0.4.
        layers.push_back({engine::RefPtr<engine::Sprite>(piece), imgCake_->convertToWorldSpace(info->getPos()),
                          info->getfScale() * cakeScale, info->getfRotate()});
    }
    // The cake was added first and the pieces follow in their stored order, so later pieces lie
    // over earlier ones.
    for (const Layer& layer : layers) {
        board_->SetBrush(layer.sprite.get(), WHITE);
        board_->BrushPicture(layer.position, layer.scale, layer.rotation);
    }
}

void EatWindow::initSkGirl()
{
    engine::ui::Widget* root = getMLayout();
    if (root == nullptr) {
        return;
    }
    girl_ = SkGirl::create();
    girl_->setPosition(GIRL_AT);
    root->addChild(girl_);
    // The end of the yawn starts the round, both the first time and after Refresh. Both listeners
    // are set before any animation is played.
    girl_->setSkGirlAniYawnCompleteListener([this] { playStartAction(); });
    girl_->setSkGirlAniYawnEventListener([this] {
        if (imgCandle_ != nullptr) {
            // The flame is the candle's child, so removing the children puts it out before the
            // candle slides away.
            imgCandle_->removeAllChildren();
            imgCandle_->runAction(engine::MoveBy::create(CANDLE_ASIDE_SECONDS, CANDLE_ASIDE));
        }
    });
    girl_->playGirlAniByType(ESKGIRL_ANI_DROOL_ONCE);
}

void EatWindow::addPart()
{
    if (imgCandle_ == nullptr) {
        return;
    }
    if (engine::particles::ParticleSystem* flame = engine::particles::ParticleSystem::create(FLAME_FILE)) {
        flame->setPosition(CandleTbl::getInstance()->getFirePosByCandleTag(imgCandle_->getTag()));
        imgCandle_->addChild(flame, FLAME_Z_ORDER);
    }
}

void EatWindow::onDrawSthListener(engine::Ref* sender, engine::ui::TouchEventType type)
{
    if (!ButtonTouch::isBegan(type)) {
        return;
    }
    stopCakeHint();
    if (!playing_) {
        if (girl_ != nullptr && girl_->getCurAniType() == ESKGIRL_ANI_DROOL_ONCE) {
            girl_->playGirlAniByType(ESKGIRL_ANI_YAWN);
        }
        return;
    }
    if (auto* panel = dynamic_cast<engine::ui::Widget*>(sender)) {
        bite(panel->getTouchBeganPosition());
    }
}

void EatWindow::bite(const engine::Vec2& at)
{
    // The eating animation is started by the first bite only; later bites leave it running.
    // Refresh clears bitten_ for the next round.
    if (!bitten_ && girl_ != nullptr) {
        girl_->playGirlAniByType(ESKGIRL_ANI_EAT);
        bitten_ = true;
    }
    if (board_ != nullptr) {
        // A stroke of one unit each way leaves a single mark of the eraser that playStartAction
        // has set.
        board_->BrushMoveByDrawnode(at, at + engine::Vec2{1.0f, 1.0f});
    }
    SoundManage::getInstance()->playSound(RES_SOUND_ID_EFFECT_EAT);
    if (engine::ui::Widget* root = getMLayout()) {
        // The previous burst is removed by its tag, so quick bites do not pile up particle
        // systems.
        root->removeChildByTag(CRUMBS_TAG);
        if (engine::particles::ParticleSystem* crumbs = engine::particles::ParticleSystem::create(CRUMBS_FILE)) {
            // The bite is a screen point, while the crumbs are placed in the root's own space.
            crumbs->setPosition(root->convertToNodeSpace(at));
            root->addChild(crumbs, CRUMBS_Z_ORDER, CRUMBS_TAG);
        }
    }
}

void EatWindow::playStartAction()
{
    timeLeft_ = CHALLENGE_SECONDS;
    won_ = false;
    if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(timeBar_)) {
        bar->setPercent(100.0f);
    }
    showNumber(9);
    playing_ = true;
    setDrawPanelTouch(false);
    showEndButtons(false);
    if (imgTips_ == nullptr) {
        return;
    }
    imgTips_->stopAllActions();
    imgTips_->setVisible(true);
    loadFrame(imgTips_, "ready.png");
    SoundManage::getInstance()->playSound(RES_SOUND_ID_EFFECT_READY);
    auto beat = [] {
        return engine::Sequence::create(
            {engine::ScaleTo::create(TIPS_HALF_BEAT, TIPS_SCALE), engine::ScaleTo::create(TIPS_HALF_BEAT, 1.0f)});
    };
    imgTips_->runAction(engine::Sequence::create(
        {beat(), engine::CallFunc::create([this] {
             startCount_ = initOpacityIsNotEqualZeroPointCount();
             goal_ = static_cast<int>(startCount_ * GOAL_SHARE);
             loadFrame(imgTips_, "go.png");
             SoundManage::getInstance()->playSound(RES_SOUND_ID_EFFECT_GO);
             if (girl_ != nullptr) {
                 girl_->playGirlAniByType(ESKGIRL_ANI_DROOL);
             }
         }),
         beat(), engine::CallFunc::create([this] {
             imgTips_->setVisible(false);
             setVisibleIfAny(imgNumberBack_, true);
             setDrawPanelTouch(true);
             if (board_ != nullptr) {
                 board_->SetEraser(engine::Sprite::createWithSpriteFrameName(BRUSH_FRAME), false);
             }
             schedule([this](float dt) { cutdownTime(dt); }, 0.0f, COUNTDOWN_KEY);
             armCakeHint(FIRST_BITE_HINT_DELAY);
         })}));
}

// One tick of the countdown. Time running out and an early win end in the same branch, so the
// buttons, the panel and the result are handled in one place.
void EatWindow::cutdownTime(float dt)
{
    const float before = timeLeft_;
    timeLeft_ -= dt;
    if (timeLeft_ <= 0.0f) {
        timeLeft_ = 0.0f;
        showEndButtons(true);
        setVisibleIfAny(imgNumberBack_, false);
        setDrawPanelTouch(false);
        // Stops the ticks, so checkComplete runs once per round.
        unschedule(COUNTDOWN_KEY);
        // Counted now: bites of the last second count too.
        remaining_ = gettOpacityIsNotEqualZeroPointCount();
        checkComplete();
        return;
    }
    if (imgRotate_ != nullptr) {
        // The clock turns by a fixed step per tick, whatever dt is.
        imgRotate_->setRotation(imgRotate_->getRotation() + CLOCK_STEP);
    }
    if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(timeBar_)) {
        bar->setPercent(std::min(timeLeft_ / CHALLENGE_SECONDS * 100.0f, 100.0f));
    }
    const int wholeBefore = static_cast<int>(before);
    const int wholeNow = static_cast<int>(timeLeft_);
    // True when a whole second has been crossed: going from 5.02 to 4.99 shows 4. The first
    // crossing, out of the full time, is skipped because playStartAction has already shown the 9.
    if (wholeBefore != wholeNow && wholeBefore != static_cast<int>(CHALLENGE_SECONDS)) {
        showNumber(wholeNow);
        SoundManage::getInstance()->playSound(RES_SOUND_ID_EFFECT_COUNTDOWN);
        // Counting copies the whole board picture, so during play it is done once a second and not
        // on each tick.
        remaining_ = gettOpacityIsNotEqualZeroPointCount();
        if (startCount_ > 0 && remaining_ <= goal_) {
            // The goal is reached: with no time left, the next tick takes the ending branch above,
            // which counts again and declares the win.
            timeLeft_ = 0.0f;
        }
    }
}

// Decides the round from the last count, so remaining_ must be fresh when this is called. Clearing
// playing_ first makes later touches stop counting as bites.
void EatWindow::checkComplete()
{
    playing_ = false;
    // A cake with nothing to eat cannot be won.
    won_ = startCount_ > 0 && remaining_ <= goal_;
    if (won_) {
        setVisibleIfAny(imgTips_, false);
        playWellDonwAni();
        if (girl_ != nullptr) {
            girl_->playGirlAniByType(ESKGIRL_ANI_HAPPY);
        }
        return;
    }
    SoundManage::getInstance()->playSound(RES_SOUND_ID_EFFECT_LOSE);
    if (girl_ != nullptr) {
        girl_->playGirlAniByType(ESKGIRL_ANI_PITIFUL);
    }
}

// Copies the board's pixels into pixels_ for countCake. The old copy is cleared first, so without
// a board or its texture the sizes stay 0 and each count gives 0.
void EatWindow::readBoard()
{
    pixels_.clear();
    pixelsWide_ = pixelsHigh_ = 0;
    if (board_ == nullptr || board_->render_texture() == nullptr) {
        return;
    }
    engine::render::Image image = board_->render_texture()->newImage();
    pixelsWide_ = image.getWidth();
    pixelsHigh_ = image.getHeight();
    pixels_ = std::move(image.getData());
}

int EatWindow::countCake(int firstRow, int lastRow, int firstColumn, int lastColumn) const
{
    firstRow = std::max(firstRow, 0);
    lastRow = std::min(lastRow, pixelsHigh_ - 1);
    firstColumn = std::max(firstColumn, 0);
    lastColumn = std::min(lastColumn, pixelsWide_ - 1);
    int count = 0;
    for (int row = firstRow; row <= lastRow; ++row) {
        const std::size_t rowStart = static_cast<std::size_t>(row) * static_cast<std::size_t>(pixelsWide_) * 4;
        for (int column = firstColumn; column <= lastColumn; ++column) {
            count += pixels_[rowStart + static_cast<std::size_t>(column) * 4 + 3] >= CAKE_ALPHA ? 1 : 0;
        }
    }
    return count;
}

int EatWindow::initOpacityIsNotEqualZeroPointCount()
{
    readBoard();
    // The paint is kept upside down: its rows count from the bottom of the screen.
    return countCake(CAKE_BAND_BOTTOM, CAKE_BAND_TOP, FIRST_COLUMN, LAST_COLUMN);
}

// Unlike the starting count, this takes in all the rows, so paint left outside the band also
// counts against the goal.
int EatWindow::gettOpacityIsNotEqualZeroPointCount()
{
    readBoard();
    return countCake(0, pixelsHigh_ - 1, FIRST_COLUMN, LAST_COLUMN);
}

void EatWindow::showNumber(int digit)
{
    loadFrame(imgNumber_, "shijianbiao" + std::to_string(digit) + ".png");
}

void EatWindow::setDrawPanelTouch(bool enabled)
{
    if (panelDraw_ != nullptr) {
        panelDraw_->setTouchEnabled(enabled);
    }
}

// Hiding Return during a round also shuts off the back key, since onKeyReleased checks that the
// button is visible.
void EatWindow::showEndButtons(bool shown)
{
    setVisibleIfAny(btnRefresh_, shown);
    setVisibleIfAny(btnReturn_, shown);
}

void EatWindow::btnRefreshCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (ButtonTouch::clicked(type)) {
        QorJni::getInstance()->HideNativeAd();
        hideSkAni();
        // Drawn over the bitten cake, the layers make it whole.
        initCake();
        if (imgCandle_ != nullptr) {
            imgCandle_->stopAllActions();
            imgCandle_->setPosition(candleHome_);
        }
        addPart();
        bitten_ = false;
        if (girl_ != nullptr) {
            girl_->playGirlAniByType(ESKGIRL_ANI_YAWN);
        }
    }
}

void EatWindow::btnReturnCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (ButtonTouch::clicked(type)) {
        QorJni::getInstance()->HideNativeAd();
        SceneManager::getInstance()->goBackTo(SCENE_MANAGER_SHOW_PHOTO);
    }
}

void EatWindow::onKeyReleased(engine::KeyCode key, engine::Event*)
{
    if (key != engine::KeyCode::BACK || !isShowBtn_ || btnReturn_ == nullptr || !btnReturn_->isVisible()) {
        return;
    }
    QorJni::getInstance()->HideNativeAd();
    isShowBtn_ = false;
    btnReturn_->setTouchEnabled(false);
    SceneManager::getInstance()->goBackTo(SCENE_MANAGER_SHOW_PHOTO);
}

engine::RenderTexture* EatWindow::getPictureRender()
{
    return renderRootLayoutWithout({btnReturn_});
}
