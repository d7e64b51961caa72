/*
 * Tests the life of nodes in a tree: child order, lookups, entering and leaving a running scene,
 * and the timers and actions bound to them. Nodes become active when they join the running scene,
 * and frames(n) then advances time by n steps of a sixtieth of a second. The tests count callbacks
 * or read logs after a known number of frames, so their figures follow from that step.
 */
#include "engine/core/core.h"
#include "engine/scene/scene.h"
#include "tests/support/FrameFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine::testing {
namespace {

using Log = std::vector<std::string>;

std::vector<std::string> namesOf(const std::vector<Node*>& nodes)
{
    std::vector<std::string> names;
    for (const Node* node : nodes) {
        names.push_back(node->getName());
    }
    return names;
}

// Logs "<name> enter" / "<name> exit".
class LifeNode : public Node {
public:
    // The log is borrowed: it must outlive the node's last enter or exit.
    static LifeNode* create(const std::string& name, Log* log)
    {
        LifeNode* node = createAutoreleased<LifeNode>();
        node->setName(name);
        node->log_ = log;
        return node;
    }
    // The base call enters the children, so logging after it puts a child's line before its
    // parent's.
    void onEnter() override
    {
        Node::onEnter();
        log_->push_back(getName() + " enter");
    }
    // Logging before the base call gives the reverse of entering: the parent's line comes first,
    // then those of its children.
    void onExit() override
    {
        log_->push_back(getName() + " exit");
        Node::onExit();
    }

private:
    Log* log_ = nullptr;
};

using NodeTreeTest = FrameFixture;

TEST_F(NodeTreeTest, ChildrenAreOrderedByZThenArrival)
{
    Node* parent = Node::create();
    scene().addChild(parent);
    const std::vector<std::pair<std::string, int>> arrivals{{"a", 0}, {"b", -1}, {"c", 2}, {"d", 0}, {"e", -1}};
    for (const auto& [name, z] : arrivals) {
        parent->addChild(Node::create(), z, name);
    }
    // The -1 pair comes first in order of arrival, then the two at 0, then c at 2.
    EXPECT_EQ(namesOf(parent->getChildren()), (std::vector<std::string>{"b", "e", "a", "d", "c"}));

    // Reordering to the same z counts as a new arrival.
    parent->reorderChild(parent->getChildByName("a"), 0);
    parent->getChildByName("c")->setLocalZOrder(-5);
    // At z 0, a now counts as later than d, and c moves from last to first with its z of -5.
    EXPECT_EQ(namesOf(parent->getChildren()), (std::vector<std::string>{"c", "b", "e", "d", "a"}));
}

TEST_F(NodeTreeTest, LookupsFindByTagAndNameThroughTheTree)
{
    Node* parent = Node::create();
    scene().addChild(parent);
    Node* child = Node::create();
    parent->addChild(child, 0, 42);
    Node* grandchild = Node::create();
    child->addChild(grandchild, 0, "deep");

    EXPECT_EQ(parent->getChildByTag(42), child);
    // getChildByName looks at direct children, so the grandchild is not found from here;
    // findChildRecursive goes down the tree.
    EXPECT_EQ(parent->getChildByName("deep"), nullptr);
    EXPECT_EQ(scene().findChildRecursive("deep"), grandchild);
    parent->removeChildByTag(42);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(scene().findChildRecursive("deep"), nullptr);
}

TEST_F(NodeTreeTest, EnterAndExitFollowTheRunningScene)
{
    Log log;
    // The reference keeps the parent alive after removeFromParent, so it can still be asked
    // whether it is running. The log is declared earlier and so is destroyed later than this
    // reference.
    const RefPtr<LifeNode> parent(LifeNode::create("parent", &log));
    parent->addChild(LifeNode::create("child", &log));
    EXPECT_TRUE(log.empty());

    scene().addChild(parent.get());
    EXPECT_EQ(log, (Log{"child enter", "parent enter"}));
    EXPECT_TRUE(parent->isRunning());
    // A child added to a parent that is already running enters at once.
    parent->addChild(LifeNode::create("late", &log));
    EXPECT_EQ(log.back(), "late enter");

    log.clear();
    parent->removeFromParent();
    EXPECT_FALSE(parent->isRunning());
    EXPECT_EQ(log, (Log{"parent exit", "child exit", "late exit"}));
}

TEST_F(NodeTreeTest, PauseStopsTheNodesTimersAndActionsAndResumeContinuesThem)
{
    Node* node = Node::create();
    scene().addChild(node);
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, 0.0f, "tick");
    // 60 units in one second is 1 unit per frame, so 10 frames move the node by 10. The paused
    // frames add nothing, and after resuming the action goes on from 10 to 20 instead of jumping
    // ahead.
    node->runAction(MoveBy::create(1, {60, 0}));
    frames(10);
    node->pause();
    frames(10);
    EXPECT_EQ(ticks, 10);
    EXPECT_NEAR(node->getPositionX(), 10.0f, 1e-3f);
    node->resume();
    frames(10);
    EXPECT_EQ(ticks, 20);
    EXPECT_NEAR(node->getPositionX(), 20.0f, 1e-3f);
}

TEST_F(NodeTreeTest, NodeTimersWaitOutsideTheSceneAndCleanupCancelsThem)
{
    const RefPtr<Node> node(Node::create());
    int once = 0;
    int ticks = 0;
    // The delay of 0.1 seconds is about 6 frames, so the 10 frames before joining the scene would
    // fire it if time counted there, and the 10 after are enough.
    node->scheduleOnce([&](float) { ++once; }, 0.1f, "once");
    node->schedule([&](float) { ++ticks; }, 0.0f, "tick");
    frames(10);
    EXPECT_EQ(once + ticks, 0);

    scene().addChild(node.get());
    frames(10);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(ticks, 10);
    EXPECT_FALSE(node->isScheduled("once"));
    EXPECT_TRUE(node->isScheduled("tick"));

    // Removal cancels the node's timers, so adding it back does not revive "tick" and the count
    // stays at 10.
    node->removeFromParent();
    scene().addChild(node.get());
    frames(5);
    EXPECT_EQ(ticks, 10);
    EXPECT_FALSE(node->isScheduled("tick"));
}

class Ticker : public Node {
public:
    static Ticker* create() { return createAutoreleased<Ticker>(); }
    void update(float dt) override { total += dt; }
    float total = 0.0f;
};

TEST_F(NodeTreeTest, ScheduledUpdateGetsEveryFramesDt)
{
    Ticker* ticker = Ticker::create();
    scene().addChild(ticker);
    ticker->scheduleUpdate();
    frames(30);
    // 30 frames of 1/60 second add up to 0.5, and the total must stay there once the update is
    // unscheduled.
    EXPECT_NEAR(ticker->total, 0.5f, 1e-5f);
    ticker->unscheduleUpdate();
    frames(30);
    EXPECT_NEAR(ticker->total, 0.5f, 1e-5f);
}

} // namespace
} // namespace engine::testing
