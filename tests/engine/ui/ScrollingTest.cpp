/*
 * Drives list and page views through jumps, timed scrolls and made-up touches, and checks where
 * the inner container and the items end up. The tests put a view into the running scene and
 * compare positions, item order or logged touch events with numbers worked out from the layout.
 * Jumps act at once, while glides, inertia and spring-back need frames of 1/60 s to be pumped, so
 * a frame count stands for a time. The window stays fixed and the content moves: for 460 units in
 * a window of 300, y runs from -160 (top) to 0 (bottom).
 */
#include "tests/engine/ui/UiFixture.h"

#include <cmath>

namespace engine::ui::testing {
namespace {

class ScrollingTest : public UiFixture {
protected:
    // A vertical list 300 tall at (100, 100) with `count` rows 100 tall, 20 apart.
    ListView* addVerticalList(int count)
    {
        // The window covers x 100 to 300 and y 100 to 400 in the world. The touch points in the
        // tests depend on these numbers.
        ListView* list = ListView::create();
        list->setContentSize({200, 300});
        list->setPosition({100, 100});
        list->setItemsMargin(20);
        for (int i = 0; i < count; ++i) {
            Layout* row = Layout::create();
            row->setName("Row_" + std::to_string(i));
            row->setContentSize({200, 100});
            list->pushBackCustomItem(row);
        }
        scene().addChild(list);
        return list;
    }

    // Three pages of 400 x 300 at (100, 100).
    PageView* addPageView()
    {
        PageView* pages = PageView::create();
        pages->setContentSize({400, 300});
        pages->setPosition({100, 100});
        for (int i = 0; i < 3; ++i) {
            Layout* page = Layout::create();
            page->setName("Page_" + std::to_string(i));
            pages->addPage(page);
        }
        scene().addChild(pages);
        return pages;
    }
};

// ----- list views -----

TEST_F(ScrollingTest, AVerticalListStacksItsItemsFromTheTop)
{
    ListView* list = addVerticalList(4); // 4 x 100 + 3 x 20 = 460 tall
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 460));
    // The first row shows at the top.
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -160));
    // These are bottom edges measured from the bottom of the content: 460 - 100 = 360 for the
    // first row, then 120 less for each row after it.
    const float expectedY[] = {360, 240, 120, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(list->getItem(i)->getPosition(), Vec2(0, expectedY[i])) << i;
    }
    EXPECT_EQ(list->getItem(4), nullptr);
    EXPECT_EQ(list->getItem(-1), nullptr);
}

TEST_F(ScrollingTest, AViewAnswersForItsChildrenTheSameThroughANodePointer)
{
    ListView* list = addVerticalList(3);
    const Node* asNode = list;
    EXPECT_EQ(&asNode->getChildren(), &list->getChildren());
    EXPECT_EQ(asNode->getChildrenCount(), 3u);
    EXPECT_EQ(asNode->getChildByName("Row_1"), list->getChildByName("Row_1"));
    // Two nulls would also compare equal above, so the row must really be found. The qualified
    // call below skips virtual dispatch and searches the view's direct children instead.
    ASSERT_NE(asNode->getChildByName("Row_1"), nullptr);
    // Its own children are the inner container (and what the view draws around it).
    EXPECT_EQ(asNode->Node::getChildByName("Row_1"), nullptr);
}

TEST_F(ScrollingTest, InsertingAndRemovingItemsKeepsTheOrderAndTheLayout)
{
    ListView* list = addVerticalList(3);
    Layout* extra = Layout::create();
    extra->setName("Extra");
    extra->setContentSize({200, 50});
    list->insertCustomItem(extra, 1);
    ASSERT_EQ(list->getItems().size(), 4u);
    EXPECT_EQ(list->getIndex(extra), 1);
    EXPECT_EQ(list->getItem(2)->getName(), "Row_1");
    // 100 + 50 + 100 + 100 + 3 x 20
    EXPECT_EQ(list->getInnerContainerSize().height, 410.0f);
    // Counted from the top: Row_0 and its gap take 120 and the item itself 50, which leaves 240.
    EXPECT_EQ(extra->getPosition().y, 410.0f - 120.0f - 50.0f);

    list->removeItem(0);
    EXPECT_EQ(list->getItem(0), extra);
    // Taken out behind the list's back: the list forgets it.
    list->getItem(1)->removeFromParent();
    ASSERT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getItem(1)->getName(), "Row_2");
    // Extra and Row_2 need only 50 + 20 + 100 = 170, so the window height of 300 takes over.
    EXPECT_EQ(list->getInnerContainerSize().height, 300.0f); // never below the view
    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
}

