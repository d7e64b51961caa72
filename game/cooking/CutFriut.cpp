#include "game/cooking/CutFriut.h"

#include "engine/platform/platform.h"
#include "game/data/ItemTag.h"
#include "game/data/Player.h"
#include "game/data/WindowsPathTbl.h"
#include "game/decoration/SkHand.h"
#include "game/platform/QorJni.h"
#include "game/platform/SoundManage.h"
#include "game/shell/ButtonTouch.h"
#include "game/shell/SceneManager.h"
#include "game/util/DesignMetrics.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* LOG_TAG = "CutFriut";
// The hand's drag lesson repeats until the hand is stopped.
constexpr int HAND_PRESS_FOREVER = -2;
constexpr float FRUIT_FADE_SECONDS = 0.5f;
constexpr float LINE_TIP_SECONDS = 0.3f;
constexpr float KNIFE_PULSE_SECONDS = 0.3f;
constexpr float PAGES_SETTLE_SECONDS = 1.0f;
constexpr float CUT_WAIT_SECONDS = 0.5f;
constexpr float CUT_ANGLE = -45.0f;
constexpr float KNIFE_UNTILT_SECONDS = 0.3f;
constexpr float PIECE_SECONDS = 0.2f;

// The two cuts, left then right: the layout's names of the line, of its ends, of where the knife
// starts and of the piece cut off; the knife's z-order while it cuts, and how the piece is pushed
// aside.
struct CutLayout {
    const char* line;
    const char* top;
    const char* bottom;
    const char* knifePosition;
    const char* piece;
    int knifeZOrder;
    float pieceAngle;
    engine::Vec2 pieceShift;
};
const CutLayout CUT_LAYOUTS[] = {
    {"Image_Line_Left",
     "Panel_Left_Top_Point",
     "Panel_Left_Bottom_Point",
     "Panel_Left_Knife_Pos",
     "Image_Fruit_Left",
     CutFriut::KNIFE_LEFT_CUT_Z_ORDER,
     -24.0f,
     {-50.0f, 21.0f}},
    {"Image_Line_Right",
     "Panel_Rigth_Top_Point",
     "Panel_Rigth_Bottom_Point",
     "Panel_Right_Knife_Pos",
     "Image_Fruit_Right",
     CutFriut::KNIFE_RIGHT_CUT_Z_ORDER,
     24.0f,
     {50.0f, 20.0f}},
};
const engine::Vec2 HAND_END_OFFSET{50.0f, -50.0f};
constexpr float HAND_START_X = 162.0f;
constexpr float HAND_START_Y = 750.0f;
constexpr float HAND_START_Y_LIFT = -10.0f;

bool isMoved(engine::ui::TouchEventType type)
{
    return type == engine::ui::TouchEventType::MOVED;
}

// Only the nine fruits of the fruit record; any other tag would record no pictures.
bool isFruitType(int type)
{
    return type >= EFRUIT_TYPE_BLUEBERRY && type <= EFRUIT_TYPE_LYCHEE;
}

engine::FiniteTimeAction* glideTo(const engine::Node& node, const engine::Vec2& position, float speed)
{
    // Dividing distance by speed keeps the pace equal for short and long ways: 300 units at a
    // speed of 600 take 0.5 s. The distance is measured when this is called, not when the action
    // starts.
    return engine::MoveTo::create((position - node.getPosition()).length() / speed, position);
}

// A line's rectangle: centred on its position, as large as its picture.
engine::Rect centredRect(const engine::Node& node)
{
    const engine::Size& size = node.getContentSize();
    // The result is in the node's parent space. A node at (200, 100) sized 40 x 300 gives the
    // origin (180, -50).
    return engine::Rect{node.getPosition() - engine::Vec2{size.width / 2.0f, size.height / 2.0f}, size};
}

} // namespace

CutFriut::CutFriut()
{
    // The constructor runs before init, so this window's pictures are requested before its layout
    // is loaded; the destructor clears the same index.
    WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_CUT_FRUIT);
}

CutFriut::~CutFriut()
{
    WindowsPathTbl::getInstance()->clearImgByWindowIndex(EWINDOW_CUT_FRUIT);
}

