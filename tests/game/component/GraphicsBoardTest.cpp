#include "game/component/GraphicsBoard.h"

#include "engine/core/core.h"
#include "engine/scene/scene.h"
#include "game/component/GraphicsBoardTool.h"
#include "game/component/Utils.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/HeadlessGLFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Color4B;
using engine::Vec2;

constexpr int BOARD_W = 200;
constexpr int BOARD_H = 100;
const Color4B RED{255, 0, 0, 255};
const Color4B BLUE{0, 0, 255, 255};

engine::render::Texture2D* solidTexture(int width, int height, Color4B colour)
{
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < width * height; ++i) {
        rgba.insert(rgba.end(), {colour.r, colour.g, colour.b, colour.a});
    }
    engine::render::Image image;
    image.initWithRawData(width, height, std::move(rgba), true);
    return engine::render::Texture2D::createWithImage(image);
}

// top over bottom, each half of the height.
engine::Sprite* twoColourSprite(int width, int height, Color4B top, Color4B bottom)
{
    std::vector<std::uint8_t> rgba;
    for (int row = 0; row < height; ++row) {
        // The division rounds down, so an odd height gives its spare row to the bottom: 5 rows
        // split into 2 and 3.
        const Color4B c = row < height / 2 ? top : bottom;
        for (int column = 0; column < width; ++column) {
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    engine::render::Image image;
    image.initWithRawData(width, height, std::move(rgba), true);
    return engine::Sprite::createWithTexture(engine::render::Texture2D::createWithImage(image));
}

// A board 200 x 100 at the bottom left of a white screen, with a white 10 x 10 brush frame.
class GraphicsBoardTest : public test_support::HeadlessGLFixture {
protected:
    void SetUp() override
    {
        HeadlessGLFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        engine::render::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::render::SpriteFrame::create(solidTexture(10, 10, Color4B{255, 255, 255, 255}), {0, 0, 10, 10}),
            "test_brush.png");
        scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create(Color4B{255, 255, 255, 255}));
        engine::Director::getInstance().runWithScene(scene);
        board = GraphicsBoard::Create(engine::Rect{0, 0, BOARD_W, BOARD_H}, "test_brush.png", RED);
        ASSERT_NE(board, nullptr);
        scene->addChild(board, 1);
        gl.renderFrames(1);
    }
    void TearDown() override { engine::Director::getInstance().reset(); }

    // The paint at a board point (y from the bottom), as stored.
    Color4B paint(int x, int y) const
    {
        const engine::render::Image image = board->render_texture()->newImage();
        const auto p = image.getPixel(x, y);
        return Color4B{p[0], p[1], p[2], p[3]};
    }
    // What the screen shows at a point of the board.
    Color4B shown(int x, int y)
    {
        // Renders a frame of its own, which also moves queued strokes and fades on by one. Tests
        // that count frames read with paint() instead.
        gl.renderFrames(1);
        return gl.pixelAt(x, y);
    }

    test_support::GameTestEnvironment env;
    engine::Scene* scene = nullptr;
    GraphicsBoard* board = nullptr;
};

TEST_F(GraphicsBoardTest, StrokeStampsInTheBrushColourAndShowsUprightWhereItWasDrawn)
{
    board->BrushMove(Vec2{20, 70}, Vec2{120, 70});
    EXPECT_EQ(paint(20, 70), RED);
    // Checked at 110 rather than at the stroke's end at 120, so it doesn't depend on where exactly
    // the last stamp falls.
    EXPECT_EQ(paint(110, 70), RED);
    EXPECT_EQ(paint(60, 30).a, 0);
    // The shader shows the paint where it was drawn and lets the screen through elsewhere.
    EXPECT_EQ(shown(60, 70), RED);
    EXPECT_EQ(shown(60, 30), (Color4B{255, 255, 255, 255}));
}

TEST_F(GraphicsBoardTest, StrokeShorterThanOneUnitDrawsNothingAndOneSpacingDrawsOneStampAtItsStart)
{
    board->BrushMove(Vec2{50, 50}, Vec2{50.5f, 50});
    EXPECT_EQ(paint(50, 50).a, 0);
    // A 10-unit brush stamps every 3 units: a 3-unit stroke is one stamp, 10 units wide, at its start.
    board->BrushMove(Vec2{100, 50}, Vec2{103, 50});
    // The stamp covers 95..105, so 96 is painted while 93 and 107 are clear. A second stamp at 103
    // would reach 108 and paint 107.
    EXPECT_EQ(paint(96, 50), RED);
    EXPECT_EQ(paint(93, 50).a, 0);
    EXPECT_EQ(paint(107, 50).a, 0);
}

