/*
 * Steps nodes through actions one frame at a time and compares their position, scale, rotation and
 * opacity with values worked out by hand. The two parameterised suites share one shape: a case
 * holds a factory and the expected values, and its test builds the action on a fresh node from
 * addNode(), steps the running scene and samples the node. The remaining tests cover composition:
 * sequences, spawns, repeats, clones and eased groups, mostly through callbacks that note when
 * they ran. Expected frame numbers rest on 60 frames making one second, so changing the step
 * changes nearly all of them.
 */
#include "engine/core/core.h"
#include "engine/scene/Node.h"
#include "tests/support/FrameFixture.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

namespace engine::testing {
namespace {

// Filled by position from brace lists in stateOf() and START, so reordering the fields silently
// swaps values such as scaleX and scaleY, which share a type.
struct NodeState {
    Vec2 position;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotation = 0.0f;
    int opacity = 255;
};

NodeState stateOf(const Node& node)
{
    return {node.getPosition(), node.getScaleX(), node.getScaleY(), node.getRotation(), node.getOpacity()};
}

// A tolerance of 0 demands equality for the floats too, which is how the end state is checked.
// Opacity is an integer and has to match at any tolerance, so its rounding is part of what is
// tested. The checks are non-fatal, so one run reports every field that differs.
void expectState(const NodeState& actual, const NodeState& expected, float tolerance)
{
    EXPECT_NEAR(actual.position.x, expected.position.x, tolerance);
    EXPECT_NEAR(actual.position.y, expected.position.y, tolerance);
    EXPECT_NEAR(actual.scaleX, expected.scaleX, tolerance);
    EXPECT_NEAR(actual.scaleY, expected.scaleY, tolerance);
    EXPECT_NEAR(actual.rotation, expected.rotation, tolerance);
    EXPECT_EQ(actual.opacity, expected.opacity);
}

class ActionTimingTest : public FrameFixture {
protected:
    // A node at (10, 20), scale 2, rotation 350, opacity 100, in the running scene.
    Node* addNode()
    {
        Node* node = Node::create();
        node->setPosition(10.0f, 20.0f);
        node->setScale(2.0f);
        node->setRotation(350.0f);
        node->setOpacity(100);
        scene().addChild(node);
        return node;
    }
};

// Every basic action over 1 s from the node of addNode(): the state a quarter of the way
// (frame 15) and at the end (frame 60, exactly; frame 59 is still running).
struct BasicCase {
    std::string name;
    // A factory rather than a ready action: cases are built before any test runs, while the action
    // has to be created inside the test that runs it.
    std::function<Action*()> make;
    NodeState quarter;
    NodeState end;
};

class BasicActionTest : public ActionTimingTest, public ::testing::WithParamInterface<BasicCase> {};

TEST_P(BasicActionTest, PassesTheQuarterAndLandsExactlyOnFrameSixty)
{
    const BasicCase& c = GetParam();
    Node* node = addNode();
    node->runAction(c.make());

    frames(15);
    // 15 frames of 1/60 s are a quarter of the second. The tolerance absorbs the rounding of 15
    // added float steps.
    expectState(stateOf(*node), c.quarter, 1e-3f);
    // 15 + 44 = 59 frames. Checking here and again one frame later pins the end to frame 60 from
    // both sides: an action that finishes early fails the first count, a late one the second.
    frames(44);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "finished before frame 60";
    frame();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "still running after frame 60";
    // Sixty float steps need not add up to exactly 1, so passing with zero tolerance requires the
    // last step to land on the target itself instead of on an interpolated value near it.
    expectState(stateOf(*node), c.end, 0.0f);
}

// Has to equal what addNode() sets up, since the expected states below are START with a few fields
// changed. Fields left alone also prove that an action touches nothing else.
const NodeState START{{10, 20}, 2, 2, 350, 100};

// Takes its state by value, so the change is applied to a copy and START stays intact for the next
// case.
NodeState with(NodeState s, const std::function<void(NodeState&)>& change)
{
    change(s);
    return s;
}

// Quarter values are start + 0.25 * (target - start): MoveTo gives x = 10 + 0.25 * 90 = 32.5 and
// ScaleTo gives 2 - 0.25 * 1.5 = 1.625. RotateTo across zero ends at 10, not 370, while RotateBy
// keeps the unwrapped 350 + 720 = 1070. FadeIn starts from the current opacity 100, not from 0,
// and rounds to nearest: 100 + 0.25 * 155 = 138.75 becomes 139.
INSTANTIATE_TEST_SUITE_P(
    Actions, BasicActionTest,
    ::testing::
        Values(
            BasicCase{"MoveTo",
                      [] {
                          return MoveTo::create(1, {100, -50});
                      },
                      with(START,
                           [](NodeState& s) {
                               s.position = {32.5f, 2.5f};
                           }),
                      with(START,
                           [](NodeState& s) {
                               s.position = {100, -50};
                           })},
            BasicCase{"MoveBy",
                      [] {
                          return MoveBy::create(1, {30, 40});
                      },
                      with(START,
                           [](NodeState& s) {
                               s.position = {17.5f, 30};
                           }),
                      with(START,
                           [](NodeState& s) {
                               s.position = {40, 60};
                           })},
            BasicCase{"ScaleToUniform", [] { return ScaleTo::create(1, 0.5f); },
                      with(START, [](NodeState& s) { s.scaleX = s.scaleY = 1.625f; }),
                      with(START, [](NodeState& s) { s.scaleX = s.scaleY = 0.5f; })},
            BasicCase{"ScaleToXY", [] { return ScaleTo::create(1, 3.0f, 0.25f); },
                      with(START,
                           [](NodeState& s) {
                               s.scaleX = 2.25f;
                               s.scaleY = 1.5625f;
                           }),
                      with(START,
                           [](NodeState& s) {
                               s.scaleX = 3;
                               s.scaleY = 0.25f;
                           })},
            // 350 -> 10 goes clockwise through 360, not back through 180.
            BasicCase{"RotateToAcrossZero", [] { return RotateTo::create(1, 10); },
                      with(START, [](NodeState& s) { s.rotation = 355; }),
                      with(START, [](NodeState& s) { s.rotation = 10; })},
            BasicCase{"RotateToBackwards", [] { return RotateTo::create(1, 300); },
                      with(START, [](NodeState& s) { s.rotation = 337.5f; }),
                      with(START, [](NodeState& s) { s.rotation = 300; })},
            BasicCase{"RotateBy", [] { return RotateBy::create(1, 720); },
                      with(START, [](NodeState& s) { s.rotation = 530; }),
                      with(START, [](NodeState& s) { s.rotation = 1070; })},
            // Two hops: at t = 0.25 the first hop is at its top.
            BasicCase{
                "JumpBy",
                [] {
                    return JumpBy::create(1, {60, 0}, 50, 2);
                },
                with(START,
                     [](NodeState& s) {
                         s.position = {25, 70};
                     }),
                with(START,
                     [](NodeState& s) {
                         s.position = {70, 20};
                     })},
            BasicCase{"FadeIn", [] { return FadeIn::create(1); }, with(START, [](NodeState& s) { s.opacity = 139; }),
                      with(START, [](NodeState& s) { s.opacity = 255; })},
            BasicCase{"FadeOut", [] { return FadeOut::create(1); }, with(START, [](NodeState& s) { s.opacity = 75; }),
                      with(START, [](NodeState& s) { s.opacity = 0; })},
            BasicCase{"FadeTo", [] { return FadeTo::create(1, 180); },
                      with(START, [](NodeState& s) { s.opacity = 120; }),
                      with(START, [](NodeState& s) { s.opacity = 180; })},
            BasicCase{"DelayTime", [] { return DelayTime::create(1); }, START, START}),
    [](const ::testing::TestParamInfo<BasicCase>& info) { return info.param.name; });

TEST_F(ActionTimingTest, CallbackAfterAMoveFiresOnTheFrameTheMoveLands)
{
    Node* node = addNode();
    int callbackFrame = 0;
    Vec2 positionAtCallback;
    int frameNumber = 0;
    // The callback captures the loop counter by reference, so it reads the number of the frame
    // being stepped when it fires. It overwrites instead of appending, so a second call in frame
    // 61 would replace the 60 and fail the test.
    node->runAction(Sequence::create({MoveTo::create(1, {200, 300}), CallFunc::create([&] {
                                          callbackFrame = frameNumber;
                                          positionAtCallback = node->getPosition();
                                      })}));
    // Goes one frame past the expected end so that a callback one frame late shows up as 61 rather
    // than as the initial 0.
    for (frameNumber = 1; frameNumber <= 61; ++frameNumber) {
        frame();
    }
    EXPECT_EQ(callbackFrame, 60);
    EXPECT_EQ(positionAtCallback, Vec2(200, 300));
}

// Dropping the 0.1 s left over from the first move would leave y at 0. The second move also has to
// take its start position when it begins, at x = 100, and not when it is created, or x would not
// hold at 100.
TEST_F(ActionTimingTest, LeftoverTimeOfAMemberCarriesIntoTheNextInTheSameStep)
{
    Node* node = addNode();
    node->setPosition(0, 0);
    node->runAction(Sequence::create({MoveTo::create(0.5f, {100, 0}), MoveTo::create(0.5f, {100, 100})}));
    frames(3, 0.2f);
    // 0.6 s: the first move ended at 0.5 s, the second is 0.1 s (a fifth) along.
    EXPECT_NEAR(node->getPositionX(), 100.0f, 1e-4f);
    EXPECT_NEAR(node->getPositionY(), 20.0f, 1e-3f);
}

// A member without duration uses up none of the step, so the whole chain has to run through in one
// update, in list order. Stopping after one member per frame would leave only "a" in the log.
TEST_F(ActionTimingTest, InstantMembersAndZeroDurationsAllCompleteOnTheFirstFrame)
{
    Node* node = addNode();
    std::vector<std::string> calls;
    node->runAction(Sequence::create({CallFunc::create([&] { calls.push_back("a"); }), MoveTo::create(0, {5, 5}),
                                      CallFunc::create([&] { calls.push_back("b"); }), DelayTime::create(0),
                                      CallFunc::create([&] { calls.push_back("c"); })}));
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(node->getPosition(), Vec2(5, 5));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, SpawnRunsMembersTogetherAndEndsWithTheLongest)
{
    Node* node = addNode();
    int calls = 0;
    node->runAction(
        Spawn::create({MoveTo::create(0.5f, {0, 0}), FadeOut::create(1), CallFunc::create([&] { ++calls; })}));
    // The instant member fires in the first frame and must not fire again while the longer members
    // go on, hence the second look at calls at the end.
    frame();
    EXPECT_EQ(calls, 1);
    // 1 + 29 = 30 frames, or 0.5 s: the move has landed while the fade is only halfway, so opacity
    // is still above 0.
    frames(29);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    EXPECT_GT(node->getOpacity(), 0);
    frames(30);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(calls, 1);
}

// A run lasts 0.25 s, or 15 frames, giving callbacks at 15, 30 and 45. The relative move starts
// each run from where the last one ended, so x goes from 10 to 10 + 3 * 10 = 40. Stepping on to
// frame 50 would expose a fourth run, by x moving beyond 40 and by the action still being active.
TEST_F(ActionTimingTest, RepeatRestartsItsActionAndFiresEachRunOnTime)
{
    Node* node = addNode();
    std::vector<int> callbackFrames;
    int frameNumber = 0;
    node->runAction(Repeat::create(Sequence::create({MoveBy::create(0.25f, {10, 0}),
                                                     CallFunc::create([&] { callbackFrames.push_back(frameNumber); })}),
                                   3));
    for (frameNumber = 1; frameNumber <= 50; ++frameNumber) {
        frame();
    }
    EXPECT_EQ(callbackFrames, (std::vector<int>{15, 30, 45}));
    EXPECT_NEAR(node->getPositionX(), 40.0f, 1e-4f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, RepeatForeverKeepsItsRhythmAndNeverEnds)
{
    Node* node = addNode();
    int ticks = 0;
    node->runAction(
        RepeatForever::create(Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] { ++ticks; })})));
    // 150 frames are 2.5 s, so the fifth tick is due in the very last frame. A rhythm that slipped
    // by even one frame over the five rounds would count only 4.
    frames(150);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

