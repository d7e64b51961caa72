#include "game/decoration/PagePickerWindow.h"

#include "game/decoration/SkHand.h"
#include "game/platform/QorJni.h"
#include "game/shell/ButtonTouch.h"
#include "game/util/DesignMetrics.h"

#include <functional>

// Both names are kept as bare pointers and read later in initUI, so the strings must outlive the
// constructor call; string literals do.
PagePickerWindow::PagePickerWindow(EWINDOW_INDEX index, const char* targetName, const char* benchName)
    : PickerWindow(index), targetName_(targetName), benchName_(benchName)
{
}

// initUI comes first because the later steps look up widgets under the root it loads, and the hand
// has to exist before the start action, whose last step plays the lesson with it.
bool PagePickerWindow::init()
{
    if (!WindowBase::init()) {
        return false;
    }
    initUI();
    initItems();
    initSkHand();
    // initUI has already asked for the banner, so this choice comes after it and has the last
    // word.
    if (bannerAfterInit()) {
        QorJni::getInstance()->showBannerAD();
    } else {
        QorJni::getInstance()->hideBannerAD();
    }
    palyStartAction();
    return true;
}

void PagePickerWindow::initUI()
{
    if (!initRoot("PagePickerWindow")) {
        return;
    }
    using namespace std::placeholders;
    auto arrow = [this](const char* name, void (PagePickerWindow::*handler)(engine::Ref*, engine::ui::TouchEventType)) {
        engine::ui::Widget* button = seekWidget(name);
        if (button != nullptr) {
            button->addTouchEventListener(std::bind(handler, this, _1, _2));
            button->setPositionY(button->getPositionY() * DZ_SCALE_H);
            button->setTouchEnabled(false);
        }
        return button;
    };
    if ((btnLeft_ = arrow("Button_Left", &PagePickerWindow::btnLeftCallBack)) != nullptr) {
        btnLeft_->setBright(false);
    }
    btnRight_ = arrow("Button_Right", &PagePickerWindow::btnRightCallBack);
    if ((pageView_ = dynamic_cast<engine::ui::PageView*>(seekWidget("PageView"))) != nullptr) {
        pageView_->setPosition(PAGE_VIEW_START_X, pageView_->getPositionY() * DZ_SCALE_H);
        pageView_->addEventListener(std::bind(&PagePickerWindow::pageViewCallBack, this, _1, _2));
        pageView_->setTouchEnabled(false);
    }
    if (engine::ui::Widget* target = seekWidget(targetName_)) {
        targetRect_ = readTarget(target);
    }
    bench_ = dynamic_cast<engine::ui::ImageView*>(seekWidget(benchName_));
    showCake();
    if (engine::ui::Widget* dots = seekWidget("PanelDots")) {
        dots->setPositionY(dots->getPositionY() * DZ_SCALE_H);
        for (engine::Node* child : dots->getChildren()) {
            auto* dot = dynamic_cast<engine::ui::Widget*>(child);
            if (dot != nullptr && dot->getTag() >= 0 && dot->getTag() <= LAST_DOT_TAG) {
                dots_.push_back(dot);
            }
        }
        lightDotWihtPageIndex(currentPage_);
    }
    QorJni::getInstance()->showBannerAD();
    showPlayPopAD();
}

void PagePickerWindow::initItems()
{
    using namespace std::placeholders;
    for (const char* name : {"Panel_Page_1", "Panel_Page_2", "Panel_Page_3"}) {
        engine::ui::Widget* page = seekWidget(name);
        if (page == nullptr) {
            continue;
        }
        for (engine::Node* child : page->getChildren()) {
            if (auto* item = dynamic_cast<engine::ui::Widget*>(child)) {
                item->addTouchEventListener(std::bind(&PagePickerWindow::imgItemCallBack, this, _1, _2));
                items_.push_back(item);
            }
        }
    }
}

