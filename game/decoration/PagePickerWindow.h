#pragma once

#include "game/decoration/PickerWindow.h"

#include <vector>

class SkHand;

// The saucer and candle pickers: three pages of items slide in, dots and arrows turn the pages, and
// the child drags an item onto the bench; it fades back home while the bench shows the choice and
// Next glows. A later drop replaces the choice.
class PagePickerWindow : public PickerWindow {
public:
    static constexpr int PAGE_COUNT = 3;
    static constexpr int LAST_DOT_TAG = 3;
    static constexpr int HAND_Z_ORDER = 5;
    static constexpr float PAGE_VIEW_START_X = -1920.0f;
    static constexpr float START_WAIT = 1.0f;
    // The item's hit box is this fraction of its size around its anchor.
    static constexpr float HIT_BOX_SCALE = 0.28f;
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr float HAND_BEGIN_X = 162.0f;
    static constexpr float HAND_BEGIN_Y = 750.0f;
    static constexpr float HAND_BEGIN_DROP = 10.0f;

    // targetName: the drop panel; benchName: the image that shows the choice.
    PagePickerWindow(EWINDOW_INDEX index, const char* targetName, const char* benchName);

    bool init() override;
    void initUI();
    void initItems();
    void initSkHand();
    void palyStartAction();

    void imgItemCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void checkCollisionItem();
    void moveItemToInitPos();
    void fadeOutSelectedItemAndFadeInToInitPos();
    void fadeInSelectedItemOnCookingBench();
    void setImgItemsTouchEnable(bool enabled);
    void pageViewCallBack(engine::Ref* sender, engine::ui::PageView::EventType type);
    void btnLeftCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnRightCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void lightDotWihtPageIndex(int index);
    void playReminderMoveSaucer();
    void stopReminderMoveSaucer();

    int getCurrentPage() const { return currentPage_; }
    const std::vector<engine::ui::Widget*>& getItems() const { return items_; }
    const std::vector<engine::ui::Widget*>& getDots() const { return dots_; }
    engine::ui::PageView* getPageView() const { return pageView_; }
    engine::ui::ImageView* getBenchImage() const { return bench_; }
    SkHand* getHand() const { return hand_; }

protected:
    // The drop area from its panel, and whether the panel stays shown.
    virtual engine::Rect readTarget(engine::ui::Widget* panel) = 0;
    // The cake as made so far, the bench image's place; called once the bench image is known.
    virtual void showCake() = 0;
    // Shows the choice of `tag` on the bench and records it in Player.
    virtual void showChoice(int tag) = 0;
    virtual engine::Vec2 handEnd() const = 0;
    // Whether the banner shows once the window is built.
    virtual bool bannerAfterInit() const = 0;

    engine::ui::ImageView* bench_ = nullptr;

private:
    void showArrows();
    void stopHand();
    void playDragLesson();

    const char* targetName_;
    const char* benchName_;
    int currentPage_ = 0;
    int previousPage_ = 0;
    bool dropped_ = false;
    engine::Vec2 itemStartPos_;
    engine::Vec2 lastTouchPos_;
    engine::Rect targetRect_;
    std::vector<engine::ui::Widget*> dots_;
    std::vector<engine::ui::Widget*> items_;
    engine::ui::Widget* draggedItem_ = nullptr;
    engine::ui::Widget* btnLeft_ = nullptr;
    engine::ui::Widget* btnRight_ = nullptr;
    engine::ui::PageView* pageView_ = nullptr;
    engine::Vec2 handBegin_;
    SkHand* hand_ = nullptr;
};