// An instant never uses up the time of a step, so repeating until the time is spent would never
// return. One run per update is the rule that keeps the loop finite.
TEST_F(ActionTimingTest, RepeatForeverOfAnInstantRunsOncePerFrame)
{
    Node* node = addNode();
    int ticks = 0;
    node->runAction(RepeatForever::create(CallFunc::create([&] { ++ticks; })));
    frames(7);
    EXPECT_EQ(ticks, 7);
}

// Both actions change the position in the same frames, so each has to add its own change to the
// current position. Writing start plus offset would erase the other's work. The result is x = 10 +
// 100 and y = 20 + 50, as the hops of the jump are back at height 0 by the end.
TEST_F(ActionTimingTest, ConcurrentMovesAddUp)
{
    Node* node = addNode();
    node->runAction(MoveBy::create(1, {100, 0}));
    node->runAction(JumpBy::create(1, {0, 50}, 10, 3));
    frames(60);
    EXPECT_NEAR(node->getPositionX(), 110.0f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 70.0f, 1e-3f);
}

TEST_F(ActionTimingTest, ACloneRunsLikeTheOriginal)
{
    Node* a = addNode();
    Node* b = addNode();
    Sequence* original = Sequence::create({MoveBy::create(0.5f, {10, 0}), EaseIn::create(ScaleTo::create(0.5f, 3), 2)});
    a->runAction(original);
    // Cloned after the original was started on the other node, so the clone must carry none of
    // that run's state, such as its target or elapsed time.
    b->runAction(original->clone());
    for (int i = 0; i < 60; ++i) {
        frame();
        // A fatal check, so the loop stops at the first frame where the two nodes part instead of
        // repeating the failure up to 60 times.
        ASSERT_EQ(a->getPosition(), b->getPosition());
        ASSERT_EQ(a->getScale(), b->getScale());
    }
    EXPECT_EQ(b->getScale(), 3.0f);
}