bool CutFriut::init()
{
    if (!WindowBase::init()) {
        return false;
    }
    // The order matters: initUI finds the widgets and makes the hand, initFruit collects the shelf
    // fruits, and palyStartAction then locks those fruits and animates the page view and the hand.
    initUI();
    initFruit();
    initSkAni();
    palyStartAction();
    return true;
}

engine::Vec2 CutFriut::widgetPosition(const char* name) const
{
    engine::ui::Widget* found = seekWidget(name);
    return found != nullptr ? found->getPosition() : engine::Vec2{};
}

void CutFriut::initUI()
{
    using namespace std::placeholders;
    if (engine::ui::Widget* root = loadRootLayout(EWINDOW_CUT_FRUIT, LOG_TAG)) {
        stretchToScreen(root->getChildByName("bg"));
    }
    auto raise = [](engine::Node* node) {
        if (node != nullptr) {
            node->setPositionY(node->getPositionY() * DZ_SCALE_H);
        }
    };
    // The top buttons are raised with the shelves below them, or a tall screen would lift the
    // shelves' page view over them and the pages would take their taps.
    if ((btnReturn_ = seekWidget("Button_Return")) != nullptr) {
        btnReturn_->addTouchEventListener(std::bind(&CutFriut::btnReturnCallBack, this, _1, _2));
        raise(btnReturn_);
    }
    if ((btnNext_ = seekWidget("Button_Next")) != nullptr) {
        btnNext_->addTouchEventListener(std::bind(&CutFriut::btnNextCallBack, this, _1, _2));
        raise(btnNext_);
        btnNext_->setVisible(false);
    }
    if ((btnLeft_ = seekWidget("Button_Left")) != nullptr) {
        btnLeft_->addTouchEventListener(std::bind(&CutFriut::btnLeftCallBack, this, _1, _2));
        raise(btnLeft_);
        btnLeft_->setTouchEnabled(false);
        btnLeft_->setBright(false);
    }
    if ((btnRight_ = seekWidget("Button_Right")) != nullptr) {
        btnRight_->addTouchEventListener(std::bind(&CutFriut::btnRightCallBack, this, _1, _2));
        raise(btnRight_);
        btnRight_->setTouchEnabled(false);
    }
    if ((knife_ = seekWidget("Image_Knife")) != nullptr) {
        knife_->addTouchEventListener(std::bind(&CutFriut::ImgKnifCallBack, this, _1, _2));
        for (engine::Node* blade : knife_->getChildren()) {
            blade->setVisible(false);
        }
    }
    if ((pageView_ = dynamic_cast<engine::ui::PageView*>(seekWidget("PageView"))) != nullptr) {
        pageView_->setPositionX(PAGE_VIEW_START_X);
        raise(pageView_);
        pageView_->addEventListener(std::bind(&CutFriut::pageViewCallBack, this, _1, _2));
        pageView_->setTouchEnabled(false);
    }
    if ((boardFruit_ = dynamic_cast<engine::ui::ImageView*>(seekWidget("Image_Fruit"))) != nullptr) {
        boardFruit_->setOpacity(0);
    }
    for (std::size_t side = 0; side < cuts_.size(); ++side) {
        const CutLayout& layout = CUT_LAYOUTS[side];
        Cut& cut = cuts_[side];
        if ((cut.line = seekWidget(layout.line)) != nullptr) {
            cut.line->setOpacity(0);
            cut.lineRect = centredRect(*cut.line);
        }
        cut.top = widgetPosition(layout.top);
        cut.bottom = widgetPosition(layout.bottom);
        cut.knifePosition = widgetPosition(layout.knifePosition);
        cut.knifeZOrder = layout.knifeZOrder;
        cut.piece = dynamic_cast<engine::ui::ImageView*>(seekWidget(layout.piece));
        cut.pieceAngle = layout.pieceAngle;
        cut.pieceShift = layout.pieceShift;
    }
    middlePiece_ = dynamic_cast<engine::ui::ImageView*>(seekWidget("Image_Fruit_Middle"));
    for (engine::ui::ImageView* piece : pieces()) {
        if (piece != nullptr) {
            piece->setVisible(false);
        }
    }
    if ((boardPanel_ = seekWidget("Panel_Select_Fruit")) != nullptr) {
        raise(boardPanel_);
        boardRect_ = engine::Rect{boardPanel_->getPosition(), boardPanel_->getContentSize()};
    }
    if (engine::ui::Widget* dots = seekWidget("PanelDots")) {
        raise(dots);
        for (engine::Node* dot : dots->getChildren()) {
            if (dot->getTag() <= LAST_DOT_TAG) {
                dot->setVisible(dot->getTag() == 0);
                pageDots_.push_back(dot);
            }
        }
    }

    handStart_ = engine::Vec2{HAND_START_X, HAND_START_Y * DZ_SCALE_H + HAND_START_Y_LIFT};
    hand_ = SkHand::create();
    engine::Node* parent = getMLayout() != nullptr ? static_cast<engine::Node*>(getMLayout()) : this;
    parent->addChild(hand_, HAND_Z_ORDER);
    hand_->setVisible(false);
    hand_->setPosition(handStart_);
    if (middlePiece_ != nullptr) {
        handEnd_ = middlePiece_->convertToWorldSpaceAR(engine::Vec2{}) + HAND_END_OFFSET;
    }

    QorJni::getInstance()->showBannerAD();
    showPlayPopAD();
}

