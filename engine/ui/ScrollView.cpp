/*
 * Moves one inner Layout, the container, behind a clipped view and routes child operations to it.
 * Touches on the view and touches on its children feed the same drag state; a released drag
 * springs back, coasts on or stays put. One scheduled step drives glides, inertia, the drag clock
 * and the scroll bar's fade, and stops itself when nothing is left to do. Container positions run
 * from a negative minimum up to 0, and y = 0 shows the bottom of the content. init creates the
 * container, so it must run before the geometry and child calls.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/detail/Shapes.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
// Lets ensureStepping see whether the step is already scheduled, and lets step unschedule it.
const char* const STEP_KEY = "engine.ui.ScrollView.step";
// A child's touch becomes a scroll once the finger has travelled this far along a scrolling axis.
constexpr float TAKE_OVER_DISTANCE = 10.0f;
// The flick speed is measured over the last 0.1 s of the drag.
constexpr float VELOCITY_WINDOW = 0.1f;
// A flick loses 98 % of its speed per second, and stops below 30 units per second.
constexpr float INERTIA_DECAY = 4.0f;
constexpr float INERTIA_MIN_SPEED = 30.0f;
// Used after a drag released past an end and after inertia runs over one.
constexpr float BOUNCE_BACK_SECONDS = 0.3f;
// Past an end, a drag moves the content at half the finger's speed, and at most half a view.
constexpr float BOUNCE_RESISTANCE = 0.5f;
constexpr float BOUNCE_MAX_FRACTION = 0.5f;
constexpr float SCROLL_BAR_WIDTH = 6.0f;
constexpr float SCROLL_BAR_MARGIN = 4.0f;
// A fully visible bar is gone half a second after movement stops.
constexpr float SCROLL_BAR_FADE_PER_SECOND = 2.0f;
constexpr Color3B SCROLL_BAR_COLOR = Color3B::fromHex(0x3D2C2E);
// Strength of a fully shown bar, before the fade and the widget's opacity reduce it.
constexpr std::uint8_t SCROLL_BAR_ALPHA = 110;

float clampPercent(float percent)
{
    if (!(percent >= 0.0f)) { // also catches NaN
        return 0.0f;
    }
    return std::min(percent, 100.0f);
}

float easeOutCubic(float t)
{
    // Fast at first, slow at the end: halfway through the time, 1 - 0.125 = 0.875 of the way is
    // covered.
    const float u = 1.0f - t;
    return 1.0f - u * u * u;
}
} // namespace

ScrollView* ScrollView::create()
{
    return createAutoreleased<ScrollView>();
}

ScrollView::ScrollView() = default;

bool ScrollView::init()
{
    if (!Layout::init()) {
        return false;
    }
    setClippingEnabled(true);
    setTouchEnabled(true);
    innerContainer_ = Layout::create();
    // The two-argument base call: the one-argument form would forward into the container itself.
    Layout::addChild(innerContainer_, 1);
    return true;
}

// ----- geometry -----

const Size& ScrollView::getInnerContainerSize() const
{
    return innerContainer_->getContentSize();
}

const Vec2& ScrollView::getInnerContainerPosition() const
{
    return innerContainer_->getPosition();
}

void ScrollView::setContentSize(const Size& size)
{
    Layout::setContentSize(size);
    // The size may be set before init has created the container. Afterwards the container is sized
    // again, because it may never be smaller than the view.
    if (innerContainer_) {
        setInnerContainerSize(innerContainer_->getContentSize());
    }
}

// Grows the request to at least the view and keeps the visible top in place. With a view 300 high,
// content going from 500 to 700 at y = -100 moves to y = -300, so its top edge stays at 400. The
// final clamp pulls the position back when the content has shrunk.
void ScrollView::setInnerContainerSize(const Size& size)
{
    const Size& view = getContentSize();
    const Size grown{std::max(size.width, view.width), std::max(size.height, view.height)};
    const Size old = innerContainer_->getContentSize();
    Vec2 position = innerContainer_->getPosition();
    position.y -= grown.height - old.height; // keep the top edge where it was
    innerContainer_->setContentSize(grown);
    innerContainer_->setPosition(clampToScrollRange(position));
}

Vec2 ScrollView::getMinInnerPosition() const
{
    const Size& view = getContentSize();
    const Size& inner = innerContainer_->getContentSize();
    // A view 300 high over content 700 high gives -400, the position that shows the top. Content
    // no larger than the view gives 0, so that axis cannot scroll.
    return {std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height)};
}

Vec2 ScrollView::clampToScrollRange(const Vec2& position) const
{
    const Vec2 low = getMinInnerPosition();
    return {std::clamp(position.x, low.x, 0.0f), std::clamp(position.y, low.y, 0.0f)};
}

void ScrollView::setInnerContainerPosition(const Vec2& position)
{
    // Clamps, unlike the drag and inertia code, which sets the container directly in order to
    // overshoot.
    innerContainer_->setPosition(clampToScrollRange(position));
}

Vec2 ScrollView::axisMask() const
{
    switch (direction_) {
    case Direction::VERTICAL:
        return {0.0f, 1.0f};
    case Direction::HORIZONTAL:
        return {1.0f, 0.0f};
    case Direction::BOTH:
        return {1.0f, 1.0f};
    case Direction::NONE:
        break;
    }
    // A zero mask for NONE removes all drag movement and hides both bars.
    return {};
}

// ----- percentages -----

void ScrollView::jumpToPercentVertical(float percent)
{
    // A glide left running would overwrite the jump on the next step.
    stopAutoScroll();
    const Vec2 low = getMinInnerPosition();
    // Vertical percentages count from the top, hence the inversion: with a minimum of -400, 0 % is
    // y = -400, 25 % is -300 and 100 % is 0.
    setInnerContainerPosition({getInnerContainerPosition().x, low.y * (1.0f - clampPercent(percent) / 100.0f)});
}

void ScrollView::jumpToPercentHorizontal(float percent)
{
    stopAutoScroll();
    const Vec2 low = getMinInnerPosition();
    // Not inverted, because x = 0 already shows the left end; 100 % is the minimum x.
    setInnerContainerPosition({low.x * clampPercent(percent) / 100.0f, getInnerContainerPosition().y});
}

void ScrollView::jumpToPercentBothDirection(const Vec2& percent)
{
    stopAutoScroll();
    const Vec2 low = getMinInnerPosition();
    setInnerContainerPosition(
        {low.x * clampPercent(percent.x) / 100.0f, low.y * (1.0f - clampPercent(percent.y) / 100.0f)});
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated)
{
    // The target is fixed here from the present sizes; resizing the content during the glide does
    // not move it.
    const Vec2 low = getMinInnerPosition();
    startAutoScroll({getInnerContainerPosition().x, low.y * (1.0f - clampPercent(percent) / 100.0f)}, seconds,
                    attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated)
{
    const Vec2 low = getMinInnerPosition();
    startAutoScroll({low.x * clampPercent(percent) / 100.0f, getInnerContainerPosition().y}, seconds, attenuated);
}

void ScrollView::scrollToPercentBothDirection(const Vec2& percent, float seconds, bool attenuated)
{
    const Vec2 low = getMinInnerPosition();
    startAutoScroll({low.x * clampPercent(percent.x) / 100.0f, low.y * (1.0f - clampPercent(percent.y) / 100.0f)},
                    seconds, attenuated);
}

float ScrollView::getScrolledPercentVertical() const
{
    const float low = getMinInnerPosition().y;
    // Returns 0 when the content fits, which also avoids dividing by zero. During an overshoot the
    // result leaves 0..100: y = 40 with a minimum of -400 gives 110.
    return low < 0.0f ? (1.0f - getInnerContainerPosition().y / low) * 100.0f : 0.0f;
}

float ScrollView::getScrolledPercentHorizontal() const
{
    const float low = getMinInnerPosition().x;
    return low < 0.0f ? getInnerContainerPosition().x / low * 100.0f : 0.0f;
}

// ----- gliding -----

void ScrollView::startAutoScroll(const Vec2& target, float seconds, bool attenuated)
{
    inertia_ = false;
    autoScrolling_ = true;
    // The start is not clamped, since a spring-back begins outside the range; only the target is.
    autoScrollStart_ = getInnerContainerPosition();
    autoScrollTarget_ = clampToScrollRange(target);
    // A negative, infinite or NaN duration becomes 0, and the glide lands on the next step.
    autoScrollDuration_ = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    autoScrollElapsed_ = 0.0f;
    autoScrollAttenuated_ = attenuated;
    ensureStepping();
}

void ScrollView::stopAutoScroll()
{
    // The content stays where it is, and onAutoScrollFinished is not called for a glide stopped
    // this way.
    autoScrolling_ = false;
    inertia_ = false;
}

void ScrollView::ensureStepping()
{
    if (!isScheduled(STEP_KEY)) {
        schedule([this](float dt) { step(dt); }, 0.0f, STEP_KEY);
    }
}

void ScrollView::step(float dt)
{
    // The clock advances only while the step is scheduled. Drag samples take their times from it,
    // which is why a drag begins with ensureStepping.
    clock_ += dt;
    if (autoScrolling_) {
        stepAutoScroll(dt);
    } else if (inertia_) {
        stepInertia(dt);
    }
    // Worked out after the steps above, because they may have ended a movement or turned inertia
    // into a spring-back.
    const bool moving = dragging_ || autoScrolling_ || inertia_;
    if (!moving) {
        scrollBarOpacity_ = std::max(0.0f, scrollBarOpacity_ - SCROLL_BAR_FADE_PER_SECOND * dt);
        if (scrollBarOpacity_ <= 0.0f) {
            unschedule(STEP_KEY);
        }
    }
}

void ScrollView::stepAutoScroll(float dt)
{
    autoScrollElapsed_ += dt;
    // The small tolerance keeps rounding in the summed frame times from costing an extra frame. A
    // zero duration is done at once, so the division below never sees 0.
    const bool done = autoScrollElapsed_ + 1e-4f >= autoScrollDuration_;
    const float t = done ? 1.0f : autoScrollElapsed_ / autoScrollDuration_;
    const float progress = autoScrollAttenuated_ ? easeOutCubic(t) : t;
    innerContainer_->setPosition(autoScrollStart_ + (autoScrollTarget_ - autoScrollStart_) * progress);
    scrollBarOpacity_ = 1.0f;
    if (done) {
        // Cleared before the hook, so a glide started from inside the hook is not cancelled on
        // return.
        autoScrolling_ = false;
        RefPtr<ScrollView> keepAlive(this);
        onAutoScrollFinished();
    }
}

void ScrollView::stepInertia(float dt)
{
    const Vec2 wanted = getInnerContainerPosition() + inertiaVelocity_ * dt;
    const Vec2 clamped = clampToScrollRange(wanted);
    if (clamped != wanted) {
        inertia_ = false;
        if (bounceEnabled_) {
            // Overshoot a little, then spring back.
            innerContainer_->setPosition(wanted);
            // Needs the overshot position to be set already, since startAutoScroll takes its
            // starting point from the container.
            startAutoScroll(clamped, BOUNCE_BACK_SECONDS, true);
        } else {
            innerContainer_->setPosition(clamped);
        }
        return;
    }
    innerContainer_->setPosition(wanted);
    scrollBarOpacity_ = 1.0f;
    // The exponential makes the slowdown independent of the frame rate: two half steps multiply to
    // the same factor as one full step. A flick of 1000 units per second falls below 30 after
    // about 0.9 s.
    inertiaVelocity_ *= std::exp(-INERTIA_DECAY * dt);
    if (inertiaVelocity_.length() < INERTIA_MIN_SPEED) {
        inertia_ = false;
    }
}

// ----- dragging -----

void ScrollView::moveInnerContainerBy(const Vec2& delta)
{
    // Masking first means a sideways finger movement cannot shift a vertical view.
    const Vec2 mask = axisMask();
    Vec2 position = getInnerContainerPosition() + Vec2{delta.x * mask.x, delta.y * mask.y};
    if (!bounceEnabled_) {
        innerContainer_->setPosition(clampToScrollRange(position));
    } else {
        const Vec2 inside = clampToScrollRange(position);
        const Vec2 low = getMinInnerPosition();
        const Size& view = getContentSize();
        // limit is the nearest position inside the range, and only the part beyond it is halved: a
        // move of 10 from an end stops 5 past it. With a view of 300 and a minimum of -400, the
        // result stays within -550..150.
        const auto resist = [](float wanted, float limit, float maxOvershoot, float lowEnd) {
            const float over = (wanted - limit) * BOUNCE_RESISTANCE;
            return std::clamp(limit + over, lowEnd - maxOvershoot, maxOvershoot);
        };
        if (position.x != inside.x) {
            position.x = resist(position.x, inside.x, view.width * BOUNCE_MAX_FRACTION, low.x);
        }
        if (position.y != inside.y) {
            position.y = resist(position.y, inside.y, view.height * BOUNCE_MAX_FRACTION, low.y);
        }
        innerContainer_->setPosition(position);
    }
    scrollBarOpacity_ = 1.0f;
}

bool ScrollView::isDragStale() const
{
    // True when the widget whose touch began the drag no longer tracks one, so its end never
    // arrived here. A new touch may then replace the drag instead of being refused.
    return dragSender_ ? !dragSender_->isTrackingTouch() : !isTrackingTouch();
}

void ScrollView::handleDragBegan(const Vec2& worldPoint, Widget* sender)
{
    stopAutoScroll();
    dragging_ = true;
    dragSender_ = sender;
    // A touch on the view itself scrolls from its first move; one that began on a child must first
    // travel the take-over distance.
    dragTookOver_ = sender == nullptr;
    dragStart_ = worldPoint;
    lastDragPoint_ = worldPoint;
    dragSamples_.clear();
    ensureStepping();
}

void ScrollView::handleDragMoved(const Vec2& worldPoint)
{
    // Both points are converted, so the content follows the finger even when the view is scaled or
    // rotated.
    const Vec2 delta = convertToNodeSpace(worldPoint) - convertToNodeSpace(lastDragPoint_);
    // Updated even while the child keeps its press, so at take-over the content moves by the
    // latest step only and does not jump by the distance already travelled.
    lastDragPoint_ = worldPoint;
    if (!dragTookOver_) {
        const Vec2 travelled = convertToNodeSpace(worldPoint) - convertToNodeSpace(dragStart_);
        const Vec2 mask = axisMask();
        // Only travel along a scrolling axis counts. With direction NONE both products are 0, so a
        // child's touch is never taken over.
        if (std::fabs(travelled.x * mask.x) < TAKE_OVER_DISTANCE &&
            std::fabs(travelled.y * mask.y) < TAKE_OVER_DISTANCE) {
            return; // still a press on the child
        }
        dragTookOver_ = true;
        if (dragSender_) {
            dragSender_->cancelPress();
        }
    }
    moveInnerContainerBy(delta);
    dragSamples_.push_back({clock_, delta});
    // Samples older than the velocity window go, which keeps the queue short during a long drag.
    while (!dragSamples_.empty() && dragSamples_.front().time < clock_ - VELOCITY_WINDOW) {
        dragSamples_.pop_front();
    }
}

Vec2 ScrollView::getDragVelocity() const
{
    Vec2 sum;
    float earliest = clock_;
    for (const DragSample& sample : dragSamples_) {
        // Tested again because the clock has moved on since the last sample: a finger that rests
        // for over 0.1 s before lifting gives no velocity. Two samples of 10 units, the older 0.05
        // s ago, give 20 / 0.05 = 400 units per second.
        if (sample.time >= clock_ - VELOCITY_WINDOW) {
            sum += sample.delta;
            earliest = std::min(earliest, sample.time);
        }
    }
    // The samples of one frame count as one frame's travel.
    const float span = std::max(clock_ - earliest, 1.0f / 60.0f);
    const Vec2 mask = axisMask();
    return Vec2{sum.x * mask.x, sum.y * mask.y} / span;
}

void ScrollView::handleDragEnded()
{
    const Vec2 position = getInnerContainerPosition();
    const Vec2 inside = clampToScrollRange(position);
    // The spring-back comes before inertia, so a flick released past an end does not carry the
    // content further out.
    if (inside != position) {
        startAutoScroll(inside, BOUNCE_BACK_SECONDS, true);
        return;
    }
    // Without take-over the touch was a press on a child, and must not set the content moving.
    if (inertiaEnabled_ && dragTookOver_) {
        const Vec2 velocity = getDragVelocity();
        if (velocity.length() >= INERTIA_MIN_SPEED) {
            inertiaVelocity_ = velocity;
            inertia_ = true;
            ensureStepping();
        }
    }
}

void ScrollView::endDrag()
{
    if (!dragging_) {
        return;
    }
    // Cleared before the hook, so code that runs in it already sees the drag as over. The check
    // above makes a second call harmless, as when touch is switched off and the touch then ends.
    dragging_ = false;
    dragSender_ = nullptr;
    handleDragEnded();
}

bool ScrollView::onTouchBegan(const Vec2& worldPoint)
{
    if (dragging_ && !isDragStale()) {
        return false; // a child's touch already drives the view
    }
    if (!Layout::onTouchBegan(worldPoint)) {
        return false;
    }
    // The base may accept a touch without tracking it; such a touch starts no drag.
    if (isTrackingTouch()) {
        handleDragBegan(worldPoint, nullptr);
    }
    return true;
}

void ScrollView::onTouchMoved(const Vec2& worldPoint)
{
    Layout::onTouchMoved(worldPoint);
    // Drags that began on a child arrive through interceptTouchEvent, so they are left out here
    // and in the two handlers below.
    if (dragging_ && !dragSender_ && isTrackingTouch()) {
        handleDragMoved(worldPoint);
    }
}

void ScrollView::onTouchEnded(const Vec2& worldPoint)
{
    Layout::onTouchEnded(worldPoint);
    if (!dragSender_) {
        endDrag();
    }
}

void ScrollView::onTouchCancelled(const Vec2& worldPoint)
{
    Layout::onTouchCancelled(worldPoint);
    if (!dragSender_) {
        endDrag();
    }
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, const Vec2& worldPoint)
{
    if (!isTouchEnabled() || !isEnabled() || !isVisibleInTree()) {
        // A view that was disabled or hidden during a drag still has to finish it when the child's
        // touch ends, or dragging_ would stay set.
        if (dragging_ && dragSender_.get() == sender && type != TouchEventType::MOVED &&
            type != TouchEventType::BEGAN) {
            endDrag();
        }
        // Only a view that cannot scroll passes the event to the base; otherwise it is handled
        // here and goes no further.
        Layout::interceptTouchEvent(type, sender, worldPoint);
        return;
    }
    switch (type) {
    case TouchEventType::BEGAN:
        if (!dragging_ || isDragStale()) {
            handleDragBegan(worldPoint, sender);
        }
        break;
    case TouchEventType::MOVED:
        // Only the child that began the drag may steer or end it, so a second finger on another
        // child is ignored.
        if (dragging_ && dragSender_.get() == sender) {
            handleDragMoved(worldPoint);
        }
        break;
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED:
        if (dragging_ && dragSender_.get() == sender) {
            endDrag();
        }
        break;
    }
}

void ScrollView::setTouchEnabled(bool enabled)
{
    Layout::setTouchEnabled(enabled);
    if (!enabled) {
        // Ends the drag the normal way, so content held past an end still springs back.
        endDrag();
    }
}

void ScrollView::cleanup()
{
    Layout::cleanup();
    // The state is reset directly instead of through endDrag, so no spring-back or page turn
    // starts during cleanup.
    dragging_ = false;
    dragSender_ = nullptr;
    autoScrolling_ = false;
    inertia_ = false;
}

// ----- children -----

void ScrollView::addChild(Node* child, int localZOrder)
{
    if (auto* widget = dynamic_cast<Widget*>(child); widget && !widget->getParent()) {
        // Set before the hook, because insertOrderedWidget reads the order from the widget.
        widget->setLocalZOrder(localZOrder);
        if (adoptChildWidget(widget)) {
            return;
        }
    }
    // Reached by plain nodes, by widgets the subclass does not adopt and by children that already
    // have a parent.
    innerContainer_->addChild(child, localZOrder);
}

void ScrollView::addChild(Node* child, int localZOrder, int tag)
{
    // A child that belongs to another parent keeps its tag.
    if (child && !child->getParent()) {
        child->setTag(tag);
    }
    addChild(child, localZOrder);
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name)
{
    if (child && !child->getParent()) {
        child->setName(name);
    }
    addChild(child, localZOrder);
}

void ScrollView::removeChild(Node* child, bool cleanup)
{
    // The container itself cannot be removed this way, since nearly every method here relies on
    // it.
    if (child != innerContainer_) {
        innerContainer_->removeChild(child, cleanup);
        onContentRemoved();
    }
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup)
{
    innerContainer_->removeAllChildrenWithCleanup(cleanup);
    onContentRemoved();
}

const std::vector<Node*>& ScrollView::getChildren() const
{
    // Callers see the content, not the container that holds it.
    return innerContainer_->getChildren();
}

std::size_t ScrollView::getChildrenCount() const
{
    return innerContainer_->getChildrenCount();
}

Node* ScrollView::getChildByTag(int tag) const
{
    return innerContainer_->getChildByTag(tag);
}

Node* ScrollView::getChildByName(const std::string& name) const
{
    return innerContainer_->getChildByName(name);
}

// ----- ordered content -----

void ScrollView::pruneOrderedWidgets() const
{
    // A widget can leave the container without passing through this class, so the list is checked
    // against the actual parent before each use. The list holds references, so the entries can
    // still be asked for their parent.
    std::erase_if(orderedWidgets_,
                  [this](const RefPtr<Widget>& widget) { return widget->getParent() != innerContainer_; });
}

std::vector<Widget*> ScrollView::getOrderedWidgets() const
{
    // The result is a separate vector, so callers can add or remove widgets while walking it. Its
    // pointers hold no references.
    pruneOrderedWidgets();
    std::vector<Widget*> widgets;
    widgets.reserve(orderedWidgets_.size());
    for (const RefPtr<Widget>& widget : orderedWidgets_) {
        widgets.push_back(widget.get());
    }
    return widgets;
}

std::size_t ScrollView::getOrderedWidgetCount() const
{
    pruneOrderedWidgets();
    return orderedWidgets_.size();
}

Widget* ScrollView::getOrderedWidget(int index) const
{
    pruneOrderedWidgets();
    if (index < 0 || index >= static_cast<int>(orderedWidgets_.size())) {
        return nullptr;
    }
    return orderedWidgets_[static_cast<std::size_t>(index)].get();
}

int ScrollView::indexOfOrderedWidget(const Widget* widget) const
{
    pruneOrderedWidgets();
    const auto it = std::find_if(orderedWidgets_.begin(), orderedWidgets_.end(),
                                 [widget](const RefPtr<Widget>& candidate) { return candidate.get() == widget; });
    // Null gives -1 too, because insertOrderedWidget never stores a null entry.
    return it == orderedWidgets_.end() ? -1 : static_cast<int>(it - orderedWidgets_.begin());
}

int ScrollView::insertOrderedWidget(Widget* widget, int index)
{
    if (!widget || widget->getParent()) {
        return -1;
    }
    pruneOrderedWidgets();
    // With three widgets, -5 becomes 0 and 99 becomes 3, which appends.
    const int at = std::clamp(index, 0, static_cast<int>(orderedWidgets_.size()));
    orderedWidgets_.insert(orderedWidgets_.begin() + at, RefPtr<Widget>(widget));
    innerContainer_->addChild(widget, widget->getLocalZOrder());
    return at;
}

// ----- drawing -----

void ScrollView::visit(render::Renderer& renderer, const AffineTransform& parentTransform, std::uint8_t parentOpacity,
                       Color3B parentColor)
{
    Layout::visit(renderer, parentTransform, parentOpacity, parentColor);
    // Drawn after the base has drawn the content, so the bars lie on top.
    if (isVisible() && scrollBarEnabled_ && scrollBarOpacity_ > 0.0f) {
        const auto opacity = static_cast<std::uint8_t>(getOpacity() * parentOpacity / 255);
        drawScrollBars(renderer, parentTransform * getNodeToParentTransform(), opacity);
    }
}

void ScrollView::drawScrollBars(render::Renderer& renderer, const AffineTransform& worldTransform, std::uint8_t opacity)
{
    const Size& view = getContentSize();
    const Size& inner = getInnerContainerSize();
    const Vec2 position = getInnerContainerPosition();
    // Combines base strength, fade and opacity: half faded at full opacity, 110 becomes 55.
    const auto alpha = static_cast<std::uint8_t>(SCROLL_BAR_ALPHA * scrollBarOpacity_ * opacity / 255.0f);
    const Vec2 mask = axisMask();
    if (mask.y > 0.0f && inner.height > view.height) {
        // The bar takes the same share of the view as the view does of the content: 300 over 900
        // gives a length of 100. Its lower end is at 200 when scrolled to the top and at 0 at the
        // bottom.
        const float length = view.height * view.height / inner.height;
        const float travel = (view.height - length) * (1.0f - getScrolledPercentVertical() / 100.0f);
        drawSolidRect(renderer, worldTransform,
                      Rect{view.width - SCROLL_BAR_MARGIN - SCROLL_BAR_WIDTH, travel, SCROLL_BAR_WIDTH, length},
                      Color4B{SCROLL_BAR_COLOR, alpha});
    }
    if (mask.x > 0.0f && inner.width > view.width) {
        const float length = view.width * view.width / inner.width;
        // Clamped, so the bar stays inside the view while the content overshoots.
        const float travel = (view.width - length) * std::clamp(-position.x / (inner.width - view.width), 0.0f, 1.0f);
        drawSolidRect(renderer, worldTransform, Rect{travel, SCROLL_BAR_MARGIN, length, SCROLL_BAR_WIDTH},
                      Color4B{SCROLL_BAR_COLOR, alpha});
    }
}

// ----- cloning -----

Widget* ScrollView::createCloneInstance() const
{
    return ScrollView::create();
}

void ScrollView::copySpecialProperties(const Widget* model)
{
    Layout::copySpecialProperties(model);
    if (const auto* view = dynamic_cast<const ScrollView*>(model)) {
        direction_ = view->direction_;
        bounceEnabled_ = view->bounceEnabled_;
        inertiaEnabled_ = view->inertiaEnabled_;
        scrollBarEnabled_ = view->scrollBarEnabled_;
        // Size before position, because the position is clamped to a range that depends on the
        // size.
        setInnerContainerSize(view->getInnerContainerSize());
        setInnerContainerPosition(view->getInnerContainerPosition());
    }
}

std::vector<Widget*> ScrollView::getContentWidgets() const
{
    std::vector<Widget*> widgets;
    for (Node* child : innerContainer_->getChildren()) {
        // Children that are not widgets are left out, and so are not cloned.
        if (auto* widget = dynamic_cast<Widget*>(child)) {
            widgets.push_back(widget);
        }
    }
    return widgets;
}

void ScrollView::copyClonedWidgetChildren(const Widget* model)
{
    const auto* view = dynamic_cast<const ScrollView*>(model);
    if (!view) {
        return;
    }
    for (const Widget* widget : view->getContentWidgets()) {
        if (Widget* copy = widget->clone()) {
            // Goes through the virtual addChild, so in a subclass the copies become pages or items
            // as well.
            addChild(copy, widget->getLocalZOrder());
        }
    }
    // Set once more, since adding the copies may have resized or moved the container.
    setInnerContainerPosition(view->getInnerContainerPosition());
}

} // namespace engine::ui