// One jump and the container coordinate expected after it. The horizontal test uses it too and
// keeps an x in innerY.
struct PercentCase {
    float percent;
    float innerY;
};

TEST_F(ScrollingTest, PercentageJumpsPlaceTheInnerContainer)
{
    ListView* list = addVerticalList(4); // range: y from -160 (top showing) to 0 (bottom showing)
    // Within the range y = -160 + 1.6 * percent, so 25 gives -120. Values outside 0 to 100 stop at
    // the ends. NaN has to count as 0; it compares false with everything, so a plain clamp could
    // pass it on into the position.
    const PercentCase cases[] = {{0, -160}, {25, -120}, {50, -80}, {100, 0}, {-30, -160}, {250, 0}, {NAN, -160}};
    for (const PercentCase& c : cases) {
        list->jumpToPercentVertical(c.percent);
        EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, c.innerY) << c.percent;
    }
    list->jumpToPercentVertical(40);
    EXPECT_NEAR(list->getScrolledPercentVertical(), 40.0f, 1e-4f);
}

TEST_F(ScrollingTest, HorizontalPercentagesRunFromTheLeftEdgeToTheRightEdge)
{
    ListView* list = ListView::create();
    list->setDirection(ScrollView::Direction::HORIZONTAL);
    list->setContentSize({300, 100});
    for (int i = 0; i < 5; ++i) {
        Layout* cell = Layout::create();
        cell->setContentSize({100, 100});
        list->pushBackCustomItem(cell);
    }
    scene().addChild(list);
    EXPECT_EQ(list->getItem(4)->getPosition(), Vec2(400, 0));
    // Five cells without a margin are 500 wide in a window of 300, so x runs from 0 at the left
    // edge down to -200.
    const PercentCase cases[] = {{0, 0}, {50, -100}, {100, -200}};
    for (const PercentCase& c : cases) {
        list->jumpToPercentHorizontal(c.percent);
        EXPECT_FLOAT_EQ(list->getInnerContainerPosition().x, c.innerY) << c.percent;
        EXPECT_NEAR(list->getScrolledPercentHorizontal(), c.percent, 1e-4f);
    }
}

TEST_F(ScrollingTest, ScrollingToAPercentageGlidesForTheGivenTime)
{
    ListView* list = addVerticalList(4);
    list->scrollToPercentVertical(100, 0.5f, false);
    frames(15);
    // Half a second is 30 frames, about 5.3 units each. The tolerance is smaller than one such
    // step, so a glide that runs a frame early or late fails here.
    EXPECT_NEAR(list->getInnerContainerPosition().y, -80.0f, 1.0f); // half way, linearly
    EXPECT_TRUE(list->isAutoScrolling());
    frames(15);
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, 0.0f);
    EXPECT_FALSE(list->isAutoScrolling());
}

TEST_F(ScrollingTest, DraggingAListScrollsItWithinItsRange)
{
    ListView* list = addVerticalList(4);
    // Starting at -160, the ten moves of 10 units alone bring y to -60. Inertia keeps its default
    // here, so the result is checked as a range.
    drag({200, 200}, {200, 300}, 10); // up by 100: towards the bottom rows
    frames(60);
    const float y = list->getInnerContainerPosition().y;
    EXPECT_GE(y, -60.0f); // moved at least the finger's way (inertia may add)
    EXPECT_LE(y, 0.0f);   // never past the end without bounce

    list->jumpToTop();
    list->setTouchEnabled(false);
    drag({200, 200}, {200, 300}, 10);
    frames(10);
    EXPECT_EQ(list->getInnerContainerPosition().y, -160.0f);
}

