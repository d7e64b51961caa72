/*
 * Drives the touch dispatcher through changes in the lives of nodes, listeners and scenes, and
 * checks who still hears a touch afterwards. Each test attaches recording listeners to nodes or to
 * fixed priorities, sends touches and compares the log from heard() with the expected entries.
 * Reading the log also empties it, so a later comparison in the same test lists just what came
 * since the previous one. Several tests change the registrations from inside a callback, while the
 * dispatcher is still handing out that same touch.
 */
#include "tests/engine/events/DispatchFixture.h"

namespace engine::testing {
namespace {

using ListenerLifeTest = DispatchFixture;

TEST_F(ListenerLifeTest, APausedNodeHearsNothingUntilResumed)
{
    Node* parent = addNode(scene(), "parent");
    Node* child = addNode(*parent, "child");
    listenOn(parent);
    listenOn(child);

    parent->pause();
    tap();
    // Pausing a node does not pause its children.
    EXPECT_EQ(heard(), (Log{"child.began", "child.ended"}));

    // The roles swap here: with the parent resumed and the child paused, the log shows that
    // pausing works on one node at a time in both directions.
    parent->resume();
    child->pause();
    tap();
    EXPECT_EQ(heard(), (Log{"parent.began", "parent.ended"}));
}

TEST_F(ListenerLifeTest, NodesOutsideTheRunningSceneHearNothing)
{
    // This node has a listener but was never given a parent, so it belongs to no scene at all,
    // unlike "detached" below, which is added first and then taken out.
    RefPtr<Node> loose = Node::create();
    loose->setName("loose");
    listenOn(loose.get());
    Node* detached = addNode(scene(), "detached");
    listenOn(detached);
    // This reference keeps the node alive while it has no parent; without it the removal could
    // destroy the node, and the raw pointer added again further down would dangle.
    const RefPtr<Node> keep = detached;
    // Passing false skips the cleanup, so the listener stays registered and is merely silent while
    // the node is off the scene. A plain removeFromParent() would drop it, as
    // CleanupRemovesTheNodesListeners shows.
    detached->removeFromParentAndCleanup(false);
    tap();
    EXPECT_EQ(heard(), Log{});

    // Back on stage (no cleanup happened), it hears again.
    scene().addChild(detached);
    tap();
    EXPECT_EQ(heard(), (Log{"detached.began", "detached.ended"}));
}

TEST_F(ListenerLifeTest, APushedSceneHidesTheOneBelow)
{
    listenOn(addNode(scene(), "below"));
    // A fixed-priority listener belongs to no node, so it hears the touch whichever scene is on
    // top. It does not claim, hence a "began" but no "ended", and priority 1 places it after the
    // scene's own listeners.
    dispatcher().addEventListenerWithFixedPriority(touchListener("fixed", false), 1);
    Scene* top = Scene::create();
    listenOn(addNode(*top, "above"));
    Director::getInstance().pushScene(top);
    // Pushing and popping are each followed by a frame before the tap, so the director has had its
    // chance to switch scenes when the touch arrives.
    frame();
    tap();
    EXPECT_EQ(heard(), (Log{"above.began", "fixed.began", "above.ended"}));

    Director::getInstance().popScene();
    frame();
    tap();
    EXPECT_EQ(heard(), (Log{"below.began", "fixed.began", "below.ended"}));
}

TEST_F(ListenerLifeTest, CleanupRemovesTheNodesListeners)
{
    Node* node = addNode(scene(), "n");
    // Holding a reference lets the test question the listener after the dispatcher has let go of
    // it.
    RefPtr<EventListenerTouchOneByOne> listener = listenOn(node);
    node->removeFromParent();
    EXPECT_FALSE(listener->isRegistered());
    EXPECT_EQ(listener->getAssociatedNode(), nullptr);
    tap();
    EXPECT_EQ(heard(), Log{});
}

TEST_F(ListenerLifeTest, AListenerMayRemoveItselfInAnyCallback)
{
    Node* node = addNode(scene(), "n");
    // Drawn under "n" because of z -1, so it is asked second and its entries show whether the
    // touch got past "n". It is registered once and serves all the cases.
    listenOn(addNode(scene(), "below", -1));

    enum class Phase { BEGAN, MOVED, ENDED };
    struct Case {
        Phase removedIn;
        bool swallow;
        Log expected;
    };
    // In the swallowing case "n" logs its began, removes itself and returns true. The claim still
    // counts, so "below" gets no began and therefore no move or end either. In the MOVED case "n"
    // hears one move, is gone, and "below" gets both that move and the end.
    const Case cases[] = {
        // Removed while claiming: it hears no more, and only swallowing keeps the touch from below.
        {Phase::BEGAN, false, {"n.began", "below.began", "below.moved", "below.ended"}},
        {Phase::BEGAN, true, {"n.began"}},
        {Phase::MOVED, false, {"n.began", "below.began", "n.moved", "below.moved", "below.ended"}},
        {Phase::ENDED, false, {"n.began", "below.began", "n.moved", "below.moved", "n.ended", "below.ended"}},
    };
    for (const Case& c : cases) {
        EventListenerTouchOneByOne* listener = touchListener("n", true, c.swallow);
        const auto removeSelf = [listener] { dispatcher().removeEventListener(listener); };
        // The replaced callback must do its own recording, since it takes the place of the one
        // touchListener() installed. The other callbacks stay as they were, so "n" still claims
        // the touch in the MOVED and ENDED cases.
        switch (c.removedIn) {
        case Phase::BEGAN:
            listener->onTouchBegan = [this, removeSelf](Touch* t, Event*) {
                record("n.began", t);
                removeSelf();
                return true;
            };
            break;
        case Phase::MOVED:
            listener->onTouchMoved = [this, removeSelf](Touch* t, Event*) {
                record("n.moved", t);
                removeSelf();
            };
            break;
        case Phase::ENDED:
            listener->onTouchEnded = [this, removeSelf](Touch* t, Event*) {
                record("n.ended", t);
                removeSelf();
            };
            break;
        }
        dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
        touch(TouchPhase::Began);
        touch(TouchPhase::Moved);
        touch(TouchPhase::Ended);
        EXPECT_EQ(heard(), c.expected) << static_cast<int>(c.removedIn) << " swallow " << c.swallow;
        // Besides being a check, this is what lets the next case reuse the node: the old listener
        // is gone and cannot add entries to the next log.
        EXPECT_FALSE(listener->isRegistered());
    }
}

TEST_F(ListenerLifeTest, ANodeDestroyedByItsOwnCallbackIsSafe)
{
    Node* doomed = addNode(scene(), "doomed");
    EventListenerTouchOneByOne* listener = touchListener("doomed");
    listener->onTouchBegan = [this, doomed](Touch* t, Event*) {
        record("doomed.began", t);
        doomed->removeFromParent();
        // Draining the pool inside the callback lets go of pooled references at once, so the node
        // is destroyed while its own listener is still running. The dispatcher then has to carry
        // on to "below" and, despite the returned true, has nobody left to send "doomed.ended" to.
        AutoreleasePool::instance().drain();
        return true;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, doomed);
    listenOn(addNode(scene(), "below", -1));
    tap();
    EXPECT_EQ(heard(), (Log{"doomed.began", "below.began", "below.ended"}));
}

TEST_F(ListenerLifeTest, AListenerAddedDuringDispatchHearsTheNextEvent)
{
    Node* node = addNode(scene(), "n");
    EventListenerTouchOneByOne* adder = touchListener("adder", false);
    // Captured by reference so that the count survives from one touch to the next; the nodes and
    // listeners are added on the first call alone, and the later tap does not add them twice.
    int calls = 0;
    adder->onTouchBegan = [this, node, &calls](Touch* t, Event*) {
        record("adder.began", t);
        if (++calls == 1) {
            listenOn(node);
            listenOn(addNode(scene(), "late", 5));
        }
        return false;
    };
    // Priority -1 puts the adder ahead of the scene graph, so the new listeners would still have
    // their turn in the same touch if the dispatcher took them up at once. The first log holding
    // just "adder.began" shows that it does not.
    dispatcher().addEventListenerWithFixedPriority(adder, -1);
    touch(TouchPhase::Began);
    EXPECT_EQ(heard(), Log{"adder.began"});
    tap();
    EXPECT_EQ(heard(), (Log{"adder.began", "late.began", "n.began", "late.ended", "n.ended"}));
}

TEST_F(ListenerLifeTest, RegistrationMistakesAreIgnored)
{
    EventListenerTouchOneByOne* listener = touchListener("n");
    // The null node leaves the listener unregistered, which is why the same object can still be
    // registered with priority 1 below.
    dispatcher().addEventListenerWithSceneGraphPriority(listener, nullptr);
    EXPECT_FALSE(listener->isRegistered());
    dispatcher().addEventListenerWithSceneGraphPriority(nullptr, addNode(scene(), "x"));
    dispatcher().addEventListenerWithFixedPriority(listener, 1);
    // A second registration of the same listener would make it hear everything twice.
    dispatcher().addEventListenerWithFixedPriority(listener, 2);
    dispatcher().removeEventListener(nullptr);
    tap();
    EXPECT_EQ(heard(), (Log{"n.began", "n.ended"}));
    // The first registration stands: the second call changes neither the number of entries nor the
    // priority, which stays 1 rather than 2.
    EXPECT_EQ(listener->getFixedPriority(), 1);
}

} // namespace
} // namespace engine::testing