void PagePickerWindow::initSkHand()
{
    // Only the height follows the screen; the drop of 10 is taken off afterwards, unscaled. At a
    // scale of 1 the hand starts at (162, 740).
    handBegin_ = engine::Vec2{HAND_BEGIN_X, HAND_BEGIN_Y * DZ_SCALE_H - HAND_BEGIN_DROP};
    hand_ = SkHand::create();
    engine::Node* parent = getMLayout() != nullptr ? static_cast<engine::Node*>(getMLayout()) : this;
    parent->addChild(hand_, HAND_Z_ORDER);
    hand_->setVisible(false);
}

void PagePickerWindow::palyStartAction()
{
    if (pageView_ == nullptr) {
        return;
    }
    const engine::Vec2 home{0.0f, pageView_->getPositionY()};
    const float seconds = pageView_->getPosition().distance(home) / GLIDE_SPEED;
    pageView_->runAction(engine::Sequence::create({
        engine::MoveTo::create(seconds, home),
        engine::DelayTime::create(START_WAIT),
        engine::CallFunc::create([this] {
            for (const char* name : {"Panel_Page_1", "Panel_Page_2", "Panel_Page_3"}) {
                if (engine::ui::Widget* page = seekWidget(name)) {
                    page->setTouchEnabled(true);
                }
            }
            setImgItemsTouchEnable(true);
            playDragLesson();
            if (btnRight_ != nullptr) {
                btnRight_->setTouchEnabled(true);
            }
        }),
    }));
}

// Opacity is put back to full because the animation may be cut off partway through a fade, and the
// next lesson would otherwise start with a faint hand.
void PagePickerWindow::stopHand()
{
    hand_->getSkHandAni()->stopAllActions();
    hand_->setOpacity(255);
    hand_->stopReminderAniAndHide();
}

void PagePickerWindow::playDragLesson()
{
    hand_->stopHandAni();
    hand_->playReminderMoveAniFromBeginToEnd(handBegin_, handEnd(), HAND_PRESS_FOREVER, 0.0f);
}

void PagePickerWindow::playReminderMoveSaucer()
{
    playDragLesson();
}

void PagePickerWindow::stopReminderMoveSaucer()
{
    stopHand();
}

void PagePickerWindow::imgItemCallBack(engine::Ref* sender, engine::ui::TouchEventType type)
{
    auto* item = dynamic_cast<engine::ui::Widget*>(sender);
    // An item still gliding or fading home is not the finger's.
    if (item == nullptr || item->getNumberOfRunningActions() > 0) {
        return;
    }
    switch (type) {
    case engine::ui::TouchEventType::BEGAN:
        ButtonTouch::playClick();
        stopHand();
        draggedItem_ = item;
        itemStartPos_ = item->getPosition();
        lastTouchPos_ = item->getTouchBeganPosition();
        break;
    case engine::ui::TouchEventType::MOVED: {
        if (item != draggedItem_) {
            return;
        }
        const engine::Vec2 at = item->getTouchMovePosition();
        item->setPosition(item->getPosition() + (at - lastTouchPos_));
        checkCollisionItem();
        lastTouchPos_ = at;
        break;
    }
    case engine::ui::TouchEventType::ENDED:
    case engine::ui::TouchEventType::CANCELED:
        if (!dropped_ && item == draggedItem_) {
            moveItemToInitPos();
        }
        break;
    }
}

// Tests a small box around the item's anchor, in world space, so targetRect_ must be in world
// space as well. A 200 by 100 item with its anchor at (300, 400) gets a box of 56 by 28, from x
// 272 to 328 and y 386 to 414. The flag is set before the fades begin, so one drag cannot count
// twice.
void PagePickerWindow::checkCollisionItem()
{
    if (draggedItem_ == nullptr || dropped_) {
        return;
    }
    const engine::Vec2 at = draggedItem_->convertToWorldSpaceAR(engine::Vec2{});
    const engine::Size& size = draggedItem_->getContentSize();
    const float w = size.width * HIT_BOX_SCALE;
    const float h = size.height * HIT_BOX_SCALE;
    if (!engine::Rect{at.x - 0.5f * w, at.y - 0.5f * h, w, h}.intersectsRect(targetRect_)) {
        return;
    }
    dropped_ = true;
    fadeOutSelectedItemAndFadeInToInitPos();
    fadeInSelectedItemOnCookingBench();
}