TEST_F(GraphicsBoardTest, ClickAndStrokeTakePointsInTheParentSpaceOfAMovedBoard)
{
    // Points are given in the parent's space, so the board's position is taken off: the stroke
    // from (70, 70) starts at board point (20, 50), and the click at (150, 30) lands on (100, 10).
    board->setPosition(Vec2{50, 20});
    board->BrushMove(Vec2{70, 70}, Vec2{170, 70});
    board->BrushClick(Vec2{150, 30});
    EXPECT_EQ(paint(20, 50), RED);
    EXPECT_EQ(paint(110, 50), RED);
    // A click stamps the brush picture in its own white; the brush colour RED applies to strokes.
    EXPECT_EQ(paint(100, 10), (Color4B{255, 255, 255, 255}));
    EXPECT_EQ(paint(150, 50).a, 0);
    EXPECT_EQ(shown(120, 70), RED);
}

TEST_F(GraphicsBoardTest, ClickStampsOnlyOnTheBoard)
{
    // 50 units past the right edge of the board. The click after it shows that a miss doesn't stop
    // later ones.
    board->BrushClick(Vec2{250, 50});
    board->BrushClick(Vec2{30, 30});
    EXPECT_EQ(paint(30, 30), (Color4B{255, 255, 255, 255}));
    EXPECT_EQ(shown(199, 50), (Color4B{255, 255, 255, 255}));
}

TEST_F(GraphicsBoardTest, EraserRemovesCoverageUnderItsStrokeOnly)
{
    // Eraser mode starts from a fully covered board, here opaque black, as the next check shows.
    // Without that there would be nothing to remove.
    board->SetEraser(nullptr, true);
    EXPECT_EQ(paint(10, 10), (Color4B{0, 0, 0, 255}));
    board->BrushMoveByDrawnode(Vec2{100, 50}, Vec2{101, 51});
    EXPECT_EQ(paint(100, 50).a, 0);
    EXPECT_EQ(paint(100, 80), (Color4B{0, 0, 0, 255}));
    // Erased paint is see-through on the screen.
    EXPECT_EQ(shown(100, 50), (Color4B{255, 255, 255, 255}));
    EXPECT_EQ(shown(100, 80), (Color4B{0, 0, 0, 255}));
}

TEST_F(GraphicsBoardTest, UndoRestoresTheSnapshotExactlyAndDoesNothingWithoutOne)
{
    GraphicsBoardTool* tool = GraphicsBoardTool::Create(board);
    ASSERT_NE(tool, nullptr);
    // No snapshot has been taken yet, so this must do nothing, and the same holds for the call
    // after the stroke, which leaves the red paint in place.
    tool->PopRender();
    board->BrushMove(Vec2{20, 20}, Vec2{60, 20});
    tool->PopRender();
    EXPECT_EQ(paint(30, 20), RED);

    tool->PushRender();
    // Without a sprite only the colour changes; the stroke below still stamps with the old brush
    // picture.
    board->SetBrush(nullptr, BLUE);
    board->BrushMove(Vec2{20, 80}, Vec2{60, 80});
    EXPECT_EQ(paint(30, 80), BLUE);
    tool->PopRender();
    EXPECT_EQ(paint(30, 20), RED);
    EXPECT_EQ(paint(30, 80).a, 0);
    // Undoing uses the snapshot up, so each PushRender serves one PopRender.
    EXPECT_TRUE(tool->render_sprites().empty());
    EXPECT_EQ(GraphicsBoardTool::Create(nullptr), nullptr);
}

TEST_F(GraphicsBoardTest, LongIntelligentStrokeIsDrawnAHundredUnitsAFrameInOrder)
{
    // 250 units: pieces of 100, 100 and 50 on three frames; a short stroke waits behind them.
    board->BrushMoveIntelligent(Vec2{0, 50}, Vec2{250, 50});
    board->BrushMoveIntelligent(Vec2{20, 10}, Vec2{40, 10});
    // Nothing has been drawn yet: both strokes are only queued, and done is reported once the
    // queue is empty.
    EXPECT_FALSE(board->IsBrushIntelligentDone());
    EXPECT_EQ(paint(50, 50).a, 0);
    gl.renderFrames(1);
    EXPECT_EQ(paint(50, 50), RED);
    EXPECT_EQ(paint(150, 50).a, 0);
    // These two frames draw 100..200 and 200..250 of the long stroke. The short one starts only on
    // the fourth frame, so its point is still clear after the third.
    gl.renderFrames(2);
    EXPECT_EQ(paint(150, 50), RED);
    EXPECT_EQ(paint(30, 10).a, 0);
    gl.renderFrames(1);
    EXPECT_EQ(paint(30, 10), RED);
    EXPECT_TRUE(board->IsBrushIntelligentDone());
}

