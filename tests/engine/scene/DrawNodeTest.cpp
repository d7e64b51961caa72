#include "engine/scene/DrawNode.h"

#include "engine/scene/LayerColor.h"
#include "tests/engine/scene/DrawingFixture.h"

#include <vector>

namespace drawing_test {
namespace {

using engine::BlendFunc;
using engine::Color4F;
using engine::DrawNode;
using engine::Vec2;

constexpr Color4F RED_F{1, 0, 0, 1};
constexpr Color4F GREEN_F{0, 1, 0, 1};
constexpr Color4F BLUE_F{0, 0, 1, 1};

// A pixel to read after rendering, and the colour it should have.
struct Probe {
    int x, y;
    engine::Color4B expected;
};

class DrawNodeTest : public DrawingFixture {
protected:
    // Every call after the first returns the same node, so settings such as line width and blend
    // function carry over to the shapes a test draws next.
    DrawNode& node()
    {
        if (node_ == nullptr) {
            node_ = DrawNode::create();
            scene().addChild(node_);
        }
        return *node_;
    }
    // Renders before reading, so all drawing and node settings must be done before the call.
    void expectProbes(const std::vector<Probe>& probes)
    {
        render();
        for (const Probe& p : probes) {
            EXPECT_TRUE(near(at(p.x, p.y), p.expected)) << "at (" << p.x << ", " << p.y << ") " << at(p.x, p.y);
        }
    }

private:
    DrawNode* node_ = nullptr;
};

TEST_F(DrawNodeTest, SegmentCoversItsRoundEndsAndNothingBeyondTheRadius)
{
    // The radius of 20 covers y 280..320. The corner probe (184, 284) is 16 away from `from` on
    // each axis, about 22.6 in all: outside a round end, yet inside a square one.
    node().drawSegment({200, 300}, {400, 300}, 20, RED_F);
    expectProbes({
        {300, 300, RED},   // middle
        {300, 317, RED},   // just inside the side
        {300, 322, BLACK}, // just outside the side
        {186, 300, RED},   // inside the round end at `from`
        {412, 305, RED},   // inside the round end at `to`
        {176, 300, BLACK}, // beyond the end
        {184, 284, BLACK}, // the corner a square end would cover
        {415, 315, BLACK},
    });
}

TEST_F(DrawNodeTest, SegmentOfNoLengthIsADot)
{
    // Equal ends give the segment no direction, so only the round ends are left. Probes 7 and 8
    // from the centre are covered, those 12 and 13 away are not.
    node().drawSegment({320, 480}, {320, 480}, 10, GREEN_F);
    expectProbes({{320, 480, GREEN}, {327, 480, GREEN}, {320, 472, GREEN}, {332, 480, BLACK}, {320, 467, BLACK}});
}

TEST_F(DrawNodeTest, ConcavePolygonLeavesItsNotchEmpty)
{
    // An L, listed from the inner corner so that a fan from the first point would fill the notch.
    const std::vector<Vec2> l{{300, 150}, {150, 150}, {150, 300}, {100, 300}, {100, 100}, {300, 100}};
    // The first triangle of such a fan, (300, 150), (150, 150), (150, 300), would contain the
    // probe (200, 230), which must stay black.
    node().drawSolidPoly(l, BLUE_F);
    expectProbes(
        {{120, 280, BLUE}, {280, 120, BLUE}, {125, 125, BLUE}, {200, 230, BLACK}, {250, 250, BLACK}, {90, 200, BLACK}});
}

TEST_F(DrawNodeTest, PolygonBorderIsCentredOnTheEdges)
{
    const std::vector<Vec2> square{{100, 100}, {300, 100}, {300, 300}, {100, 300}};
    // A border 10 wide reaches 5 to each side of the edge: at x = 100 it covers 95..105, so 97 and
    // 102 are blue, 92 is background and 108 is fill. The probe (94, 94) lies past even a square
    // corner.
    node().drawPolygon(square, GREEN_F, 10, BLUE_F);
    expectProbes({{200, 200, GREEN},
                  {108, 200, GREEN},
                  {102, 200, BLUE},
                  {97, 200, BLUE},
                  {200, 303, BLUE},
                  {92, 200, BLACK},
                  {200, 308, BLACK},
                  {94, 94, BLACK}});
}

TEST_F(DrawNodeTest, LinesCirclesAndRectanglesFollowTheLineWidth)
{
    node().setLineWidth(6);
    node().drawLine({100, 200}, {300, 200}, RED_F);
    // The last two factors stretch the radius of 50 to half axes of 100 and 50, so x = 410 is
    // inside and 430 outside, while y = 645 is inside and 655 outside.
    node().drawSolidCircle({320, 600}, 50, 0, 64, 2.0f, 1.0f, GREEN_F);
    node().drawRect({400, 100}, {500, 200}, BLUE_F);
    expectProbes({
        {200, 201, RED},
        {200, 205, BLACK},
        {200, 195, BLACK}, // a line 6 wide
        {410, 600, GREEN},
        {320, 645, GREEN},
        {320, 655, BLACK}, // an ellipse 200 x 100
        {430, 600, BLACK},
        {400, 150, BLUE},
        {450, 150, BLACK},
        {450, 201, BLUE}, // a rectangle's outline
    });
}

TEST_F(DrawNodeTest, ClearRemovesEverythingDrawn)
{
    node().drawDot({320, 480}, 30, RED_F);
    node().clear();
    // Checks the node's own state first, then that the rendered picture is empty too.
    EXPECT_TRUE(node().isEmpty());
    render();
    EXPECT_EQ(ink(8).count, 0);
}

TEST_F(DrawNodeTest, NodeOpacityAndColourTintTheShapes)
{
    node().drawDot({320, 480}, 30, Color4F{1, 1, 1, 1});
    // Opacity and colour are set after the dot is drawn and must still apply to it. White times
    // red at 128 / 255 over black gives (128, 0, 0).
    node().setOpacity(128);
    node().setColor({255, 0, 0});
    expectProbes({{320, 480, {128, 0, 0, 255}}});
}

struct BlendCase {
    const char* name;
    BlendFunc blend;
    Color4F color;
    engine::Color4B background;
    engine::Color4B inside;
};

class DrawNodeBlendTest : public DrawNodeTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(DrawNodeBlendTest, BlendFunctionDecidesTheCoveredPixels)
{
    const BlendCase& c = GetParam();
    // The order of -1 puts the layer beneath the draw node.
    scene().addChild(engine::LayerColor::create(c.background), -1);
    node().setBlendFunc(c.blend);
    node().drawDot({320, 480}, 40, c.color);
    // The dot's radius is 40, so the second probe, 50 above the centre, must still show the
    // background.
    expectProbes({{320, 480, c.inside}, {320, 530, c.background}});
}

// Both half cases pass the same colour, not premultiplied, and expect the same pixel: red is 128 +
// 127 = 255, while green and blue keep about half of the white.
INSTANTIATE_TEST_SUITE_P(
    Blends, DrawNodeBlendTest,
    ::testing::Values(
        BlendCase{"premultipliedHalf", BlendFunc::alphaPremultiplied(), {1, 0, 0, 0.5f}, WHITE, {255, 128, 128, 255}},
        BlendCase{
            "nonPremultipliedHalf", BlendFunc::alphaNonPremultiplied(), {1, 0, 0, 0.5f}, WHITE, {255, 128, 128, 255}},
        BlendCase{"additive", {BlendFunc::ONE, BlendFunc::ONE}, {1, 0, 0, 1}, BLUE, {255, 0, 255, 255}},
        BlendCase{"eraser", {BlendFunc::ZERO, BlendFunc::ONE_MINUS_SRC_ALPHA}, {0, 0, 0, 1}, WHITE, {0, 0, 0, 0}},
        BlendCase{"multiplyBySourceAlpha",
                  {BlendFunc::ZERO, BlendFunc::SRC_ALPHA},
                  {0, 0, 0, 0.5f},
                  WHITE,
                  {128, 128, 128, 255}}),
    [](const ::testing::TestParamInfo<BlendCase>& info) { return std::string(info.param.name); });

TEST_F(DrawNodeTest, MultiplyingBlendKeepsHardEdges)
{
    // A soft fringe would darken pixels just outside the shape and lighten those just inside.
    scene().addChild(engine::LayerColor::create(WHITE), -1);
    // The destination is multiplied by the source alpha, so alpha 1, not 0, is what leaves a pixel
    // unchanged.
    node().setBlendFunc({BlendFunc::ZERO, BlendFunc::SRC_ALPHA});
    // The centre lies on the middle of pixel (320, 480), so distances along the row are whole
    // numbers, and the radius of 49.7 falls between 49 and 50.
    node().drawSolidCircle({320.5f, 480.5f}, 49.7f, 0, 256, Color4F{0, 0, 0, 0.5f});
    // Pixel (370, 480) has its centre 50 units from the circle's centre, (369, 480) 49.
    expectProbes({{370, 480, WHITE}, {369, 480, GREY}});
}

TEST_F(DrawNodeTest, SoftEdgeBlendsOnlyAtTheBoundary)
{
    node().drawSolidCircle({320.5f, 480.5f}, 50.0f, 0, 256, Color4F{1, 1, 1, 1});
    render();
    EXPECT_TRUE(near(at(368, 480), WHITE)); // 48 from the centre
    EXPECT_TRUE(near(at(372, 480), BLACK)); // 52 from the centre
    // White over black makes the red channel a direct measure of coverage. The wide bounds accept
    // any partial value and reject a hard edge, which would give 0 or 255.
    const int edge = at(370, 480).r;        // 50: on the edge
    EXPECT_GT(edge, 40);
    EXPECT_LT(edge, 215);
}

} // namespace
} // namespace drawing_test