// Locks every item for the full second of both fades, and moves the item home while it is
// invisible. The item and its home are copied into the actions, so they do not depend on members
// that a later touch overwrites.
void PagePickerWindow::fadeOutSelectedItemAndFadeInToInitPos()
{
    setImgItemsTouchEnable(false);
    engine::ui::Widget* item = draggedItem_;
    const engine::Vec2 home = itemStartPos_;
    item->runAction(engine::Sequence::create({
        engine::FadeOut::create(FADE_SECONDS),
        engine::CallFunc::create([item, home] { item->setPosition(home); }),
        engine::FadeIn::create(FADE_SECONDS),
        engine::CallFunc::create([this] {
            dropped_ = false;
            setImgItemsTouchEnable(true);
        }),
    }));
}

// The tag is read now because the actions run later. showChoice goes before addPartOnMenuNext, so
// the choice is in place when Next is dressed up. Without a bench image neither step runs.
void PagePickerWindow::fadeInSelectedItemOnCookingBench()
{
    if (bench_ == nullptr) {
        return;
    }
    const int tag = draggedItem_->getTag();
    bench_->runAction(engine::Sequence::create({
        engine::CallFunc::create([this, tag] { showChoice(tag); }),
        engine::CallFunc::create([this] { addPartOnMenuNext(); }),
    }));
}

// Glides back at constant speed, so a longer way takes longer. The lesson is then replayed only on
// the first page, while Next is hidden and the hand is not already showing.
void PagePickerWindow::moveItemToInitPos()
{
    engine::ui::Widget* item = draggedItem_;
    const float seconds = item->getPosition().distance(itemStartPos_) / GLIDE_SPEED;
    item->runAction(engine::Sequence::create({
        engine::MoveTo::create(seconds, itemStartPos_),
        engine::CallFunc::create([this] {
            const bool nextShown = btnNext_ != nullptr && btnNext_->isVisible();
            if (!hand_->isVisible() && !nextShown && currentPage_ == 0) {
                playDragLesson();
            }
        }),
    }));
}

void PagePickerWindow::setImgItemsTouchEnable(bool enabled)
{
    for (engine::ui::Widget* item : items_) {
        item->setTouchEnabled(enabled);
    }
}

void PagePickerWindow::lightDotWihtPageIndex(int index)
{
    for (engine::ui::Widget* dot : dots_) {
        dot->setVisible(dot->getTag() == index);
    }
}

// Page 0 lights only the right arrow, page 1 both and page 2 only the left; an unlit arrow takes
// no touch either.
void PagePickerWindow::showArrows()
{
    const bool left = currentPage_ > 0;
    const bool right = currentPage_ < PAGE_COUNT - 1;
    for (auto [button, on] : {std::pair{btnLeft_, left}, std::pair{btnRight_, right}}) {
        if (button != nullptr) {
            button->setBright(on);
            button->setTouchEnabled(on);
        }
    }
}

// Takes the page from the view itself, so currentPage_ is corrected whichever way the page was
// turned.
void PagePickerWindow::pageViewCallBack(engine::Ref*, engine::ui::PageView::EventType)
{
    const int page = pageView_ != nullptr ? pageView_->getCurrentPageIndex() : currentPage_;
    lightDotWihtPageIndex(page);
    previousPage_ = currentPage_;
    currentPage_ = page;
    showArrows();
}

void PagePickerWindow::btnLeftCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (ButtonTouch::pressed(type)) {
        stopHand();
    } else if (type == engine::ui::TouchEventType::ENDED && currentPage_ > 0 && pageView_ != nullptr) {
        previousPage_ = currentPage_;
        --currentPage_;
        pageView_->scrollToPage(currentPage_);
    }
}

void PagePickerWindow::btnRightCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (ButtonTouch::pressed(type)) {
        stopHand();
    } else if (type == engine::ui::TouchEventType::ENDED && currentPage_ < PAGE_COUNT - 1 && pageView_ != nullptr) {
        previousPage_ = currentPage_;
        ++currentPage_;
        pageView_->scrollToPage(currentPage_);
    }
}
