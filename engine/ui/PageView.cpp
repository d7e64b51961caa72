/*
 * Lays pages out in a row inside the scroll view's container and keeps the container resting on
 * one page. Adding, removing or resizing leads to layoutPages, which places the pages and moves
 * back to the current one unless a glide or drag is in progress. A finished drag picks a target
 * page and goes through glideTo, the one place that marks a glide as a page turn;
 * onAutoScrollFinished reports only such glides.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
// A swipe faster than this (design units per second) turns the page whatever its length.
constexpr float FLICK_SPEED = 400.0f;
} // namespace

PageView* PageView::create()
{
    return createAutoreleased<PageView>();
}

PageView::PageView() = default;

bool PageView::init()
{
    if (!ScrollView::init()) {
        return false;
    }
    setDirection(Direction::HORIZONTAL);
    setInertiaScrollEnabled(false);
    setScrollBarEnabled(false);
    return true;
}

// ----- pages -----

void PageView::addPage(Widget* page)
{
    insertPage(page, static_cast<int>(getPageCount()));
}

void PageView::insertPage(Widget* page, int index)
{
    // Negative when the page is null or already has a parent; nothing has changed then.
    const int at = insertOrderedWidget(page, index);
    if (at < 0) {
        return;
    }
    if (currentPageIndex_ < 0) {
        currentPageIndex_ = 0;
    } else if (at <= currentPageIndex_ && getOrderedWidgetCount() > 1) {
        // With page 1 showing, an insert at 0 or 1 moves it to index 2.
        ++currentPageIndex_; // the page on show stays on show
    }
    layoutPages();
}

void PageView::removePage(Widget* page)
{
    removeChild(page, true);
}

void PageView::removePageAtIndex(int index)
{
    if (Widget* page = getItem(index)) {
        removeChild(page, true);
    }
}

void PageView::removeAllPages()
{
    removeAllChildrenWithCleanup(true);
}

int PageView::clampIndex(int index) const
{
    const auto count = static_cast<int>(getOrderedWidgetCount());
    // An empty view gives -1, which also keeps std::clamp from getting an upper bound below its
    // lower one.
    return count == 0 ? -1 : std::clamp(index, 0, count - 1);
}

Vec2 PageView::positionOfPage(int index) const
{
    // The container moves left to show later pages: page 2 in a 320 wide view rests at x = -640.
    // Index -1 counts as page 0.
    return {-static_cast<float>(std::max(index, 0)) * getContentSize().width, 0.0f};
}

void PageView::layoutPages()
{
    // Resizing or moving things below may lead back here, so a nested call returns at once. The
    // container check covers a size set before init has created it.
    if (layingOut_ || !getInnerContainer()) {
        return;
    }
    layingOut_ = true;
    const std::vector<Widget*> pages = getOrderedWidgets();
    const Size& view = getContentSize();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        Widget* page = pages[i];
        // Only Layout pages are resized; other widgets keep their own size.
        if (dynamic_cast<Layout*>(page)) {
            page->setContentSize(view);
        }
        // Distance from the page's position to its lower left corner, so that the corner, not the
        // anchor, lands on the slot. A 320 wide page anchored in its middle has offset -160, so as
        // page 1 it is positioned at 480.
        const Vec2 offset = page->getBoundingBox().origin - page->getPosition();
        page->setPosition(Vec2{static_cast<float>(i) * view.width, 0.0f} - offset);
    }
    // Has to precede the move below, because positions are clamped to a range derived from this
    // size.
    setInnerContainerSize({view.width * static_cast<float>(pages.size()), view.height});
    currentPageIndex_ = clampIndex(currentPageIndex_);
    if (!isAutoScrolling() && !isDragging()) {
        setInnerContainerPosition(positionOfPage(currentPageIndex_));
    }
    layingOut_ = false;
}

void PageView::setContentSize(const Size& size)
{
    ScrollView::setContentSize(size);
    layoutPages();
}

// ----- turning -----

int PageView::getCurrentPageIndex() const
{
    return clampIndex(currentPageIndex_);
}

void PageView::setCurrentPageIndex(int index)
{
    stopAutoScroll();
    // Clearing the flag along with the glide keeps the abandoned turn from being reported.
    turning_ = false;
    currentPageIndex_ = clampIndex(index);
    setInnerContainerPosition(positionOfPage(currentPageIndex_));
}

void PageView::scrollToPage(int index)
{
    const float distance = std::fabs(getInnerContainerPosition().x - positionOfPage(clampIndex(index)).x);
    glideTo(index, distance / GLIDE_SPEED);
}

void PageView::scrollToPage(int index, float seconds)
{
    glideTo(index, seconds);
}

void PageView::glideTo(int index, float seconds)
{
    if (getOrderedWidgetCount() == 0) {
        return;
    }
    currentPageIndex_ = clampIndex(index);
    turning_ = true;
    // Not attenuated, so the page moves at constant speed.
    startAutoScroll(positionOfPage(currentPageIndex_), seconds, false);
}

void PageView::handleDragEnded()
{
    if (getOrderedWidgetCount() == 0) {
        return;
    }
    const float width = getContentSize().width;
    const float x = getInnerContainerPosition().x;
    if (width <= 0.0f) {
        return;
    }
    const float resting = positionOfPage(currentPageIndex_).x;
    if (x == resting) {
        return; // a tap, not a swipe
    }
    // The nearest page wins first: x = -500 with width 320 rounds 1.56 to page 2. The threshold
    // and flick tests matter only when the nearest page is still the current one; with width 320
    // and threshold 0.15, a drag of more than 48 units turns.
    int target = clampIndex(static_cast<int>(std::lround(-x / width)));
    if (target == currentPageIndex_) {
        const float offset = x - resting; // < 0: dragged towards the next page
        const float speed = getDragVelocity().x;
        if (offset < -turnThreshold_ * width || speed < -FLICK_SPEED) {
            target = clampIndex(currentPageIndex_ + 1);
        } else if (offset > turnThreshold_ * width || speed > FLICK_SPEED) {
            target = clampIndex(currentPageIndex_ - 1);
        }
    }
    scrollToPage(target);
}

void PageView::onAutoScrollFinished()
{
    if (!turning_) {
        return;
    }
    turning_ = false;
    if (eventCallback_) {
        // A copy is called, so the listener may replace itself while it runs. turning_ is already
        // clear, so it may also start another turn.
        const EventCallback callback = eventCallback_;
        callback(this, EventType::TURNING);
    }
}

// ----- children are pages -----

bool PageView::adoptChildWidget(Widget* widget)
{
    addPage(widget);
    return true;
}

void PageView::removeChild(Node* child, bool cleanup)
{
    const int index = indexOfOrderedWidget(dynamic_cast<const Widget*>(child));
    // Looked up before the removal, while the page still has an index. When the current page
    // itself goes, the index stays and the following page takes its place, or the last one after
    // clamping.
    if (index >= 0 && index < currentPageIndex_) {
        --currentPageIndex_; // the page on show stays on show
    }
    ScrollView::removeChild(child, cleanup);
}

// ----- cloning -----

Widget* PageView::createCloneInstance() const
{
    return PageView::create();
}

void PageView::copySpecialProperties(const Widget* model)
{
    ScrollView::copySpecialProperties(model);
    if (const auto* view = dynamic_cast<const PageView*>(model)) {
        turnThreshold_ = view->turnThreshold_;
    }
}

void PageView::copyClonedWidgetChildren(const Widget* model)
{
    ScrollView::copyClonedWidgetChildren(model);
    if (const auto* view = dynamic_cast<const PageView*>(model)) {
        // Runs after the pages were cloned, since the index is clamped to the pages that exist.
        setCurrentPageIndex(view->getCurrentPageIndex());
    }
}

} // namespace engine::ui
