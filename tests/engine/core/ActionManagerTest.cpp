/*
 * Checks how running actions behave when their targets are stopped, paused, removed or destroyed,
 * often from a callback inside an action that is being stepped. Each test puts nodes in the
 * fixture's scene, advances it by whole frames and then looks at positions, owners and the number
 * of running actions. A frame lasts 1/60 s, so an action of one second ends on its 60th step, and
 * several tests check the frame before as well as the last.
 */
#include "engine/core/core.h"
#include "engine/scene/Node.h"
#include "tests/support/FrameFixture.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

using ActionManagerTest = FrameFixture;

// The first callback cancels the sequence it belongs to and also the move queued after it. That
// move may not take even one step, which would leave y at about 1.67.
TEST_F(ActionManagerTest, CallbackStoppingItsTargetsActionsEndsThemAtOnce)
{
    Node* node = Node::create();
    scene().addChild(node);
    int later = 0;
    node->runAction(Sequence::create({CallFunc::create([node] { node->stopAllActions(); }),
                                      CallFunc::create([&] { ++later; }), MoveBy::create(1, {100, 0})}));
    node->runAction(MoveBy::create(1, {0, 100}));
    frames(60);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    EXPECT_EQ(director().getActionManager().getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, CallbackRemovingTheLastOwnerOfItsTargetIsSafe)
{
    int destroyed = 0;
    DestructionCounter* node = DestructionCounter::create(&destroyed);
    scene().addChild(node);
    frame(); // the pool lets go; the scene is the only owner now
    node->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([node] { node->removeFromParent(); }),
                                      MoveBy::create(1, {100, 0})}));
    node->runAction(RotateBy::create(1, 90));
    // Six frames make up the 0.1 s delay, so the callback frees the node while its sequence and
    // its rotation are still being processed.
    frames(6);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(director().getActionManager().getNumberOfRunningActions(), 0u);
    // Steps the manager again after the node is gone, to show that it kept no pointer to it.
    frames(2);
}

TEST_F(ActionManagerTest, RemoveSelfDetachesAndFreesTheTargetWhenTheSequenceEnds)
{
    int destroyed = 0;
    DestructionCounter* node = DestructionCounter::create(&destroyed);
    scene().addChild(node);
    node->runAction(Sequence::create({FadeOut::create(0.5f), RemoveSelf::create()}));
    // The fade takes 30 frames, so after 29 the node is still there. On the 30th the fade ends and
    // the removal runs in the same frame.
    frames(29);
    EXPECT_EQ(scene().getChildrenCount(), 1u);
    frame();
    EXPECT_EQ(scene().getChildrenCount(), 0u);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(ActionManagerTest, ActionAddedByACallbackStartsSteppingOnTheNextFrame)
{
    Node* node = Node::create();
    scene().addChild(node);
    node->runAction(CallFunc::create([node] {
        node->stopAllActions();
        node->runAction(MoveTo::create(1, {60, 0}));
    }));
    // The callback runs in this frame and the new move only joins the list. It then needs 60 steps
    // of its own, so it is still running after 59 more frames and ends on the next.
    frame();
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(59);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frame();
    EXPECT_EQ(node->getPosition(), Vec2(60, 0));
}

// Each callback adds a node and an action while the manager is walking through its actions, so
// that walk has to survive the growth.
TEST_F(ActionManagerTest, CallbackStartingActionsOnAnotherNodeIsSafe)
{
    Node* a = Node::create();
    scene().addChild(a);
    std::vector<Node*> spawned;
    a->runAction(RepeatForever::create(CallFunc::create([&] {
        Node* b = Node::create();
        scene().addChild(b);
        b->runAction(MoveBy::create(0.5f, {10, 0}));
        spawned.push_back(b);
    })));
    frames(40);
    ASSERT_EQ(spawned.size(), 40u);
    // The first node has had 39 frames for a move of 30. The last was made in frame 40 and has not
    // moved yet; one step would put it at about 0.33.
    EXPECT_NEAR(spawned.front()->getPositionX(), 10.0f, 1e-4f);
    EXPECT_NEAR(spawned.back()->getPositionX(), 0.0f, 1e-4f);
}

TEST_F(ActionManagerTest, TagsFindAndStopActions)
{
    Node* node = Node::create();
    scene().addChild(node);
    Action* first = MoveBy::create(1, {10, 0});
    Action* second = MoveBy::create(1, {0, 10});
    Action* third = RotateBy::create(1, 90);
    first->setTag(7);
    second->setTag(7);
    third->setTag(8);
    node->runAction(first);
    node->runAction(second);
    node->runAction(third);

    EXPECT_EQ(node->getActionByTag(7), first);
    EXPECT_EQ(node->getActionByTag(9), nullptr);
    // Stops one action only, the first added with that tag, so the second is found next.
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), second);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    node->stopAllActionsByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAction(third);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The extra reference keeps the action alive when the manager lets go of it. A finished run clears
// the target, and the second run starts from where the node is: 10 + 10 = 20.
TEST_F(ActionManagerTest, ARetainedActionOutlivesItsRunAndCanRunAgain)
{
    Node* node = Node::create();
    scene().addChild(node);
    RefPtr<Action> move(MoveBy::create(0.5f, {10, 0}));
    node->runAction(move.get());
    frames(30);
    EXPECT_EQ(move->getTarget(), nullptr);
    node->runAction(move.get());
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 20.0f, 1e-4f);
}

TEST_F(ActionManagerTest, DestroyingANodeRemovesItsActions)
{
    int destroyed = 0;
    {
        RefPtr<DestructionCounter> node(DestructionCounter::create(&destroyed));
        scene().addChild(node.get());
        node->runAction(RepeatForever::create(RotateBy::create(1, 360)));
        // Passing false leaves the actions registered although the node is out of the scene, hence
        // the count of 1 below. The local reference is then the last owner, and the end of this
        // block destroys the node.
        node->removeFromParentAndCleanup(false);
        frame();
        EXPECT_EQ(director().getActionManager().getNumberOfRunningActions(), 1u);
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(director().getActionManager().getNumberOfRunningActions(), 0u);
    frame();
}

// Half of the 60 frames pass before the pause and the 100 paused frames count for nothing, so 30
// more are needed: 29 leave the move running and one ends it.
TEST_F(ActionManagerTest, PausedNodeKeepsItsActionsWhereTheyWere)
{
    Node* node = Node::create();
    scene().addChild(node);
    node->runAction(MoveTo::create(1, {60, 0}));
    frames(30);
    node->pause();
    frames(100);
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-3f);
    node->resume();
    frames(29);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frame();
    EXPECT_EQ(node->getPosition(), Vec2(60, 0));
}

TEST_F(ActionManagerTest, ActionsOfANodeOutsideTheSceneWaitUntilItEnters)
{
    const RefPtr<Node> node(Node::create());
    node->runAction(MoveBy::create(1, {60, 0}));
    frames(10);
    // Ten frames of progress would show as x = 10. The move begins when the node enters the scene
    // and then takes its full 60 frames.
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    scene().addChild(node.get());
    frames(60);
    EXPECT_NEAR(node->getPositionX(), 60.0f, 1e-4f);
}

} // namespace
} // namespace engine::testing
