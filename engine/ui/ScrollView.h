#pragma once

#include "engine/ui/Layout.h"

#include <deque>
#include <vector>

namespace engine::ui {

// A clipped window onto a larger inner container that a finger drags (or code scrolls).
//
// The inner container is a Layout with anchor (0, 0) whose position is its bottom-left corner in
// the view; it is at least as big as the view. Children added to the view go into the inner
// container, and getChildren / getChildByName / getChildByTag called on the view look there too.
// Percentages: vertical 0 = top of the content showing, 100 = bottom; horizontal 0 = left edge,
// 100 = right edge.
class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };

    static ScrollView* create();
    ScrollView();
    bool init() override;

    virtual void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }

    Layout* getInnerContainer() const { return innerContainer_; }
    // Design units; grown to at least the view's size. The top edge of the content stays in place.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    // Bottom-left corner of the inner container in the view's space, kept within the scroll range.
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;

    // Percent 0..100 (clamped); stops any scrolling animation.
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentBothDirection(const Vec2& percent);
    void jumpToTop() { jumpToPercentVertical(0.0f); }
    void jumpToBottom() { jumpToPercentVertical(100.0f); }
    void jumpToLeft() { jumpToPercentHorizontal(0.0f); }
    void jumpToRight() { jumpToPercentHorizontal(100.0f); }
    // Glides there in `seconds`; attenuated = slows down towards the end.
    void scrollToPercentVertical(float percent, float seconds, bool attenuated = true);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated = true);
    void scrollToPercentBothDirection(const Vec2& percent, float seconds, bool attenuated = true);
    void scrollToTop(float seconds, bool attenuated = true) { scrollToPercentVertical(0.0f, seconds, attenuated); }
    void scrollToBottom(float seconds, bool attenuated = true) { scrollToPercentVertical(100.0f, seconds, attenuated); }
    void scrollToLeft(float seconds, bool attenuated = true) { scrollToPercentHorizontal(0.0f, seconds, attenuated); }
    void scrollToRight(float seconds, bool attenuated = true)
    {
        scrollToPercentHorizontal(100.0f, seconds, attenuated);
    }
    // Where the inner container is now, as a percentage (0 when there is nothing to scroll).
    float getScrolledPercentVertical() const;
    float getScrolledPercentHorizontal() const;
    void stopAutoScroll();
    bool isAutoScrolling() const { return autoScrolling_; }
    bool isDragging() const { return dragging_; }

    // Dragging past the ends springs back (off by default).
    void setBounceEnabled(bool enabled) { bounceEnabled_ = enabled; }
    bool isBounceEnabled() const { return bounceEnabled_; }
    // A flick keeps the content moving for a moment (on by default).
    void setInertiaScrollEnabled(bool enabled) { inertiaEnabled_ = enabled; }
    bool isInertiaScrollEnabled() const { return inertiaEnabled_; }
    // A thin bar along the edge while the content moves (on by default).
    void setScrollBarEnabled(bool enabled) { scrollBarEnabled_ = enabled; }
    bool isScrollBarEnabled() const { return scrollBarEnabled_; }

    void setContentSize(const Size& size) override;
    // Also lets go of a drag in progress.
    void setTouchEnabled(bool enabled) override;

    // ----- children live in the inner container -----
    void addChild(Node* child) override { addChild(child, child ? child->getLocalZOrder() : 0); }
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    const std::vector<Node*>& getChildren() const override;
    std::size_t getChildrenCount() const override;
    Node* getChildByTag(int tag) const override;
    Node* getChildByName(const std::string& name) const override;

    void visit(render::Renderer& renderer, const AffineTransform& parentTransform, std::uint8_t parentOpacity,
               Color3B parentColor) override;
    void cleanup() override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void copyClonedWidgetChildren(const Widget* model) override;

    bool onTouchBegan(const Vec2& worldPoint) override;
    void onTouchMoved(const Vec2& worldPoint) override;
    void onTouchEnded(const Vec2& worldPoint) override;
    void onTouchCancelled(const Vec2& worldPoint) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, const Vec2& worldPoint) override;

    // The finger's path, in world design units; sender is the child whose touch it is (or null).
    virtual void handleDragBegan(const Vec2& worldPoint, Widget* sender);
    virtual void handleDragMoved(const Vec2& worldPoint);
    // Default: spring back inside the range, or carry on with the flick's speed.
    virtual void handleDragEnded();
    // Called once when a glide started by startAutoScroll lands.
    virtual void onAutoScrollFinished() {}
    // Lists and page views take widgets added as children as their items or pages (true); the rest
    // become plain children of the content.
    virtual bool adoptChildWidget(Widget* widget) { return false; }
    // After children were taken out of the content.
    virtual void onContentRemoved() {}
    // The widgets of the content in their order (items, pages); what clone() copies.
    virtual std::vector<Widget*> getContentWidgets() const;

    // Items or pages: widgets of the content in an order of their own, retained. Those taken out of
    // the content behind the view's back are forgotten on the next call.
    std::vector<Widget*> getOrderedWidgets() const;
    std::size_t getOrderedWidgetCount() const;
    // nullptr when out of range.
    Widget* getOrderedWidget(int index) const;
    // -1 when not there.
    int indexOfOrderedWidget(const Widget* widget) const;
    // Adds the widget to the content at the index (clamped); returns where, or -1 (nothing done)
    // when it already has a parent.
    int insertOrderedWidget(Widget* widget, int index);
    // Inner container position (view space) of a glide's end; duration in seconds (0 = next frame).
    void startAutoScroll(const Vec2& target, float seconds, bool attenuated);
    // The drag's speed over the last moments, view units per second.
    Vec2 getDragVelocity() const;
    // Lowest corner the inner container may reach (its highest is (0, 0)).
    Vec2 getMinInnerPosition() const;
    Vec2 clampToScrollRange(const Vec2& position) const;
    // Moves the container by the delta (view space) along the scrolling axes; past an end only with
    // bounce on, and then against resistance.
    void moveInnerContainerBy(const Vec2& delta);

private:
    void ensureStepping();
    void step(float dt);
    void stepAutoScroll(float dt);
    void stepInertia(float dt);
    Vec2 axisMask() const;
    void endDrag();
    bool isDragStale() const;
    void drawScrollBars(render::Renderer& renderer, const AffineTransform& worldTransform, std::uint8_t opacity);
    void pruneOrderedWidgets() const;

    struct DragSample {
        float time;
        Vec2 delta;
    };

    Layout* innerContainer_ = nullptr; // retained as a child
    mutable std::vector<RefPtr<Widget>> orderedWidgets_;
    Direction direction_ = Direction::VERTICAL;
    bool bounceEnabled_ = false;
    bool inertiaEnabled_ = true;
    bool scrollBarEnabled_ = true;

    bool dragging_ = false;
    RefPtr<Widget> dragSender_;
    bool dragTookOver_ = false;
    Vec2 dragStart_;
    Vec2 lastDragPoint_;
    std::deque<DragSample> dragSamples_;

    bool autoScrolling_ = false;
    Vec2 autoScrollStart_;
    Vec2 autoScrollTarget_;
    float autoScrollDuration_ = 0.0f;
    float autoScrollElapsed_ = 0.0f;
    bool autoScrollAttenuated_ = true;

    Vec2 inertiaVelocity_;
    bool inertia_ = false;

    float clock_ = 0.0f;
    float scrollBarOpacity_ = 0.0f;
};

} // namespace engine::ui