void CutFriut::initFruit()
{
    using namespace std::placeholders;
    for (int page = 1; page <= PAGE_COUNT; ++page) {
        const std::string name = "Panel_Page_" + std::to_string(page);
        engine::ui::Widget* panel = seekWidget(name.c_str());
        if (panel == nullptr) {
            continue;
        }
        for (engine::Node* child : panel->getChildren()) {
            auto* fruit = dynamic_cast<engine::ui::Widget*>(child);
            if (fruit != nullptr && fruit->getTag() <= LAST_FRUIT_TAG) {
                fruit->addTouchEventListener(std::bind(&CutFriut::ImgFruitCallBack, this, _1, _2));
                pageFruits_.push_back(fruit);
            }
        }
    }
}

void CutFriut::setPageFruitsTouchEnabled(bool enabled)
{
    // Covers the fruits of every page, not just the one showing, so a page turn needs no extra
    // locking or unlocking.
    for (engine::ui::Widget* fruit : pageFruits_) {
        fruit->setTouchEnabled(enabled);
    }
}

void CutFriut::restartHandHint()
{
    hand_->stopHandAni();
    hand_->playReminderMoveAniFromBeginToEnd(handStart_, handEnd_, HAND_PRESS_FOREVER, 0.0f);
}

void CutFriut::palyStartAction()
{
    // Knife, fruits and pages are locked while the shelf glides in; onPagesArrived unlocks them
    // after the glide and a further second of rest.
    if (knife_ != nullptr) {
        knife_->setTouchEnabled(false);
    }
    setPageFruitsTouchEnabled(false);
    if (pageView_ == nullptr) {
        return;
    }
    for (engine::ui::Widget* page : pageView_->getPages()) {
        page->setTouchEnabled(false);
    }
    const engine::Vec2 shown{0.0f, pageView_->getPositionY()};
    const float glideSeconds = (shown - pageView_->getPosition()).length() / GLIDE_SPEED;
    pageView_->runAction(engine::Sequence::create({engine::MoveTo::create(glideSeconds, shown),
                                                   engine::DelayTime::create(PAGES_SETTLE_SECONDS),
                                                   engine::CallFunc::create([this] { onPagesArrived(); })}));
    // The hand fades in over the same time as the glide, and its lesson starts only in
    // onPagesArrived.
    hand_->playFadeIn(glideSeconds, 1.0f, handStart_, nullptr);
}

void CutFriut::onPagesArrived()
{
    if (knife_ != nullptr) {
        // The knife takes touches from here on, but ImgKnifCallBack ignores them while first_ is
        // set, that is until a fruit has landed on the board.
        knife_->setTouchEnabled(true);
    }
    for (engine::ui::Widget* page : pageView_->getPages()) {
        page->setTouchEnabled(true);
    }
    setPageFruitsTouchEnabled(true);
    restartHandHint();
    if (btnRight_ != nullptr) {
        btnRight_->setTouchEnabled(true);
    }
}

// ----- pages -----

void CutFriut::turnToPage(int page)
{
    // The two page numbers differ while the view scrolls, and pageViewCallBack uses that to
    // recognise a real page change. All state is set before scrollToPage, so it is ready whenever
    // the callback comes.
    previousPage_ = currentPage_;
    scrolling_ = true;
    currentPage_ = page;
    if (pageView_ != nullptr) {
        pageView_->scrollToPage(page);
    }
}

