/*
 * Gives a scene node touch input, press state and cloning. While touch is enabled, a dispatcher
 * listener feeds touches to touchBegan, touchMoved and touchEnded, which follow one finger and
 * pass its position to the overridable onTouch methods. Those update the highlight, tell the
 * parent widgets through interceptTouchEvent, and then call the widget's own callbacks.
 * trackingTouch_ ties the steps together: it is set when a touch is accepted, and once it is
 * cleared, later events of that touch are ignored.
 */
#include "engine/ui/Widget.h"

#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/scene/ClippingNode.h"

namespace engine::ui {

Widget* Widget::create()
{
    return createAutoreleased<Widget>();
}

Widget::Widget()
{
    setAnchorPoint(Vec2::anchorMiddle());
}

Widget::~Widget()
{
    // The listener's lambdas hold a bare this, so it must leave the dispatcher before the widget
    // is gone.
    unregisterTouchListener();
}

bool Widget::init()
{
    return Node::init();
}

// ----- touch switches -----

void Widget::setTouchEnabled(bool enabled)
{
    if (enabled == touchEnabled_) {
        return;
    }
    touchEnabled_ = enabled;
    if (enabled) {
        registerTouchListener();
    } else {
        unregisterTouchListener();
        if (trackingTouch_) {
            // Cleared before the parents are told, so nothing they do in response can cancel the
            // same touch twice. The widget's own touch callback is not called here.
            trackingTouch_ = false;
            setHighlighted(false);
            // A scrolling parent that follows this touch must let go of it too.
            propagateTouchEvent(TouchEventType::CANCELED, touchMovePosition_);
        }
    }
}

void Widget::setSwallowTouches(bool swallow)
{
    swallowTouches_ = swallow;
    if (touchListener_) {
        touchListener_->setSwallowTouches(swallow);
    }
}

void Widget::setEnabled(bool enabled)
{
    enabled_ = enabled;
}

void Widget::setBright(bool bright)
{
    bright_ = bright;
}

void Widget::setHighlighted(bool highlighted)
{
    highlighted_ = highlighted;
}

void Widget::registerTouchListener()
{
    // Both setTouchEnabled and onEnter come here; the check keeps one widget from getting two
    // listeners. A listener that the dispatcher has dropped is no longer registered and gets
    // replaced.
    if (touchListener_ && touchListener_->isRegistered()) {
        return;
    }
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallowTouches_);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return touchBegan(touch, event); };
    listener->onTouchMoved = [this](Touch* touch, Event*) { touchMoved(touch); };
    listener->onTouchEnded = [this](Touch* touch, Event*) { touchEnded(touch, false); };
    listener->onTouchCancelled = [this](Touch* touch, Event*) { touchEnded(touch, true); };
    touchListener_ = listener;
    getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
}

void Widget::unregisterTouchListener()
{
    if (!touchListener_) {
        return;
    }
    getEventDispatcher().removeEventListener(touchListener_.get());
    touchListener_ = nullptr;
}

void Widget::onEnter()
{
    Node::onEnter();
    // A cleanup (removal from a parent) drops the dispatcher's listeners; a widget that comes back
    // still wants its touches.
    if (touchEnabled_) {
        registerTouchListener();
    }
}

void Widget::cleanup()
{
    Node::cleanup();
    // touchEnabled_ stays as it is, which lets onEnter register a new listener. A touch in
    // progress is dropped without any event to parents or callbacks.
    touchListener_ = nullptr;
    trackingTouch_ = false;
    highlighted_ = false;
}

// ----- hit testing -----

bool Widget::hitTest(const Vec2& worldPoint) const
{
    // In the widget's own space the test is a plain rectangle from (0, 0) to the content size,
    // whatever the scale or rotation on screen.
    const Vec2 local = convertToNodeSpace(worldPoint);
    const Size& size = getContentSize();
    return Rect{0, 0, size.width, size.height}.containsPoint(local);
}

bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const
{
    // Every clipping ancestor must contain the point, so a child scrolled out of a clipped view
    // can't be pressed through its edge. Clipping widgets decide with their own hitTest, clipping
    // nodes with their content rectangle.
    for (Node* node = getParent(); node; node = node->getParent()) {
        if (const auto* widget = dynamic_cast<const Widget*>(node)) {
            if (widget->isClippingChildren() && !widget->hitTest(worldPoint)) {
                return false;
            }
        } else if (const auto* clipper = dynamic_cast<const ClippingNode*>(node)) {
            const Size& size = clipper->getContentSize();
            if (clipper->isClippingEnabled() &&
                !Rect{0, 0, size.width, size.height}.containsPoint(clipper->convertToNodeSpace(worldPoint))) {
                return false;
            }
        }
    }
    return true;
}

bool Widget::isVisibleInTree() const
{
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

Widget* Widget::getWidgetParent() const
{
    // Plain nodes in between are skipped, so this can be a more distant ancestor than getParent().
    for (Node* node = getParent(); node; node = node->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) {
            return widget;
        }
    }
    return nullptr;
}

// ----- touch flow -----

bool Widget::touchBegan(Touch* touch, Event* event)
{
    if (trackingTouch_) {
        return false; // one finger at a time per widget
    }
    // A handler may remove the widget from its parent; this reference keeps it alive until the
    // method is done.
    RefPtr<Widget> keepAlive(this);
    // The id counts only while trackingTouch_ is set, so one left over from a declined touch has
    // no effect.
    trackedTouchId_ = touch->getId();
    const bool claimed = onTouchBegan(touch->getLocation());
    // A widget that turned its touch off while taking it still keeps the touch from those below.
    if (claimed && swallowTouches_ && !(touchListener_ && touchListener_->isRegistered())) {
        event->stopPropagation();
    }
    return claimed;
}

void Widget::touchMoved(Touch* touch)
{
    if (!trackingTouch_ || touch->getId() != trackedTouchId_) {
        return;
    }
    RefPtr<Widget> keepAlive(this);
    onTouchMoved(touch->getLocation());
}

void Widget::touchEnded(Touch* touch, bool cancelled)
{
    if (!trackingTouch_ || touch->getId() != trackedTouchId_) {
        return;
    }
    RefPtr<Widget> keepAlive(this);
    if (cancelled) {
        onTouchCancelled(touch->getLocation());
    } else {
        onTouchEnded(touch->getLocation());
    }
}

bool Widget::onTouchBegan(const Vec2& worldPoint)
{
    if (!touchEnabled_ || !enabled_ || !isVisibleInTree() || !hitTest(worldPoint) ||
        !isClippingParentContainsPoint(worldPoint)) {
        return false;
    }
    // The state is complete before anyone is told, because a handler may call
    // setTouchEnabled(false), which needs trackingTouch_ and touchMovePosition_ to cancel the
    // touch.
    trackingTouch_ = true;
    pressCancelled_ = false;
    touchBeganPosition_ = worldPoint;
    touchMovePosition_ = worldPoint;
    setHighlighted(true);
    propagateTouchEvent(TouchEventType::BEGAN, worldPoint);
    reportTouchEvent(TouchEventType::BEGAN);
    // Claimed even when the callback turned touch off: the touch stays this widget's, silently.
    return true;
}

void Widget::onTouchMoved(const Vec2& worldPoint)
{
    touchMovePosition_ = worldPoint;
    propagateTouchEvent(TouchEventType::MOVED, worldPoint);
    // A parent may have ended the tracking while handling the move; then neither the highlight nor
    // the callback should follow.
    if (!trackingTouch_) {
        return;
    }
    // Sliding off the widget removes the highlight and sliding back restores it, unless the press
    // was cancelled.
    setHighlighted(!pressCancelled_ && hitTest(worldPoint));
    reportTouchEvent(TouchEventType::MOVED);
}