TEST_F(ScrollingTest, WithBounceADragPastTheEndSpringsBack)
{
    ListView* list = addVerticalList(4);
    list->setBounceEnabled(true);
    list->setInertiaScrollEnabled(false);
    touch(TouchPhase::Began, {200, 200});
    touch(TouchPhase::Moved, {200, 150}); // down: past the top end
    // Following the finger fully would give -160 - 50 = -210. The two bounds ask for a move out of
    // the range, but a shorter one, and it must show before any frame runs.
    EXPECT_LT(list->getInnerContainerPosition().y, -160.0f);
    EXPECT_GT(list->getInnerContainerPosition().y, -210.0f); // against resistance
    touch(TouchPhase::Ended, {200, 150});
    frames(30);
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -160.0f);
}

TEST_F(ScrollingTest, ASwipeAcrossAButtonInAListScrollsTheListAndCancelsThePress)
{
    ListView* list = addVerticalList(4);
    list->setInertiaScrollEnabled(false);
    Button* button = Button::create();
    button->setName("button");
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize({200, 100});
    list->insertCustomItem(button, 0);
    TouchLog log;
    log.watch(button);
    const float startY = list->getInnerContainerPosition().y;

    // A tap with a little jitter is still a press.
    touch(TouchPhase::Began, {200, 350});
    // Three units are too few for the list to take the touch over; the drag below covers 40 and
    // does make it scroll.
    touch(TouchPhase::Moved, {200, 353});
    touch(TouchPhase::Ended, {200, 353});
    EXPECT_EQ(log.lines.back(), "button:ENDED");
    EXPECT_EQ(list->getInnerContainerPosition().y, startY);

    log.lines.clear();
    // The button starts at y 300 to 400 and rises with the content, so the finger is still over it
    // at 390. The cancel therefore comes from the list taking the touch, not from a lift outside
    // the button.
    drag({200, 350}, {200, 390}, 4);
    EXPECT_EQ(log.lines.front(), "button:BEGAN");
    EXPECT_EQ(log.lines.back(), "button:CANCELED");
    EXPECT_GT(list->getInnerContainerPosition().y, startY);
}

TEST_F(ScrollingTest, ItemsOutsideTheListsWindowTakeNoTouches)
{
    ListView* list = addVerticalList(4);
    // Its bottom edge is at 120 in the container, so with the container at -160 and the list at
    // 100 it spans world y 60 to 160. The window ends at 100: local y 20 lands at 80, outside it,
    // and local y 80 at 140, inside.
    Widget* row = list->getItem(2); // half below the window while the top shows
    row->setTouchEnabled(true);
    TouchLog log;
    log.watch(row);
    const Vec2 belowTheWindow = row->convertToWorldSpace({100, 20});
    ASSERT_LT(belowTheWindow.y, 100.0f);
    tap(belowTheWindow);
    EXPECT_TRUE(log.lines.empty());
    tap(row->convertToWorldSpace({100, 80}));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Row_2:BEGAN", "Row_2:ENDED"}));
}

// ----- page views -----

TEST_F(ScrollingTest, ScrollToPageGlidesAtFixedSpeedAndTurnsWhenItLands)
{
    PageView* pages = addPageView();
    std::vector<int> turns;
    // Stores the index as read inside the event, which proves that it is already the new one when
    // the turn is reported.
    pages->addEventListener([&turns](Ref* sender, PageView::EventType) {
        turns.push_back(static_cast<PageView*>(sender)->getCurrentPageIndex());
    });
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    EXPECT_EQ(pages->getItem(2)->getPosition(), Vec2(800, 0));

    pages->scrollToPage(2); // 800 units at 1200 per second: 40 frames
    EXPECT_EQ(pages->getCurrentPageIndex(), 2);
    // At 20 units per frame the container is at -780 after 39 frames, and the next frame lands it.
    frames(39);
    EXPECT_TRUE(turns.empty());
    EXPECT_GT(pages->getInnerContainerPosition().x, -800.0f);
    frame();
    EXPECT_EQ(turns, std::vector<int>{2});
    EXPECT_FLOAT_EQ(pages->getInnerContainerPosition().x, -800.0f);

    // Asking for the page already showing still reports a turn (the caller waits for it).
    pages->scrollToPage(2);
    frame();
    EXPECT_EQ(turns, (std::vector<int>{2, 2}));
    // Out of range is clamped.
    pages->scrollToPage(7);
    frame();
    EXPECT_EQ(pages->getCurrentPageIndex(), 2);
}