void CutFriut::btnRightCallBack(engine::Ref* sender, engine::ui::TouchEventType type)
{
    auto* arrow = dynamic_cast<engine::ui::Widget*>(sender);
    if (ButtonTouch::isBegan(type) && arrow != nullptr && arrow->isBright()) {
        ButtonTouch::playClick();
        hand_->setReminderMoveCompleteAndStopAni(true);
    } else if (type == engine::ui::TouchEventType::ENDED && currentPage_ < PAGE_COUNT - 1) {
        turnToPage(currentPage_ + 1);
    }
}

void CutFriut::btnLeftCallBack(engine::Ref* sender, engine::ui::TouchEventType type)
{
    auto* arrow = dynamic_cast<engine::ui::Widget*>(sender);
    if (ButtonTouch::isBegan(type) && arrow != nullptr && arrow->isBright()) {
        ButtonTouch::playClick();
        hand_->setReminderMoveCompleteAndStopAni(true);
    } else if (type == engine::ui::TouchEventType::ENDED && currentPage_ > 0) {
        turnToPage(currentPage_ - 1);
    }
}

void CutFriut::pageViewCallBack(engine::Ref*, engine::ui::PageView::EventType)
{
    const int shown = pageView_->getCurrentPageIndex();
    for (engine::Node* dot : pageDots_) {
        dot->setVisible(dot->getTag() == shown);
    }
    scrolling_ = false;
    // This has to be tested before the two page numbers are made equal below, or the lesson would
    // not start again after a turn.
    if (demonstrating_ && previousPage_ != currentPage_) {
        restartHandHint();
    }
    previousPage_ = currentPage_;
    auto setArrow = [](engine::ui::Widget* arrow, bool usable) {
        if (arrow != nullptr) {
            arrow->setBright(usable);
            arrow->setTouchEnabled(usable);
        }
    };
    // Brightness matters beyond looks, as the arrow callbacks play their sound only for a bright
    // arrow.
    setArrow(btnLeft_, currentPage_ != 0);
    setArrow(btnRight_, currentPage_ != PAGE_COUNT - 1);
}

// ----- choosing a fruit -----

void CutFriut::ImgFruitCallBack(engine::Ref* sender, engine::ui::TouchEventType type)
{
    auto* fruit = dynamic_cast<engine::ui::Widget*>(sender);
    if (fruit == nullptr || fruit->getNumberOfRunningActions() > 0 || scrolling_) {
        return;
    }
    if (ButtonTouch::pressed(type)) {
        SoundManage::getInstance()->playSound(RES_SOUND_ID_EFFECT_TAKEPROPS);
        if (!isFirst()) {
            stopKnifeHint();
        }
        if (isFirst()) {
            hand_->stopReminderAniAndHide();
            for (engine::ui::Widget* button : {btnReturn_, btnNext_}) {
                if (button != nullptr) {
                    button->setTouchEnabled(true);
                }
            }
            setPageFruitsTouchEnabled(true);
        }
        demonstrating_ = false;
        draggedFruit_ = fruit;
        dragStartPos_ = fruit->getPosition();
        lastTouchPos_ = fruit->getTouchBeganPosition();
    } else if (isMoved(type)) {
        // A fruit that has landed is no longer dragged, whatever the finger does.
        if (fruit != draggedFruit_) {
            return;
        }
        const engine::Vec2 at = fruit->getTouchMovePosition();
        fruit->setPosition(fruit->getPosition() + (at - lastTouchPos_));
        checkCollisionFruit();
        lastTouchPos_ = at;
    } else if (ButtonTouch::isLifted(type) && !isBusy() && fruit == draggedFruit_) {
        moveFruitToInitPos();
    }
}

void CutFriut::moveFruitToInitPos()
{
    engine::ui::Widget* fruit = draggedFruit_;
    draggedFruit_ = nullptr;
    if (fruit == nullptr) {
        return;
    }
    fruit->runAction(
        engine::Sequence::create({glideTo(*fruit, dragStartPos_, GLIDE_SPEED), engine::CallFunc::create([this] {
                                      demonstrating_ = true;
                                      if (!hand_->isVisible() && isFirst()) {
                                          restartHandHint();
                                      } else if (!isFirst()) {
                                          armKnifeHint();
                                      }
                                  })}));
}

