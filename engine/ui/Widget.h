#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiTypes.h"

#include <functional>
#include <string>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
} // namespace engine

namespace engine::ui {

// The base of every widget: a node that can take touches.
//
// Touches come through one one-by-one listener with scene-graph priority (front-most widget
// first). A widget takes a touch that begins inside its content rectangle and inside every
// clipping ancestor, while it and all its ancestors are visible and it is enabled and
// touch-enabled. It then reports BEGAN, MOVED for every move, and ENDED when the touch is lifted
// inside its content rectangle or CANCELED when lifted outside (or when a scrolling parent took the
// gesture over). Turning touch off ends the current touch silently: no further events.
//
// Widgets default to anchor (0.5, 0.5); panels (Layout and its kin) to (0, 0).
class Widget : public Node {
public:
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Ref* sender)>;

    static Widget* create();
    Widget();
    ~Widget() override;
    bool init() override;

    // ----- touch -----
    // Off by default except for buttons and scrolling views.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // A taken touch is not offered to widgets below (on by default).
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallowTouches_; }
    // Whether the touches this widget takes are also shown to the scrolling view it sits in, so a
    // swipe across a button still scrolls its list (on by default).
    void setPropagateTouchEvents(bool propagate) { propagateTouchEvents_ = propagate; }
    bool isPropagateTouchEvents() const { return propagateTouchEvents_; }
    // A disabled widget takes no touches; buttons also show their disabled look.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // A widget that is not bright shows its dim (disabled) look but still takes touches.
    virtual void setBright(bool bright);
    bool isBright() const { return bright_; }
    // True while a touch this widget took is held inside it.
    bool isHighlighted() const { return highlighted_; }

    // The callback replaces any earlier one; it is not copied by clone().
    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    // Called after ENDED (a tap or a press released inside the widget).
    void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }

    // World design units of the current or last touch.
    const Vec2& getTouchBeganPosition() const { return touchBeganPosition_; }
    const Vec2& getTouchMovePosition() const { return touchMovePosition_; }
    const Vec2& getTouchEndPosition() const { return touchEndPosition_; }

    // Whether the world point (design units) lies in the content rectangle.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // Whether every clipping ancestor contains the world point.
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;
    // Whether this widget and all its ancestors are visible.
    bool isVisibleInTree() const;

    // ----- size -----
    // Content size as a designer thinks of it ("size" in layout files); same as setContentSize.
    void setSize(const Size& size) { setContentSize(size); }
    const Size& getSize() const { return getContentSize(); }
    // Pictures of image views and buttons follow their picture's size while this is on.
    virtual void ignoreContentAdaptWithSize(bool ignore) { ignoreSize_ = ignore; }
    bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }

    // ----- copies -----
    // A deep copy of the tree below and including this widget (names, tags, properties, children
    // that are widgets), without callbacks; autoreleased, not attached.
    Widget* clone() const;

    void onEnter() override;
    void cleanup() override;

    // The scrolling view takes a child's touch over (internal to the widget family).
    void cancelPress()
    {
        pressCancelled_ = true;
        setHighlighted(false);
    }
    // True from a touch this widget took until it ends.
    bool isTrackingTouch() const { return trackingTouch_; }

protected:
    // A new widget of the same class, for clone().
    virtual Widget* createCloneInstance() const;
    // Copies the class's own properties from the model (called after the Widget ones).
    virtual void copySpecialProperties(const Widget* model) {}
    // Adds clones of the model's widget children; scrolling views add their items instead.
    virtual void copyClonedWidgetChildren(const Widget* model);
    // Whether this widget clips what it draws of its children (panels with clipping on).
    virtual bool isClippingChildren() const { return false; }

    // A child widget's touch, shown to the scrolling views above it; the base passes it upwards.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, const Vec2& worldPoint);
    Widget* getWidgetParent() const;

    // The steps of a touch this widget took; overrides call the base. Point: world design units.
    virtual bool onTouchBegan(const Vec2& worldPoint);
    virtual void onTouchMoved(const Vec2& worldPoint);
    virtual void onTouchEnded(const Vec2& worldPoint);
    virtual void onTouchCancelled(const Vec2& worldPoint);

    void setHighlighted(bool highlighted);

private:
    void copyProperties(const Widget* model);
    void registerTouchListener();
    void unregisterTouchListener();
    void propagateTouchEvent(TouchEventType type, const Vec2& worldPoint);
    void reportTouchEvent(TouchEventType type);
    bool touchBegan(Touch* touch, Event* event);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch, bool cancelled);

    bool touchEnabled_ = false;
    bool swallowTouches_ = true;
    bool propagateTouchEvents_ = true;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool ignoreSize_ = false;

    bool trackingTouch_ = false;
    int trackedTouchId_ = -1;
    bool pressCancelled_ = false;
    Vec2 touchBeganPosition_;
    Vec2 touchMovePosition_;
    Vec2 touchEndPosition_;

    RefPtr<EventListenerTouchOneByOne> touchListener_;
    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
};

} // namespace engine::ui
