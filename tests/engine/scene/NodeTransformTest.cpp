#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "tests/support/FrameFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace engine::testing {
namespace {

// Absorbs float rounding from the rotations, whose sines and cosines are seldom exact.
constexpr float TOLERANCE = 1e-3f;

void expectNear(Vec2 actual, Vec2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, TOLERANCE);
    EXPECT_NEAR(actual.y, expected.y, TOLERANCE);
}

// The tables below fill this by position, so the field order matters: reordering fields of like
// type would still compile and quietly change the cases. Trailing fields left out mean no
// rotation, scale 1 and an anchor that counts.
struct Placement {
    Vec2 position;
    Vec2 anchor;
    Size size;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    bool ignoreAnchor = false;
};

void place(Node& node, const Placement& p)
{
    node.setPosition(p.position);
    node.setAnchorPoint(p.anchor);
    node.setContentSize(p.size);
    node.setRotation(p.rotation);
    node.setScale(p.scaleX, p.scaleY);
    node.setIgnoreAnchorPointForPosition(p.ignoreAnchor);
}

// A child inside a parent; a point in the child's space and where it lands in the world.
struct WorldCase {
    std::string name;
    Placement parent;
    Placement child;
    Vec2 childPoint;
    Vec2 world;
};

class WorldConversionTest : public PoolDrainingFixture, public ::testing::WithParamInterface<WorldCase> {};

TEST_P(WorldConversionTest, PointsGoToTheWorldAndBack)
{
    const WorldCase& c = GetParam();
    // The parent is held here for the whole test; the child hangs from it once added.
    RefPtr<Node> parent(Node::create());
    Node* child = Node::create();
    place(*parent, c.parent);
    place(*child, c.child);
    parent->addChild(child);

    // Each case is tested in both directions, so an error in the inverse transform shows even when
    // the forward one is right.
    expectNear(child->convertToWorldSpace(c.childPoint), c.world);
    expectNear(child->convertToNodeSpace(c.world), c.childPoint);
    // The AR calls measure from the anchor instead of the content's origin. In CentredAnchor the
    // anchor is at (20, 10) in points, so the child point (0, 0) becomes (-20, -10) and must land
    // in the same world place.
    const Vec2 anchorInPoints = child->getAnchorPointInPoints();
    expectNear(child->convertToWorldSpaceAR(c.childPoint - anchorInPoints), c.world);
    expectNear(child->convertToNodeSpaceAR(c.world), c.childPoint - anchorInPoints);
}

// Translated adds up to 100 + 10 + 1 = 111 and 50 + 20 + 2 = 72. In
// RotatedAndScaledParentScaledChild, (4, 0) halves to (2, 0), the child's position makes it (12,
// 0), the parent doubles it to (24, 0) and turns it to (0, 24), and its position gives (50, 24).
// In the last case a half turn around (50, 50) carries (0, 0) to (100, 100).
INSTANTIATE_TEST_SUITE_P(
    Transforms, WorldConversionTest,
    ::testing::Values(
        WorldCase{"Translated", {{100, 50}, {0, 0}, {200, 200}}, {{10, 20}, {0, 0}, {10, 10}}, {1, 2}, {111, 72}},
        // The anchor sits at the position; the content's origin is pulled back by anchor * size.
        WorldCase{"CentredAnchor", {{0, 0}, {0, 0}, {0, 0}}, {{100, 100}, {0.5f, 0.5f}, {40, 20}}, {0, 0}, {80, 90}},
        // Clockwise degrees: +90 turns the child's +x axis to the world's -y.
        WorldCase{"RotatedParent", {{100, 100}, {0, 0}, {0, 0}, 90}, {{10, 0}, {0, 0}, {0, 0}}, {5, 0}, {100, 85}},
        WorldCase{"ScaledParent", {{0, 0}, {0, 0}, {0, 0}, 0, 2, 3}, {{10, 10}, {0, 0}, {0, 0}}, {1, 1}, {22, 33}},
        WorldCase{"RotatedAndScaledParentScaledChild",
                  {{50, 0}, {0, 0}, {0, 0}, -90, 2, 2},
                  {{10, 0}, {0, 0}, {0, 0}, 0, 0.5f, 0.5f},
                  {4, 0},
                  {50, 24}},
        // Scenes and layers: the origin, not the anchor, sits at the position; rotation is around the anchor.
        WorldCase{"IgnoredAnchorRotatesAroundIt",
                  {{0, 0}, {0.5f, 0.5f}, {100, 100}, 180, 1, 1, true},
                  {{0, 0}, {0, 0}, {0, 0}},
                  {0, 0},
                  {100, 100}}),
    [](const ::testing::TestParamInfo<WorldCase>& info) { return info.param.name; });

struct BoxCase {
    std::string name;
    Placement node;
    Rect expected;
};

class BoundingBoxTest : public PoolDrainingFixture, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoundingBoxTest, IsTheContentInTheParentsSpace)
{
    const BoxCase& c = GetParam();
    RefPtr<Node> node(Node::create());
    place(*node, c.node);
    // The box is in the parent's space, so it includes the node's own position, anchor, scale and
    // rotation.
    const Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), c.expected.getMinX(), TOLERANCE);
    EXPECT_NEAR(box.getMinY(), c.expected.getMinY(), TOLERANCE);
    EXPECT_NEAR(box.size.width, c.expected.size.width, TOLERANCE);
    EXPECT_NEAR(box.size.height, c.expected.size.height, TOLERANCE);
}

// Scaled turns 30 x 40 into 60 x 20, so the corner lies at (100 - 30, 100 - 10) = (70, 90).
// QuarterTurn swaps the sides to 40 x 30, with the corner at (80, 85). At 45 degrees a square of
// 10 needs an upright box of 10 * 1.41421 = 14.1421, centred on the origin.
INSTANTIATE_TEST_SUITE_P(
    Boxes, BoundingBoxTest,
    ::testing::Values(BoxCase{"Plain", {{10, 20}, {0, 0}, {30, 40}}, {10, 20, 30, 40}},
                      BoxCase{"Centred", {{100, 100}, {0.5f, 0.5f}, {30, 40}}, {85, 80, 30, 40}},
                      BoxCase{"Scaled", {{100, 100}, {0.5f, 0.5f}, {30, 40}, 0, 2, 0.5f}, {70, 90, 60, 20}},
                      BoxCase{"QuarterTurn", {{100, 100}, {0.5f, 0.5f}, {30, 40}, 90}, {80, 85, 40, 30}},
                      BoxCase{"EighthTurnIsTheEnclosingSquare",
                              {{0, 0}, {0.5f, 0.5f}, {10, 10}, 45},
                              {-7.0711f, -7.0711f, 14.1421f, 14.1421f}}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return info.param.name; });

using NodeAppearanceTest = PoolDrainingFixture;

TEST_F(NodeAppearanceTest, OpacityAndColourCascadeUnlessTurnedOff)
{
    RefPtr<Node> parent(Node::create());
    Node* child = Node::create();
    parent->addChild(child);
    // The parent changes after the child was attached, so the new values have to reach children
    // already in place.
    parent->setOpacity(128);
    parent->setColor({255, 0, 128});
    child->setOpacity(128);
    // 128 * 128 / 255 is about 64. The child keeps its own white, so it shows the parent's colour
    // unchanged.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{255, 0, 128}));
    // With cascading off the child falls back to its own opacity and colour, while the parent's
    // settings stay as they were.
    parent->setCascadeOpacityEnabled(false);
    parent->setCascadeColorEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), Color3B::white());
}

} // namespace
} // namespace engine::testing