TEST_F(GraphicsBoardTest, PictureIsDrawnUprightScaledAndTurnedClockwise)
{
    // The white brush colour leaves the picture's own colours as they are. Centred on (50, 50),
    // its red half covers y 50..55 and its blue half 45..50.
    board->SetBrush(twoColourSprite(20, 10, RED, BLUE), Color4B{255, 255, 255, 255});
    board->BrushPicture(Vec2{50, 50});
    EXPECT_EQ(shown(50, 52), RED);
    EXPECT_EQ(shown(50, 47), BLUE);

    // Twice the size and a quarter turn clockwise: red (the top) now on the right, 40 units tall.
    board->ClearRenderTexture();
    // Doubled to 40 x 20 and turned, the picture covers x 90..110 and y 30..70. So (104, 67) is
    // still red, while (104, 73) is just above it.
    board->BrushPicture(Vec2{100, 50}, 2.0f, 90.0f);
    EXPECT_EQ(shown(104, 50), RED);
    EXPECT_EQ(shown(96, 50), BLUE);
    EXPECT_EQ(shown(104, 67), RED);
    EXPECT_EQ(shown(104, 73), (Color4B{255, 255, 255, 255}));
}

TEST_F(GraphicsBoardTest, SlowClearEmptiesTheWholePaintCornersIncludedInAboutTwoSeconds)
{
    // The first two stamps lie at opposite corners, to catch a clear that misses the edges of the
    // texture.
    board->BrushClick(Vec2{2, 2});
    board->BrushClick(Vec2{198, 98});
    board->BrushClick(Vec2{100, 50});
    board->ClearRenderTextureSlowly();
    // Each frame multiplies the paint by a factor falling from 1 to 0 over 2 s.
    gl.renderFrames(10);
    EXPECT_GT(paint(100, 50).a, 0);
    EXPECT_LT(paint(100, 50).a, 255);
    // With the first 10 this makes 121 frames, one more than 2 seconds at 60 frames a second, so
    // the factor has reached 0.
    gl.renderFrames(111);
    for (const Vec2 at : {Vec2{2, 2}, Vec2{198, 98}, Vec2{100, 50}}) {
        EXPECT_EQ(paint(int(at.x), int(at.y)).a, 0) << at.x << "," << at.y;
    }
}

TEST_F(GraphicsBoardTest, BrushOfNoSizeOrWithoutPictureDrawsNothingAndReturns)
{
    // Spacing is at least one unit, so a zero-sized brush still ends its stroke.
    board->graphics_sprite()->setScale(0.0f);
    board->BrushMove(Vec2{0, 50}, Vec2{200, 50});
    EXPECT_EQ(paint(100, 50).a, 0);

    board->SetBrush(engine::Sprite::create(), RED);
    // Drops earlier messages, so that the one looked for below must come from these calls.
    env.logLines.clear();
    board->BrushMove(Vec2{0, 50}, Vec2{200, 50});
    board->BrushPicture(Vec2{50, 50});
    EXPECT_EQ(paint(100, 50).a, 0);
    EXPECT_TRUE(env.logged("BrushMove needs a paint texture and a brush picture"));
}

TEST_F(GraphicsBoardTest, CreateFailsWithoutADisplayFrameAndFallsBackToTheDefaultFrameName)
{
    // Must run before the fallback frame is registered below; after that, an unknown name would
    // find a frame and Create would no longer fail here.
    EXPECT_EQ(GraphicsBoard::Create("no_such_frame.png", "test_brush.png", EGraphicsBoardMode::Color, RED), nullptr);
    EXPECT_EQ(Utils::getSpriteFrame("no_such_frame.png"), nullptr);
    engine::render::SpriteFrame* fallback =
        engine::render::SpriteFrameCache::getInstance().getSpriteFrameByName("test_brush.png");
    engine::render::SpriteFrameCache::getInstance().addSpriteFrame(fallback, Utils::FALLBACK_FRAME);
    EXPECT_EQ(Utils::getSpriteFrame("no_such_frame.png"), fallback);
    // Goes through the three modes, since each has to end up with a shader program on its sprite.
    for (EGraphicsBoardMode mode :
         {EGraphicsBoardMode::Color, EGraphicsBoardMode::ColorWithPalette, EGraphicsBoardMode::Stencil}) {
        GraphicsBoard* framed = GraphicsBoard::Create("test_brush.png", "test_brush.png", mode, RED);
        ASSERT_NE(framed, nullptr);
        EXPECT_NE(framed->native_sprite()->getProgramState()->getProgram(), nullptr);
    }
}

} // namespace
