/*
 * Checks in which order listeners are offered a touch, and which of them go on to hear its moves
 * and its end. A table of small scenes covers the order, using listeners that decline so that the
 * touch travels past all of them. The remaining tests cover what follows from an answer: claiming,
 * swallowing, separate ids, cancelling and disabling. Each one builds its nodes, sends touch
 * phases and compares the recorded log.
 */
#include "tests/engine/events/DispatchFixture.h"

#include <functional>

namespace engine::testing {
namespace {

// The helpers are public because the build functions in the case table are lambdas outside the
// class and call them on the fixture passed in.
class TouchOrderTest : public DispatchFixture {
public:
    // Nobody claims: every listener hears "began", in dispatch order.
    void listenOnAll(std::initializer_list<Node*> nodes)
    {
        for (Node* node : nodes) {
            listenOn(node, false);
        }
    }
    void fixed(const std::string& name, int priority)
    {
        dispatcher().addEventListenerWithFixedPriority(touchListener(name, false), priority);
    }
    Log beganOrder()
    {
        // The touch is ended again so that it is not left open for the next case. As no listener
        // claimed it, the end adds nothing and the log holds "began" entries alone.
        touch(TouchPhase::Began);
        touch(TouchPhase::Ended);
        return heard();
    }
};

// One scene to build and the order expected from it; build gets an emptied scene and does all the
// registering itself.
struct OrderCase {
    const char* what;
    std::function<void(TouchOrderTest&, Scene&)> build;
    Log expected;
};

TEST_F(TouchOrderTest, FrontMostInDrawingOrderHearsFirst)
{
    using T = TouchOrderTest;
    const OrderCase cases[] = {
        {"later sibling is drawn on top",
         [](T& t, Scene& s) {
             // The elements of a braced list are evaluated from left to right, so "a" is sure to
             // be added before "b". The outcome of this case depends on that.
             t.listenOnAll({T::addNode(s, "a"), T::addNode(s, "b")});
         },
         {"b.began", "a.began"}},
        {"higher z is drawn on top",
         [](T& t, Scene& s) {
             // Here z outweighs the order of adding: "a" comes first in the scene but has the
             // higher z, so it hears first.
             t.listenOnAll({T::addNode(s, "a", 1), T::addNode(s, "b", 0)});
         },
         {"a.began", "b.began"}},
        {"a child with negative z is drawn under its parent",
         [](T& t, Scene& s) {
             Node* parent = T::addNode(s, "parent");
             // The parent is registered first yet heard in the middle: "over" with z 0 is drawn
             // after it and "under" with z -1 before it, and hearing runs in the reverse of
             // drawing.
             t.listenOnAll({parent, T::addNode(*parent, "under", -1), T::addNode(*parent, "over", 0)});
         },
         {"over.began", "parent.began", "under.began"}},
        {"a subtree stays together whatever its children's z",
         [](T& t, Scene& s) {
             // A child's z counts among its siblings alone. "topChild" has -5 against 100, but its
             // parent's z of 1 beats 0, so the whole branch comes first.
             Node* top = T::addNode(s, "top", 1);
             Node* bottom = T::addNode(s, "bottom", 0);
             t.listenOnAll({T::addNode(*bottom, "bottomChild", 100), T::addNode(*top, "topChild", -5)});
         },
         {"topChild.began", "bottomChild.began"}},
        {"a reorder after registration counts",
         [](T& t, Scene& s) {
             Node* a = T::addNode(s, "a");
             t.listenOnAll({a, T::addNode(s, "b")});
             // Before this line "b" would be in front as the later sibling. The change comes after
             // both registrations, so an order worked out when a listener is added would be out of
             // date.
             a->setLocalZOrder(3);
         },
         {"a.began", "b.began"}},
        {"invisible nodes still hear touches",
         [](T& t, Scene& s) {
             Node* hidden = T::addNode(s, "hidden", 1);
             hidden->setVisible(false);
             t.listenOnAll({hidden, T::addNode(s, "shown")});
         },
         {"hidden.began", "shown.began"}},
        {"one node: first added first",
         [](T& t, Scene& s) {
             Node* node = T::addNode(s, "n");
             t.listenOnAll({node});
             t.dispatcher().addEventListenerWithSceneGraphPriority(t.touchListener("n2", false), node);
         },
         {"n.began", "n2.began"}},
        {"fixed below zero, then the scene graph, then fixed from zero up; ties by registration",
         [](T& t, Scene& s) {
             // Registered out of order on purpose. Sorting gives -5, then the two at -1 in the
             // order they were added, then the node, then 0 and 3; zero thus counts as behind the
             // scene graph.
             t.fixed("plus3", 3);
             t.fixed("minus1", -1);
             t.listenOnAll({T::addNode(s, "node")});
             t.fixed("zero", 0);
             t.fixed("minus5", -5);
             t.fixed("minus1again", -1);
         },
         {"minus5.began", "minus1.began", "minus1again.began", "node.began", "zero.began", "plus3.began"}},
    };
    for (const OrderCase& c : cases) {
        scene().removeAllChildren();
        // All cases share one fixture. Emptying the scene is not enough, because fixed-priority
        // listeners belong to no node and would show up in the logs of later cases.
        dispatcher().removeAllEventListeners();
        c.build(*this, scene());
        EXPECT_EQ(beganOrder(), c.expected) << c.what;
    }
}

TEST_F(TouchOrderTest, ASwallowedTouchGoesNoFurther)
{
    Node* back = addNode(scene(), "back");
    Node* front = addNode(scene(), "front");
    listenOn(back);
    // The last argument turns swallowing on. Since "front" also claims the touch, "back" is not
    // even asked.
    EventListenerTouchOneByOne* frontListener = listenOn(front, true, true);

    tap();
    EXPECT_EQ(heard(), (Log{"front.began", "front.ended"}));

    // The switch works on a listener that is already registered and applies to the next touch.
    // Both listeners now claim it, and every phase goes to the front one first.
    frontListener->setSwallowTouches(false);
    touch(TouchPhase::Began);
    touch(TouchPhase::Moved);
    touch(TouchPhase::Ended);
    EXPECT_EQ(heard(), (Log{"front.began", "back.began", "front.moved", "back.moved", "front.ended", "back.ended"}));
}

TEST_F(TouchOrderTest, AnUnclaimedTouchBringsNoMoveOrEnd)
{
    listenOn(addNode(scene(), "claims"));
    // Added later, so it lies on top and is asked first. It returns false, which leaves "claims"
    // as the sole receiver of the move and the cancel.
    listenOn(addNode(scene(), "declines"), false, true);
    touch(TouchPhase::Began);
    touch(TouchPhase::Moved);
    touch(TouchPhase::Cancelled);
    // Declining does not swallow, even with swallowing on.
    EXPECT_EQ(heard(), (Log{"declines.began", "claims.began", "claims.moved", "claims.cancelled"}));

    // Moves and ends of a touch nobody claimed, or that never began, reach nobody.
    touch(TouchPhase::Moved, 7);
    // Id 7 has had no Began in this test, so there is no claim to look up and "claims" must not
    // receive it merely because it took an earlier touch.
    touch(TouchPhase::Ended, 7);
    EXPECT_EQ(heard(), Log{});
}

TEST_F(TouchOrderTest, EachTouchIdIsClaimedSeparately)
{
    // "left" claims touches on the left half, "right" the others.
    auto sided = [this](const std::string& name, bool left) {
        EventListenerTouchOneByOne* listener = touchListener(name);
        listener->onTouchBegan = [this, name, left](Touch* t, Event*) {
            // For x = 100 the comparison is true, so "left" gets true == true and claims, while
            // "right" gets true == false and declines. At exactly 320 the touch belongs to
            // "right". A refusal is not recorded, so the log holds claimed touches alone.
            const bool mine = (t->getLocation().x < 320) == left;
            if (mine) {
                record(name + ".began" + std::to_string(t->getId()), t);
            }
            return mine;
        };
        // The id is added to each entry, as in "left.moved1", because otherwise the log could not
        // tell the two interleaved touches apart.
        listener->onTouchMoved = [this, name](Touch* t, Event*) {
            record(name + ".moved" + std::to_string(t->getId()), t);
        };
        listener->onTouchEnded = [this, name](Touch* t, Event*) {
            record(name + ".ended" + std::to_string(t->getId()), t);
        };
        dispatcher().addEventListenerWithSceneGraphPriority(listener, addNode(scene(), name));
    };
    sided("left", true);
    sided("right", false);

    // Both touches are down at once and their moves are mixed, so a dispatcher that remembered a
    // single claim would send some of them to the wrong side.
    touch(TouchPhase::Began, 1, {100, 100});
    touch(TouchPhase::Began, 2, {500, 100});
    touch(TouchPhase::Moved, 2, {510, 120});
    touch(TouchPhase::Moved, 1, {90, 130});
    touch(TouchPhase::Ended, 1, {80, 140});
    touch(TouchPhase::Moved, 2, {520, 150});
    touch(TouchPhase::Ended, 2, {520, 150});
    EXPECT_EQ(heard(), (Log{"left.began1", "right.began2", "right.moved2", "left.moved1", "left.ended1", "right.moved2",
                            "right.ended2"}));

    // Touch 1 as its listener saw it at the end.
    const Touch& ended = touches_[4];
    // Index 4 matches the fifth log entry, "left.ended1". The previous location is that of touch
    // 1's own last move, (90, 130), and the delta follows from it: 80 - 90 = -10 and 140 - 130 =
    // 10.
    EXPECT_EQ(ended.getId(), 1);
    EXPECT_EQ(ended.getLocation(), Vec2(80, 140));
    EXPECT_EQ(ended.getPreviousLocation(), Vec2(90, 130));
    EXPECT_EQ(ended.getStartLocation(), Vec2(100, 100));
    EXPECT_EQ(ended.getDelta(), Vec2(-10, 10));
}

TEST_F(TouchOrderTest, ASecondDownForALiveIdCancelsTheFirstTouch)
{
    listenOn(addNode(scene(), "n"));
    touch(TouchPhase::Began, 3, {1, 1});
    // Id 3 is still down and claimed. The listener first gets a cancel for the old touch, then a
    // new began, so each began it hears is closed by exactly one end or cancel.
    touch(TouchPhase::Began, 3, {2, 2});
    touch(TouchPhase::Ended, 3, {2, 2});
    EXPECT_EQ(heard(), (Log{"n.began", "n.cancelled", "n.began", "n.ended"}));
}

TEST_F(TouchOrderTest, CancelAllTouchesEndsEveryClaimedTouch)
{
    listenOn(addNode(scene(), "n"));
    touch(TouchPhase::Began, 1);
    touch(TouchPhase::Began, 2);
    dispatcher().cancelAllTouches();
    // The claim on id 1 went with the cancel, so this late end adds no entry; the log stops at two
    // begans and two cancels.
    touch(TouchPhase::Ended, 1);
    EXPECT_EQ(heard(), (Log{"n.began", "n.began", "n.cancelled", "n.cancelled"}));
}

TEST_F(TouchOrderTest, ADisabledListenerHearsNothing)
{
    EventListenerTouchOneByOne* listener = listenOn(addNode(scene(), "n"));
    // Disabling leaves the listener registered: enabling it again is enough for the next tap to be
    // heard, without adding it a second time.
    listener->setEnabled(false);
    tap();
    EXPECT_EQ(heard(), Log{});
    listener->setEnabled(true);
    tap();
    EXPECT_EQ(heard(), (Log{"n.began", "n.ended"}));
}

} // namespace
} // namespace engine::testing