void CutFriut::checkCollisionFruit()
{
    engine::ui::Widget* fruit = draggedFruit_;
    if (fruit == nullptr) {
        return;
    }
    const engine::Size& size = fruit->getContentSize();
    const engine::Rect fruitRect{
        fruit->convertToWorldSpaceAR(engine::Vec2{}) - engine::Vec2{size.width / 2.0f, size.height / 2.0f}, size};
    const int type = ItemTag::numberOf(fruit->getTag());
    if (!fruitRect.intersectsRect(boardRect_) || !isFruitType(type)) {
        return;
    }
    demonstrating_ = true;
    hand_->setReminderMoveCompleteAndStopAni(true);
    if (knife_ != nullptr) {
        knife_->setTouchEnabled(false);
    }
    for (Cut& cut : cuts_) {
        cut.done = false;
    }
    phase_ = isFirst() ? Phase::FIRST_FRUIT_LANDING : Phase::FRUIT_LANDING;
    Player::getInstance()->refreshFruitInfoByIndex(type);
    fadeOutSelectedFruitAndFadeInToInitPos();
    fadeInSelectedFruitOnChoppingBoard();
    draggedFruit_ = nullptr;
}

void CutFriut::fadeOutSelectedFruitAndFadeInToInitPos()
{
    engine::ui::Widget* fruit = draggedFruit_;
    if (fruit == nullptr) {
        return;
    }
    setPageFruitsTouchEnabled(false);
    const engine::Vec2 home = dragStartPos_;
    fruit->runAction(
        engine::Sequence::create({engine::FadeOut::create(FRUIT_FADE_SECONDS),
                                  engine::CallFunc::create([fruit, home] { fruit->setPosition(home); }),
                                  engine::FadeIn::create(FRUIT_FADE_SECONDS), engine::CallFunc::create([this] {
                                      const bool first = isFirst();
                                      phase_ = Phase::READY_TO_CUT;
                                      setPageFruitsTouchEnabled(true);
                                      if (first) {
                                          pulseKnife();
                                      } else {
                                          armKnifeHint();
                                      }
                                  })}));
}

void CutFriut::fadeInSelectedFruitOnChoppingBoard()
{
    if (boardFruit_ == nullptr) {
        return;
    }
    if (isFirst()) {
        boardFruit_->setOpacity(255);
    }
    for (engine::ui::ImageView* piece : pieces()) {
        if (piece != nullptr) {
            piece->setVisible(false);
        }
    }
    boardFruit_->runAction(
        engine::Sequence::create({engine::FadeOut::create(FRUIT_FADE_SECONDS), engine::CallFunc::create([this] {
                                      const FruitInfo* fruit = Player::getInstance()->getFruitInfo();
                                      boardFruit_->loadTexture(fruit->getFruitImgName());
                                      const std::pair<engine::ui::ImageView*, std::string> pieces[] = {
                                          {cuts_[LEFT].piece, fruit->getFruitLeftImgName()},
                                          {middlePiece_, fruit->getFruitMiddleImgName()},
                                          {cuts_[RIGHT].piece, fruit->getFruitRightImgName()}};
                                      for (const auto& [piece, picture] : pieces) {
                                          if (piece != nullptr) {
                                              piece->loadTexture(picture);
                                          }
                                      }
                                      // The cut-off pieces are stacked back onto the middle one: the whole fruit again.
                                      for (const Cut& cut : cuts_) {
                                          if (cut.piece != nullptr && middlePiece_ != nullptr) {
                                              cut.piece->setRotation(0.0f);
                                              cut.piece->setPosition(middlePiece_->getPosition());
                                          }
                                      }
                                  }),
                                  engine::FadeIn::create(FRUIT_FADE_SECONDS), engine::CallFunc::create([this] {
                                      boardFruit_->setOpacity(0);
                                      for (engine::ui::ImageView* piece : pieces()) {
                                          if (piece != nullptr) {
                                              piece->setVisible(true);
                                          }
                                      }
                                      if (knife_ != nullptr) {
                                          knife_->setTouchEnabled(true);
                                      }
                                  })}));
}

// ----- the knife -----