void Widget::onTouchEnded(const Vec2& worldPoint)
{
    touchEndPosition_ = worldPoint;
    // Cleared before the handlers run, so one that turns touch off does not send a second CANCELED
    // to the parents.
    trackingTouch_ = false;
    // Decided once, before handlers can move the widget. A release outside counts as CANCELED and
    // gives no click.
    const bool inside = !pressCancelled_ && hitTest(worldPoint);
    setHighlighted(false);
    const TouchEventType type = inside ? TouchEventType::ENDED : TouchEventType::CANCELED;
    propagateTouchEvent(type, worldPoint);
    reportTouchEvent(type);
    if (inside && clickCallback_) {
        const ClickCallback callback = clickCallback_;
        callback(this);
    }
}

void Widget::onTouchCancelled(const Vec2& worldPoint)
{
    touchEndPosition_ = worldPoint;
    trackingTouch_ = false;
    setHighlighted(false);
    propagateTouchEvent(TouchEventType::CANCELED, worldPoint);
    reportTouchEvent(TouchEventType::CANCELED);
}

void Widget::propagateTouchEvent(TouchEventType type, const Vec2& worldPoint)
{
    // Checked only on the widget that was touched; parents pass the event on whatever their own
    // setting.
    if (!propagateTouchEvents_) {
        return;
    }
    if (Widget* parent = getWidgetParent()) {
        RefPtr<Widget> keepParent(parent);
        parent->interceptTouchEvent(type, this, worldPoint);
    }
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, const Vec2& worldPoint)
{
    // The original sender goes up unchanged, until a parent's override handles the event or no
    // widget parent is left.
    if (Widget* parent = getWidgetParent()) {
        parent->interceptTouchEvent(type, sender, worldPoint);
    }
}

void Widget::reportTouchEvent(TouchEventType type)
{
    if (!touchCallback_) {
        return;
    }
    // A copy: the callback may replace itself.
    const TouchCallback callback = touchCallback_;
    callback(this, type);
}

// ----- cloning -----

Widget* Widget::createCloneInstance() const
{
    return Widget::create();
}

Widget* Widget::clone() const
{
    Widget* copy = createCloneInstance();
    if (!copy) {
        return nullptr;
    }
    // The order matters: general properties first, then the subclass's own, which may override
    // them, and children last, once the copy is set up.
    copy->copyProperties(this);
    copy->copySpecialProperties(this);
    copy->copyClonedWidgetChildren(this);
    return copy;
}

void Widget::copyProperties(const Widget* model)
{
    setName(model->getName());
    setTag(model->getTag());
    setLocalZOrder(model->getLocalZOrder());
    setAnchorPoint(model->getAnchorPoint());
    setIgnoreAnchorPointForPosition(model->isIgnoreAnchorPointForPosition());
    ignoreSize_ = model->ignoreSize_;
    setContentSize(model->getContentSize());
    setPosition(model->getPosition());
    setScale(model->getScaleX(), model->getScaleY());
    setRotation(model->getRotation());
    setSkewX(model->getSkewX());
    setSkewY(model->getSkewY());
    setVisible(model->isVisible());
    setOpacity(model->getOpacity());
    setColor(model->getColor());
    setCascadeOpacityEnabled(model->isCascadeOpacityEnabled());
    setCascadeColorEnabled(model->isCascadeColorEnabled());
    setSwallowTouches(model->swallowTouches_);
    propagateTouchEvents_ = model->propagateTouchEvents_;
    enabled_ = model->enabled_;
    bright_ = model->bright_;
    // Touch comes last, so a listener registered here is created with the swallow setting copied
    // above.
    setTouchEnabled(model->touchEnabled_);
}

void Widget::copyClonedWidgetChildren(const Widget* model)
{
    // The call names Node to bypass overrides: a scroll view's getChildren would list its content
    // instead of its direct children. Children that are not widgets are left out of the copy.
    for (Node* child : model->Node::getChildren()) {
        if (const auto* widget = dynamic_cast<const Widget*>(child)) {
            if (Widget* copy = widget->clone()) {
                addChild(copy, widget->getLocalZOrder());
            }
        }
    }
}

} // namespace engine::ui
