#include "engine/scene/ClippingNode.h"

#include "engine/scene/DrawNode.h"
#include "tests/engine/scene/DrawingFixture.h"

namespace drawing_test {
namespace {

using engine::ClippingNode;
using engine::DrawNode;

// A red square over the whole canvas, as content that overflows its clip.
DrawNode* everywhere()
{
    DrawNode* fill = DrawNode::create();
    fill->drawSolidRect({-1000, -1000}, {2000, 2000}, {1, 0, 0, 1});
    return fill;
}

class ClippingNodeTest : public DrawingFixture {};

TEST_F(ClippingNodeTest, ChildrenShowOnlyInsideTheContentRectangle)
{
    ClippingNode* clip = ClippingNode::create({200, 100});
    clip->setPosition(100, 100); // the default anchor (0, 0) puts its corner here
    clip->addChild(everywhere());
    scene().addChild(clip);
    render();
    EXPECT_TRUE(near(at(150, 150), RED));
    EXPECT_TRUE(near(at(298, 198), RED));
    EXPECT_TRUE(near(at(95, 150), BLACK));
    EXPECT_TRUE(near(at(305, 150), BLACK));
    EXPECT_TRUE(near(at(150, 205), BLACK));
    EXPECT_TRUE(near(at(150, 95), BLACK));
    // Siblings drawn after the clipping node are not clipped.
    DrawNode* after = DrawNode::create();
    after->drawDot({500, 500}, 20, {0, 1, 0, 1});
    scene().addChild(after);
    render();
    EXPECT_TRUE(near(at(500, 500), GREEN));
}

TEST_F(ClippingNodeTest, NestedClipsIntersectAndScaleWithTheParent)
{
    ClippingNode* outer = ClippingNode::create({100, 100});
    outer->setPosition(100, 100);
    outer->setScale(2); // covers 100..300 on screen
    ClippingNode* inner = ClippingNode::create({100, 100});
    inner->setPosition(50, 50); // 200..400 on screen
    inner->addChild(everywhere());
    outer->addChild(inner);
    scene().addChild(outer);
    render();
    EXPECT_TRUE(near(at(250, 250), RED));
    EXPECT_TRUE(near(at(350, 250), BLACK)); // inside the inner clip, outside the outer
    EXPECT_TRUE(near(at(150, 150), BLACK)); // inside the outer clip, outside the inner
}

TEST_F(ClippingNodeTest, DisabledOrHiddenClippingNode)
{
    ClippingNode* clip = ClippingNode::create({50, 50});
    clip->addChild(everywhere());
    scene().addChild(clip);
    clip->setClippingEnabled(false);
    render();
    EXPECT_TRUE(near(at(400, 400), RED));
    clip->setVisible(false);
    render();
    EXPECT_TRUE(near(at(20, 20), BLACK));
}

} // namespace
} // namespace drawing_test