// Eases over a 1 s move from x = 0 to x = 1000, sampled against the textbook formulas.
struct EaseCase {
    std::string name;
    std::function<ActionInterval*(ActionInterval*)> wrap;
    // Maps elapsed time in 0..1 to progress. Progress may leave that range: EaseBackIn gives about
    // -0.014 at t = 0.1, so the node first moves to x = -14.3.
    std::function<double(double)> formula;
};

class EaseTest : public ActionTimingTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(EaseTest, FollowsItsFormulaAndLandsExactly)
{
    const EaseCase& c = GetParam();
    Node* node = addNode();
    // Starting at 0 with a target of 1000 makes x simply 1000 times the eased progress, so the
    // tolerance of 0.05 below is 0.00005 of progress.
    node->setPosition(0, 0);
    node->runAction(c.wrap(MoveTo::create(1, {1000, 0})));
    for (int frameNumber = 1; frameNumber <= 60; ++frameNumber) {
        frame();
        // Samples t = 0.1 to 0.9. Frame 60 is left out because some formulas miss 1 there:
        // EaseExponentialOut gives 1 - 1/1024, or x = 999.02, and EaseElasticOut about 1000.49,
        // while the action has to land on 1000 exactly.
        if (frameNumber % 6 == 0 && frameNumber < 60) {
            const double t = frameNumber / 60.0;
            EXPECT_NEAR(node->getPositionX(), 1000.0 * c.formula(t), 0.05) << "t = " << t;
        }
    }
    EXPECT_EQ(node->getPositionX(), 1000.0f);
}

