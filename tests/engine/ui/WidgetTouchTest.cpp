/*
 * Sends simulated touches to small widget trees and checks which widgets hear them, in what order,
 * and how each touch ends. A test puts widgets under scene() or a panel, hooks up a TouchLog or a
 * listener of its own, then sends phases with touch() or a whole press and lift with tap(). The
 * log gathers "name:EVENT" lines, so comparing it checks receiver and order together. Table-driven
 * tests start every case with a new or cleared log, so events of one case can't satisfy the next.
 */
#include "tests/engine/ui/UiFixture.h"

#include <functional>

namespace engine::ui::testing {
namespace {

using Lines = std::vector<std::string>;

// The anchor is set to the lower left corner, so rect.origin is where the widget starts and the
// rectangles in the tests can be read as plain ranges: {100, 100, 200, 200} covers 100..300 on
// both axes of the parent. The parent holds the widget after addChild; the returned pointer is
// only good while something still holds it.
Widget* addWidget(Node* parent, const std::string& name, Rect rect, int z = 0)
{
    Widget* widget = Widget::create();
    widget->setName(name);
    widget->setAnchorPoint(Vec2::zero());
    widget->setContentSize(rect.size);
    widget->setPosition(rect.origin);
    widget->setTouchEnabled(true);
    parent->addChild(widget, z);
    return widget;
}

class WidgetTouchTest : public UiFixture {};

// ----- hit tests through nested, clipped and scaled parents -----

struct HitCase {
    const char* what;
    Vec2 point;
    bool hits;
};

TEST_F(WidgetTouchTest, TouchesReachOnlyTheVisiblePartOfNestedClippedWidgets)
{
    // outer clips to world (100..300); inner is offset by 150 and scaled by 0.8 without clipping;
    // the leaf covers inner's (0..100), so world 250..330.
    Layout* outer = addPanel("outer", {100, 100, 200, 200});
    outer->setClippingEnabled(true);
    Layout* inner = addPanel("inner", {150, 150, 200, 200}, outer);
    inner->setScale(0.8f);
    Widget* leaf = addWidget(inner, "leaf", {0, 0, 100, 100});
    TouchLog log;
    log.watch(leaf);

    // The points are world positions. 320 lies within the leaf's 250..330 but past the clip's 300,
    // so the clip alone rejects it, and 245 falls just short of the leaf's left side. The point at
    // 300 shows that the clip's edge still counts as inside.
    const HitCase cases[] = {
        {"inside the leaf and the clip", {260, 260}, true},
        {"on the clip's edge", {300, 300}, true},
        {"inside the leaf, outside the clip", {320, 320}, false},
        {"left of the leaf", {245, 260}, false},
        {"beyond the scaled leaf", {335, 260}, false},
    };
    for (const HitCase& c : cases) {
        log.lines.clear();
        tap(c.point);
        EXPECT_EQ(!log.lines.empty(), c.hits) << c.what;
        // The same answer is asked for directly, without sending a touch. Both calls are needed:
        // hitTest judges the widget's own rectangle, and the clipping parents are judged by the
        // second call.
        EXPECT_EQ(leaf->hitTest(c.point) && leaf->isClippingParentContainsPoint(c.point), c.hits) << c.what;
    }
}

TEST_F(WidgetTouchTest, ARotatedWidgetIsHitInItsOwnRectangle)
{
    Widget* bar = addWidget(&scene(), "bar", {300, 300, 200, 20});
    // Moving the anchor to the middle makes (300, 300) the centre of the bar, so it turns in
    // place.
    bar->setAnchorPoint(Vec2::anchorMiddle());
    bar->setRotation(90.0f); // now 20 wide and 200 tall around (300, 300)
    // The bar now reaches 100 units up and down but only 10 to each side. (300, 390) is 90 above
    // the centre and hits; (390, 300) would hit only if the rotation were ignored.
    EXPECT_TRUE(bar->hitTest({300, 390}));
    EXPECT_FALSE(bar->hitTest({390, 300}));
}

// ----- overlapping widgets -----

struct OverlapCase {
    const char* what;
    bool topSwallows;
    bool topTouchEnabled;
    Lines expected;
};

TEST_F(WidgetTouchTest, TheFrontWidgetGetsTheTouchFirstAndSwallowingStopsTheOnesBelow)
{
    // The tap at (200, 200) lies in both widgets, as top covers 100..300 and bottom 150..350.
    // Without swallowing, the events go by phase, not by widget: both hear BEGAN, front one first,
    // and then both hear ENDED in the same order.
    const OverlapCase cases[] = {
        {"swallowing", true, true, {"top:BEGAN", "top:ENDED"}},
        {"not swallowing", false, true, {"top:BEGAN", "bottom:BEGAN", "top:ENDED", "bottom:ENDED"}},
        {"top not touch-enabled", true, false, {"bottom:BEGAN", "bottom:ENDED"}},
    };
    for (const OverlapCase& c : cases) {
        // The widgets of the previous case must go first, or they would lie under the same tap and
        // take part in it.
        scene().removeAllChildren();
        // "top" is added first but drawn last (higher z), so it is the front-most.
        Widget* top = addWidget(&scene(), "top", {100, 100, 200, 200}, 5);
        Widget* bottom = addWidget(&scene(), "bottom", {150, 150, 200, 200}, 1);
        top->setSwallowTouches(c.topSwallows);
        top->setTouchEnabled(c.topTouchEnabled);
        TouchLog log;
        log.watch(top);
        log.watch(bottom);
        frame();
        tap({200, 200});
        EXPECT_EQ(log.lines, c.expected) << c.what;
    }
}

// ----- how a touch ends -----

struct EndCase {
    const char* what;
    // World points the finger passes through between the press at (150, 150) and the lift.
    std::vector<Vec2> moves;
    Vec2 liftedAt;
    const char* last;
    bool clicked;
};

TEST_F(WidgetTouchTest, LiftingInsideEndsAndLiftingOutsideCancels)
{
    Widget* button = addWidget(&scene(), "button", {100, 100, 100, 100});
    const EndCase cases[] = {
        {"tap", {}, {150, 150}, "button:ENDED", true},
        {"slide out", {{260, 150}}, {260, 150}, "button:CANCELED", false},
        {"out and back in", {{260, 150}, {120, 120}}, {120, 120}, "button:ENDED", true},
    };
    for (const EndCase& c : cases) {
        TouchLog log;
        log.watch(button);
        int clicks = 0;
        // The button is shared by all cases, but the listener refers to this pass's counter. Each
        // pass therefore sets its own listener and log before its first touch.
        button->addClickEventListener([&clicks](Ref*) { ++clicks; });
        touch(TouchPhase::Began, {150, 150});
        for (Vec2 move : c.moves) {
            touch(TouchPhase::Moved, move);
        }
        touch(TouchPhase::Ended, c.liftedAt);
        // front() and back() below are undefined on an empty vector, so the test has to stop here
        // if nothing was heard.
        ASSERT_FALSE(log.lines.empty()) << c.what;
        EXPECT_EQ(log.lines.front(), "button:BEGAN") << c.what;
        EXPECT_EQ(log.lines.back(), c.last) << c.what;
        // One line for BEGAN, one for each move and one for the ending: "out and back in" has two
        // moves and so four lines. This also shows that moves outside the button are still
        // reported to it.
        EXPECT_EQ(log.lines.size(), c.moves.size() + 2) << c.what;
        // Only the place of the lift decides: a finger that left the button and came back still
        // clicks.
        EXPECT_EQ(clicks, c.clicked ? 1 : 0) << c.what;
    }
}

TEST_F(WidgetTouchTest, ASystemCancelIsReportedAsCanceled)
{
    Widget* button = addWidget(&scene(), "button", {100, 100, 100, 100});
    TouchLog log;
    log.watch(button);
    touch(TouchPhase::Began, {150, 150});
    // The point is still inside the button, where a lift would give ENDED, so the phase alone must
    // cause CANCELED.
    touch(TouchPhase::Cancelled, {150, 150});
    EXPECT_EQ(log.lines, (Lines{"button:BEGAN", "button:CANCELED"}));
}

TEST_F(WidgetTouchTest, TheThreeTouchPositionsAreKeptInWorldUnits)
{
    Layout* panel = addPanel("panel", {100, 100, 300, 300});
    // The button starts at world (150, 150). In its own units the first touch would be (10, 20),
    // which is what the checks below would show if positions were converted.
    Widget* button = addWidget(panel, "button", {50, 50, 100, 100});
    touch(TouchPhase::Began, {160, 170});
    touch(TouchPhase::Moved, {180, 190});
    touch(TouchPhase::Ended, {200, 210});
    EXPECT_EQ(button->getTouchBeganPosition(), Vec2(160, 170));
    EXPECT_EQ(button->getTouchMovePosition(), Vec2(180, 190));
    EXPECT_EQ(button->getTouchEndPosition(), Vec2(200, 210));
}

TEST_F(WidgetTouchTest, TheWidgetIsHighlightedOnlyWhileTheFingerIsInside)
{
    Button* button = Button::create();
    // Without this the button takes its size from its content, and the size set on the next line
    // would not hold.
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize({100, 100});
    button->setPosition({150, 150});
    scene().addChild(button);
    touch(TouchPhase::Began, {150, 150});
    EXPECT_TRUE(button->isHighlighted());
    touch(TouchPhase::Moved, {300, 150});
    EXPECT_FALSE(button->isHighlighted());
    touch(TouchPhase::Moved, {160, 150});
    EXPECT_TRUE(button->isHighlighted());
    touch(TouchPhase::Ended, {160, 150});
    EXPECT_FALSE(button->isHighlighted());
}

// ----- widgets that take no touches -----

struct SilentCase {
    const char* what;
    // Takes the parent as well as the widget, because one case silences the widget by hiding the
    // panel around it.
    std::function<void(Layout* parent, Widget* widget)> silence;
};

TEST_F(WidgetTouchTest, HiddenDisabledOrTouchlessWidgetsGetNothingAndTheWidgetBelowDoes)
{
    const SilentCase cases[] = {
        {"hidden", [](Layout*, Widget* w) { w->setVisible(false); }},
        {"parent hidden", [](Layout* p, Widget*) { p->setVisible(false); }},
        {"disabled", [](Layout*, Widget* w) { w->setEnabled(false); }},
        {"touch off", [](Layout*, Widget* w) { w->setTouchEnabled(false); }},
    };
    for (const SilentCase& c : cases) {
        scene().removeAllChildren();
        // Covers the whole canvas behind the panel, so a touch that the silenced widget doesn't
        // take has somewhere to land.
        Widget* below = addWidget(&scene(), "below", {0, 0, 640, 960}, 0);
        Layout* parent = addPanel("parent", {100, 100, 200, 200});
        // Lifts the panel above "below", which has z 0. The widget fills the panel, so it would be
        // first in line for the tap if it were not silenced.
        parent->setLocalZOrder(1);
        Widget* widget = addWidget(parent, "widget", {0, 0, 200, 200});
        c.silence(parent, widget);
        TouchLog log;
        log.watch(widget);
        log.watch(below);
        frame();
        tap({150, 150});
        EXPECT_EQ(log.lines, (Lines{"below:BEGAN", "below:ENDED"})) << c.what;
    }
}

TEST_F(WidgetTouchTest, AWidgetThatTurnsItsTouchOffInBeganHearsNoMore)
{
    Widget* below = addWidget(&scene(), "below", {0, 0, 640, 960}, 0);
    Widget* button = addWidget(&scene(), "button", {100, 100, 100, 100}, 1);
    TouchLog log;
    log.watch(below);
    // Lets the same listener serve both halves of the test: it switches the touch off in the first
    // and only logs in the second.
    bool turnOff = true;
    button->addTouchEventListener([&log, &turnOff](Ref* sender, TouchEventType type) {
        log.lines.push_back(std::string("button:") + TouchLog::toString(type));
        if (type == TouchEventType::BEGAN && turnOff) {
            static_cast<Widget*>(sender)->setTouchEnabled(false);
        }
    });
    touch(TouchPhase::Began, {150, 150});
    touch(TouchPhase::Moved, {155, 150});
    touch(TouchPhase::Ended, {155, 150});
    // "below" covers the same point and is logged too, so the single line also proves that the
    // rest of the touch isn't handed down to it.
    EXPECT_EQ(log.lines, (Lines{"button:BEGAN"}));

    // Turned back on, it works again.
    log.lines.clear();
    turnOff = false;
    button->setTouchEnabled(true);
    frame();
    tap({150, 150});
    EXPECT_EQ(log.lines, (Lines{"button:BEGAN", "button:ENDED"}));
}

TEST_F(WidgetTouchTest, ASecondFingerOnAHeldWidgetIsIgnored)
{
    Widget* button = addWidget(&scene(), "button", {100, 100, 200, 200});
    TouchLog log;
    log.watch(button);
    touch(TouchPhase::Began, {150, 150}, 1);
    // The second finger has its own id and lands inside the button's 100..300, so it is ignored
    // because the button is held, not because it misses.
    touch(TouchPhase::Began, {250, 250}, 2);
    touch(TouchPhase::Ended, {250, 250}, 2);
    touch(TouchPhase::Ended, {150, 150}, 1);
    EXPECT_EQ(log.lines, (Lines{"button:BEGAN", "button:ENDED"}));
    // The end position comes from finger 1. Had finger 2 been taken in, its lift at (250, 250)
    // could have ended the touch early.
    EXPECT_EQ(button->getTouchEndPosition(), Vec2(150, 150));
}

// ----- life cycle -----

TEST_F(WidgetTouchTest, AWidgetTakenOutAndPutBackStillTakesTouches)
{
    Widget* button = addWidget(&scene(), "button", {100, 100, 100, 100});
    // Removing the widget gives up the parent's hold on it. This reference keeps it alive until it
    // is added again.
    RefPtr<Widget> keep(button);
    button->removeFromParent(); // cleanup drops its listener
    scene().addChild(button);
    frame();
    TouchLog log;
    log.watch(button);
    tap({150, 150});
    EXPECT_EQ(log.lines, (Lines{"button:BEGAN", "button:ENDED"}));
}

TEST_F(WidgetTouchTest, AWidgetThatRemovesItselfInBeganDoesNotBreakTheTouch)
{
    Widget* button = addWidget(&scene(), "button", {100, 100, 100, 100});
    int events = 0;
    // Removes the sender while its own event is still being delivered. No RefPtr is kept here on
    // purpose of the test: the widget may really be gone when the later phases arrive.
    button->addTouchEventListener([&events](Ref* sender, TouchEventType) {
        ++events;
        static_cast<Widget*>(sender)->removeFromParent();
    });
    touch(TouchPhase::Began, {150, 150});
    frame(); // the pool lets go of the widget
    touch(TouchPhase::Moved, {160, 150});
    touch(TouchPhase::Ended, {160, 150});
    // Only BEGAN was heard; the move and the lift find no widget to go to.
    EXPECT_EQ(events, 1);
    EXPECT_EQ(scene().getChildrenCount(), 0u);
}

} // namespace
} // namespace engine::ui::testing