TEST_F(ScrollingTest, SetCurrentPageIndexJumpsWithoutATurnEvent)
{
    PageView* pages = addPageView();
    int turns = 0;
    pages->addEventListener([&turns](Ref*, PageView::EventType) { ++turns; });
    pages->setCurrentPageIndex(1);
    frames(5);
    EXPECT_EQ(pages->getInnerContainerPosition(), Vec2(-400, 0));
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    EXPECT_EQ(turns, 0);
}

struct SwipeCase {
    const char* what;
    float dx;
    int steps;
    int expectedPage;
};

TEST_F(ScrollingTest, ASwipeTurnsToTheNeighbourPage)
{
    // The nudge and the flick travel nearly the same short way, but at 1 and 20 units per frame.
    // Only the flick turns the page, so speed counts as well as distance.
    const SwipeCase cases[] = {
        {"long swipe left", -200, 20, 2},
        {"short slow nudge", -30, 30, 1},
        {"quick flick", -40, 2, 2},
        {"swipe right", 200, 20, 0},
    };
    for (const SwipeCase& c : cases) {
        // The old view would share its place with the new one, and its listener refers to the
        // counter of the round that has ended.
        scene().removeAllChildren();
        PageView* pages = addPageView();
        pages->setCurrentPageIndex(1);
        int turns = 0;
        pages->addEventListener([&turns](Ref*, PageView::EventType) { ++turns; });
        drag({300, 250}, {300 + c.dx, 250}, c.steps);
        frames(60);
        EXPECT_EQ(pages->getCurrentPageIndex(), c.expectedPage) << c.what;
        EXPECT_FLOAT_EQ(pages->getInnerContainerPosition().x, -400.0f * static_cast<float>(c.expectedPage)) << c.what;
        // The nudge settles back on page 1 and still reports one turn.
        EXPECT_EQ(turns, 1) << c.what;
    }
}

TEST_F(ScrollingTest, APageViewWithTouchOffIgnoresSwipesButItsItemsStillTakeTouches)
{
    PageView* pages = addPageView();
    pages->setTouchEnabled(false);
    ImageView* fruit = ImageView::create();
    fruit->setName("fruit");
    fruit->ignoreContentAdaptWithSize(false);
    fruit->setContentSize({100, 100});
    fruit->setPosition({100, 100});
    fruit->setTouchEnabled(true);
    pages->getItem(0)->addChild(fruit);
    TouchLog log;
    log.watch(fruit);
    drag({200, 200}, {50, 200}, 10);
    frames(60);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    EXPECT_EQ(pages->getInnerContainerPosition(), Vec2(0, 0));
    EXPECT_EQ(log.lines.front(), "fruit:BEGAN");
    EXPECT_EQ(log.lines.back(), "fruit:CANCELED"); // lifted outside the fruit
}

TEST_F(ScrollingTest, RemovingPagesKeepsThePageOnShow)
{
    PageView* pages = addPageView();
    pages->setCurrentPageIndex(2);
    pages->removePageAtIndex(0);
    EXPECT_EQ(pages->getPages().size(), 2u);
    // Page_2 slides from index 2 to 1, so the container has to move from -800 to -400 to keep the
    // same page in view.
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    EXPECT_EQ(pages->getItem(1)->getName(), "Page_2");
    EXPECT_EQ(pages->getInnerContainerPosition(), Vec2(-400, 0));
    pages->removeAllPages();
    EXPECT_EQ(pages->getCurrentPageIndex(), -1);
    pages->scrollToPage(0); // nothing to show: nothing happens
    frame();
}

} // namespace
} // namespace engine::ui::testing