void CutFriut::pulseKnife()
{
    if (knife_ == nullptr) {
        return;
    }
    armKnifeHint();
    knife_->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::ScaleTo::create(KNIFE_PULSE_SECONDS, KNIFE_PULSE_SCALE),
                                  engine::ScaleTo::create(KNIFE_PULSE_SECONDS, KNIFE_REST_SCALE)})));
}

void CutFriut::armKnifeHint()
{
    scheduleOnce([this](float) { showKnifeHint(); }, KNIFE_HINT_DELAY, KNIFE_HINT_KEY);
}

void CutFriut::showKnifeHint()
{
    const auto uncut = std::find_if(cuts_.begin(), cuts_.end(), [](const Cut& cut) { return !cut.done; });
    engine::ui::Widget* line = uncut != cuts_.end() ? uncut->line : nullptr;
    engine::Node* parent = hand_->getParent();
    if (line == nullptr || parent == nullptr || isBusy()) {
        return;
    }
    hand_->showDragHint(parent->convertToNodeSpace(knife_->convertToWorldSpaceAR(engine::Vec2{})),
                        parent->convertToNodeSpace(line->convertToWorldSpaceAR(engine::Vec2{})));
}

void CutFriut::stopKnifeHint()
{
    unschedule(KNIFE_HINT_KEY);
    hand_->stopReminderAniAndHide();
}

void CutFriut::playLineTipAction()
{
    auto blink = [](engine::ui::Widget* line) {
        if (line != nullptr) {
            line->runAction(engine::RepeatForever::create(engine::Sequence::create(
                {engine::FadeIn::create(LINE_TIP_SECONDS), engine::FadeOut::create(LINE_TIP_SECONDS)})));
        }
    };
    for (const Cut& cut : cuts_) {
        if (!cut.done) {
            blink(cut.line);
        }
    }
}

void CutFriut::stopLineTips()
{
    for (const Cut& cut : cuts_) {
        stopLineTip(cut.line);
    }
}

void CutFriut::stopLineTip(engine::ui::Widget* line)
{
    if (line != nullptr) {
        // The blink never ends by itself and may be stopped at any brightness, hence the explicit
        // opacity of 0.
        line->stopAllActions();
        line->setOpacity(0);
    }
}

void CutFriut::ImgKnifCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (isFirst() || isBusy() || knife_ == nullptr) {
        return;
    }
    if (ButtonTouch::isBegan(type)) {
        stopKnifeHint();
        ButtonTouch::playClick();
        playLineTipAction();
        dragStartPos_ = knife_->getPosition();
        lastTouchPos_ = knife_->getTouchBeganPosition();
        knife_->stopAllActions();
        if (auto* picture = dynamic_cast<engine::ui::ImageView*>(knife_)) {
            picture->loadTexture(KNIFE_HELD_FRAME, engine::ui::TextureResType::PLIST);
        }
        setPageFruitsTouchEnabled(false);
    } else if (isMoved(type)) {
        const engine::Vec2 at = knife_->getTouchMovePosition();
        knife_->setPosition(knife_->getPosition() + (at - lastTouchPos_));
        checkCollisionKnife();
        lastTouchPos_ = at;
    } else if (ButtonTouch::isLifted(type)) {
        stopLineTips();
        stopAllActions();
        setPageFruitsTouchEnabled(true);
        moveKnifeToInitPos();
    }
}

void CutFriut::moveKnifeToInitPos()
{
    if (knife_ == nullptr) {
        return;
    }
    // Locked for the glide, so that a new grab cannot store a point on the way as the knife's
    // home.
    knife_->setTouchEnabled(false);
    knife_->runAction(
        engine::Sequence::create({glideTo(*knife_, dragStartPos_, GLIDE_SPEED), engine::CallFunc::create([this] {
                                      if (auto* picture = dynamic_cast<engine::ui::ImageView*>(knife_)) {
                                          picture->loadTexture(KNIFE_FRAME, engine::ui::TextureResType::PLIST);
                                      }
                                      knife_->setTouchEnabled(true);
                                      pulseKnife();
                                  })}));
}