constexpr double PI = std::numbers::pi;

// The elastic formulas shift time by a quarter of the period: 0.3 / 4 = 0.075 and 0.45 / 4 =
// 0.1125. The case without a period argument thereby also pins the default of 0.3. EaseOut with
// rate 2 is t to the power 1/2, the inverse of EaseIn with the same rate.
INSTANTIATE_TEST_SUITE_P(
    Eases, EaseTest,
    ::testing::Values(
        EaseCase{"EaseInRate2", [](ActionInterval* a) { return EaseIn::create(a, 2); }, [](double t) { return t * t; }},
        EaseCase{"EaseInRate1_3", [](ActionInterval* a) { return EaseIn::create(a, 1.3f); },
                 [](double t) { return std::pow(t, 1.3); }},
        EaseCase{"EaseOutRate2", [](ActionInterval* a) { return EaseOut::create(a, 2); },
                 [](double t) { return std::sqrt(t); }},
        EaseCase{"EaseInOutRate2", [](ActionInterval* a) { return EaseInOut::create(a, 2); },
                 [](double t) { return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }},
        EaseCase{"EaseElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a); },
                 [](double t) { return std::pow(2.0, -10 * t) * std::sin((t - 0.075) * 2 * PI / 0.3) + 1; }},
        EaseCase{"EaseElasticOutPeriod0_45", [](ActionInterval* a) { return EaseElasticOut::create(a, 0.45f); },
                 [](double t) { return std::pow(2.0, -10 * t) * std::sin((t - 0.1125) * 2 * PI / 0.45) + 1; }},
        EaseCase{"EaseExponentialIn", [](ActionInterval* a) { return EaseExponentialIn::create(a); },
                 [](double t) { return std::pow(2.0, 10 * (t - 1)); }},
        EaseCase{"EaseExponentialOut", [](ActionInterval* a) { return EaseExponentialOut::create(a); },
                 [](double t) { return 1 - std::pow(2.0, -10 * t); }},
        EaseCase{"EaseBackIn", [](ActionInterval* a) { return EaseBackIn::create(a); },
                 [](double t) { return t * t * (2.70158 * t - 1.70158); }}),
    [](const ::testing::TestParamInfo<EaseCase>& info) { return info.param.name; });

// The ease bends the time the inner sequence sees: with rate 2 the scaling, due at half of it, is
// complete once t * t reaches 0.5, in frame 43. At frame 59 the sequence stands at (59/60)^2 =
// 0.967, still inside the delay, so the callback must wait for frame 60.
TEST_F(ActionTimingTest, EasedSequenceStillFiresItsCallbackAtTheEnd)
{
    Node* node = addNode();
    int calls = 0;
    node->runAction(EaseIn::create(
        Sequence::create({ScaleTo::create(0.5f, 3), DelayTime::create(0.5f), CallFunc::create([&] { ++calls; })}), 2));
    frames(59);
    EXPECT_EQ(calls, 0);
    frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getScale(), 3.0f);
}

} // namespace
} // namespace engine::testing
