#pragma once

#include "engine/ui/ScrollView.h"

#include <functional>
#include <vector>

namespace engine::ui {

// Pages side by side, one showing at a time, left to right. Every page is sized to the view.
// A swipe (when touch is enabled) or scrollToPage glides to a page at 1200 design units per
// second; when the glide lands, the TURNING event fires (also when it lands on the page it left).
// The current page index changes as soon as a turn starts.
class PageView : public ScrollView {
public:
    enum class EventType { TURNING };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;

    static constexpr float GLIDE_SPEED = 1200.0f; // design units per second

    static PageView* create();
    PageView();
    bool init() override;

    // The view retains its pages; a page that is already somewhere else is ignored.
    void addPage(Widget* page);
    // index 0..count; beyond the end appends.
    void insertPage(Widget* page, int index);
    void removePage(Widget* page);
    void removePageAtIndex(int index);
    void removeAllPages();
    std::vector<Widget*> getPages() const { return getOrderedWidgets(); }
    std::size_t getPageCount() const { return getOrderedWidgetCount(); }
    // nullptr when out of range.
    Widget* getItem(int index) const { return getOrderedWidget(index); }
    Widget* getPage(int index) const { return getItem(index); }

    // -1 while there are no pages.
    int getCurrentPageIndex() const;
    // Jumps without a glide and without an event; clamped to the pages.
    void setCurrentPageIndex(int index);
    // Glides at GLIDE_SPEED; clamped to the pages.
    void scrollToPage(int index);
    // Glides in `seconds` (0 = lands on the next frame).
    void scrollToPage(int index, float seconds);

    // The callback replaces any earlier one; not copied by clone().
    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }
    // Fraction of a page width a swipe must travel to turn the page (0.15 by default).
    void setCustomScrollThreshold(float fraction) { turnThreshold_ = fraction; }
    float getCustomScrollThreshold() const { return turnThreshold_; }

    void setContentSize(const Size& size) override;
    void removeChild(Node* child, bool cleanup = true) override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void copyClonedWidgetChildren(const Widget* model) override;
    std::vector<Widget*> getContentWidgets() const override { return getPages(); }
    void handleDragEnded() override;
    void onAutoScrollFinished() override;
    bool adoptChildWidget(Widget* widget) override;
    void onContentRemoved() override { layoutPages(); }

private:
    void layoutPages();
    int clampIndex(int index) const;
    Vec2 positionOfPage(int index) const;
    void glideTo(int index, float seconds);

    int currentPageIndex_ = -1;
    float turnThreshold_ = 0.15f;
    bool turning_ = false;
    bool layingOut_ = false;
    EventCallback eventCallback_;
};

} // namespace engine::ui