void CutFriut::checkCollisionKnife()
{
    if (knife_ == nullptr || boardPanel_ == nullptr) {
        return;
    }
    for (engine::Node* blade : knife_->getChildren()) {
        const engine::Vec2 origin = boardPanel_->convertToNodeSpaceAR(blade->convertToWorldSpaceAR(engine::Vec2{}));
        const engine::Rect bladeRect{origin, blade->getContentSize()};
        for (Cut& cut : cuts_) {
            if (cut.done || !bladeRect.intersectsRect(cut.lineRect)) {
                continue;
            }
            knife_->setLocalZOrder(cut.knifeZOrder);
            cut.done = true;
            for (const Cut& other : cuts_) {
                if (!other.done) {
                    stopLineTip(other.line);
                }
            }
            cutting_ = &cut;
            playCutDownAction(cut.top, cut.bottom, cut.knifePosition);
            return;
        }
    }
}

void CutFriut::playCutDownAction(const engine::Vec2& top, const engine::Vec2& bottom, const engine::Vec2& knifePosition)
{
    phase_ = Phase::CUTTING;
    knife_->setTouchEnabled(false);
    SoundManage::getInstance()->playSound(RES_SOUND_ID_EFFECT_CUTFRUIT, true, true);
    const engine::Vec2 down = bottom - top;
    const float cutSeconds = down.length() / CUT_SPEED;
    knife_->runAction(engine::Sequence::create({
        glideTo(*knife_, knifePosition, GLIDE_SPEED),
        engine::DelayTime::create(CUT_WAIT_SECONDS),
        engine::Spawn::create(
            {engine::MoveBy::create(cutSeconds, down), engine::RotateBy::create(cutSeconds, CUT_ANGLE)}),
        engine::CallFunc::create([this] {
            SoundManage::getInstance()->stopSound();
            stopLineTips();
            knife_->runAction(engine::Sequence::create({glideTo(*knife_, dragStartPos_, GLIDE_SPEED),
                                                        engine::RotateBy::create(KNIFE_UNTILT_SECONDS, -CUT_ANGLE),
                                                        engine::CallFunc::create([this] { onKnifeBackAfterCut(); })}));
        }),
    }));
}

void CutFriut::onKnifeBackAfterCut()
{
    if (cutting_ != nullptr && cutting_->piece != nullptr) {
        cutting_->piece->runAction(
            engine::Spawn::create({engine::RotateTo::create(PIECE_SECONDS, cutting_->pieceAngle),
                                   engine::MoveBy::create(PIECE_SECONDS, cutting_->pieceShift)}));
    }
    cutting_ = nullptr;
    knife_->setLocalZOrder(KNIFE_REST_Z_ORDER);
    phase_ = Phase::READY_TO_CUT;
    if (auto* picture = dynamic_cast<engine::ui::ImageView*>(knife_)) {
        picture->loadTexture(KNIFE_FRAME, engine::ui::TextureResType::PLIST);
    }
    checkSecondKnifeFace();
}

void CutFriut::checkSecondKnifeFace()
{
    if (isLeftCut() && isRightCut()) {
        phase_ = Phase::CUT_DONE;
        setPageFruitsTouchEnabled(false);
        knife_->stopAllActions();
        knife_->setScale(KNIFE_REST_SCALE);
        playGreatAni();
        playFireworksPartActionAndGoToNextScene();
        return;
    }
    setPageFruitsTouchEnabled(true);
    knife_->setTouchEnabled(true);
    pulseKnife();
}

// ----- navigation -----

void CutFriut::btnReturnCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (ButtonTouch::clicked(type)) {
        SceneManager::getInstance()->showPreScene();
    }
}

void CutFriut::btnNextCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (ButtonTouch::clicked(type)) {
        SceneManager::getInstance()->showNextScene();
    }
}

void CutFriut::onKeyReleased(engine::KeyCode key, engine::Event*)
{
    // The back key works only while the return button is visible and isShowBtn_ is set; clearing
    // the flag keeps a repeated press from going back twice.
    if (key != engine::KeyCode::BACK || !isShowBtn_ || btnReturn_ == nullptr || !btnReturn_->isVisible()) {
        return;
    }
    isShowBtn_ = false;
    btnReturn_->setTouchEnabled(false);
    // A cut in progress leaves no looping knife sound behind.
    SoundManage::getInstance()->stopSound();
    SceneManager::getInstance()->showPreScene();
}

engine::RenderTexture* CutFriut::getPictureRender()
{
    // The return button is left out of the picture.
    return renderRootLayoutWithout({btnReturn_});
}
