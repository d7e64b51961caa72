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

void PageView::prunePages() const
{
    Layout* inner = getInnerContainer();
    std::erase_if(pages_, [inner](const RefPtr<Widget>& page) { return page->getParent() != inner; });
}

void PageView::addPage(Widget* page)
{
    insertPage(page, static_cast<int>(getPageCount()));
}

void PageView::insertPage(Widget* page, int index)
{
    if (!page || page->getParent()) {
        return;
    }
    prunePages();
    const int at = std::clamp(index, 0, static_cast<int>(pages_.size()));
    pages_.insert(pages_.begin() + at, RefPtr<Widget>(page));
    getInnerContainer()->addChild(page, page->getLocalZOrder());
    if (currentPageIndex_ < 0) {
        currentPageIndex_ = 0;
    } else if (at <= currentPageIndex_ && pages_.size() > 1) {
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

std::vector<Widget*> PageView::getPages() const
{
    prunePages();
    std::vector<Widget*> pages;
    pages.reserve(pages_.size());
    for (const RefPtr<Widget>& page : pages_) {
        pages.push_back(page.get());
    }
    return pages;
}

std::size_t PageView::getPageCount() const
{
    prunePages();
    return pages_.size();
}

Widget* PageView::getItem(int index) const
{
    prunePages();
    if (index < 0 || index >= static_cast<int>(pages_.size())) {
        return nullptr;
    }
    return pages_[static_cast<std::size_t>(index)].get();
}

int PageView::clampIndex(int index) const
{
    if (pages_.empty()) {
        return -1;
    }
    return std::clamp(index, 0, static_cast<int>(pages_.size()) - 1);
}

Vec2 PageView::positionOfPage(int index) const
{
    return {-static_cast<float>(std::max(index, 0)) * getContentSize().width, 0.0f};
}

void PageView::layoutPages()
{
    if (layingOut_ || !getInnerContainer()) {
        return;
    }
    layingOut_ = true;
    prunePages();
    const Size& view = getContentSize();
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        Widget* page = pages_[i].get();
        if (dynamic_cast<Layout*>(page)) {
            page->setContentSize(view);
        }
        const Vec2 offset = page->getBoundingBox().origin - page->getPosition();
        page->setPosition(Vec2{static_cast<float>(i) * view.width, 0.0f} - offset);
    }
    setInnerContainerSize({view.width * static_cast<float>(pages_.size()), view.height});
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
    prunePages();
    return clampIndex(currentPageIndex_);
}

void PageView::setCurrentPageIndex(int index)
{
    prunePages();
    stopAutoScroll();
    turning_ = false;
    currentPageIndex_ = clampIndex(index);
    setInnerContainerPosition(positionOfPage(currentPageIndex_));
}

void PageView::scrollToPage(int index)
{
    prunePages();
    const float distance = std::fabs(getInnerContainerPosition().x - positionOfPage(clampIndex(index)).x);
    glideTo(index, distance / GLIDE_SPEED);
}

void PageView::scrollToPage(int index, float seconds)
{
    prunePages();
    glideTo(index, seconds);
}

void PageView::glideTo(int index, float seconds)
{
    if (pages_.empty()) {
        return;
    }
    currentPageIndex_ = clampIndex(index);
    turning_ = true;
    startAutoScroll(positionOfPage(currentPageIndex_), seconds, false);
}

void PageView::handleDragEnded()
{
    prunePages();
    if (pages_.empty()) {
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
        const EventCallback callback = eventCallback_;
        callback(this, EventType::TURNING);
    }
}

// ----- children are pages -----

void PageView::addChild(Node* child)
{
    addChild(child, child ? child->getLocalZOrder() : 0);
}

void PageView::addChild(Node* child, int localZOrder)
{
    if (auto* page = dynamic_cast<Widget*>(child); page && !page->getParent()) {
        page->setLocalZOrder(localZOrder);
        addPage(page);
    } else {
        ScrollView::addChild(child, localZOrder);
    }
}

void PageView::addChild(Node* child, int localZOrder, int tag)
{
    if (child && !child->getParent()) {
        child->setTag(tag);
    }
    addChild(child, localZOrder);
}

void PageView::addChild(Node* child, int localZOrder, const std::string& name)
{
    if (child && !child->getParent()) {
        child->setName(name);
    }
    addChild(child, localZOrder);
}

void PageView::removeChild(Node* child, bool cleanup)
{
    prunePages();
    const auto it = std::find_if(pages_.begin(), pages_.end(),
                                 [child](const RefPtr<Widget>& page) { return page.get() == child; });
    if (it != pages_.end() && static_cast<int>(it - pages_.begin()) < currentPageIndex_) {
        --currentPageIndex_; // the page on show stays on show
    }
    ScrollView::removeChild(child, cleanup);
    layoutPages();
}

void PageView::removeAllChildrenWithCleanup(bool cleanup)
{
    pages_.clear();
    ScrollView::removeAllChildrenWithCleanup(cleanup);
    currentPageIndex_ = -1;
    layoutPages();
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
    const auto* view = dynamic_cast<const PageView*>(model);
    if (!view) {
        return;
    }
    for (Widget* page : view->getPages()) {
        if (Widget* copy = page->clone()) {
            addPage(copy);
        }
    }
    setCurrentPageIndex(view->getCurrentPageIndex());
}

} // namespace engine::ui
