// A full-screen opaque picture is drawn without blending and spares the frame's clear; anything
// that lets what lies beneath show through (translucency, transparent texels smooth sampling
// reaches) is still blended over a cleared frame.
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/render/detail/OpaqueMask.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace render_test;

namespace {

struct MaskCase {
    const char* name;
    int x0, y0, x1, y1;
    bool opaque;
};

// 130 x 3 texels, all opaque but (64, 1) and the last column of the last row.
TEST(OpaqueMask, ARectangleIsOpaqueOnlyWhenEveryTexelIs)
{
    const render::Image picture = makeImage(130, 3, [](int x, int y) {
        return (x == 64 && y == 1) || (x == 129 && y == 2) ? Color4B{255, 0, 0, 254} : RED;
    });
    const render::OpaqueMask mask(130, 3, picture.getData());
    const MaskCase cases[] = {
        {"the first row across three words", 0, 0, 130, 1, true},
        {"up to the transparent texel", 0, 1, 64, 2, true},
        {"from the transparent texel", 64, 1, 65, 2, false},
        {"around it", 60, 0, 70, 3, false},
        {"the last texel", 129, 2, 130, 3, false},
        {"the last row but its last texel", 0, 2, 129, 3, true},
        {"empty", 5, 0, 5, 3, false},
        {"past the picture", 120, 0, 131, 1, false},
    };
    // Each asked twice in a row, as a background asks every frame: the kept answer is the
    // rectangle's own, never the last one asked about.
    for (const MaskCase& c : cases) {
        EXPECT_EQ(mask.isOpaque(c.x0, c.y0, c.x1, c.y1), c.opaque) << c.name;
        EXPECT_EQ(mask.isOpaque(c.x0, c.y0, c.x1, c.y1), c.opaque) << c.name << ", again";
    }
}

class OpaqueBackgroundTest : public SceneTest {
protected:
    // Frame one is green all over, so a frame that is not cleared would show green.
    void drawGreenFirst()
    {
        LayerColor* green = LayerColor::create(GREEN);
        scene->addChild(green);
        gl.renderFrames(1);
        ASSERT_TRUE(colorNear(gl.pixelAt(320, 480), GREEN));
        green->removeFromParent();
    }
};

TEST_F(OpaqueBackgroundTest, AnOpaqueBackgroundCoversTheFrameAndIsDrawnOverAsBefore)
{
    drawGreenFirst();
    scene->addChild(LayerColor::create(BLUE));
    LayerColor* veil = LayerColor::create(Color4B{255, 0, 0, 255}, 100, 100);
    veil->setOpacity(128);
    scene->addChild(veil);
    gl.renderFrames(1);
    EXPECT_TRUE(colorNear(gl.pixelAt(320, 480), BLUE));
    EXPECT_TRUE(colorNear(gl.pixelAt(50, 50), Color4B{128, 0, 127, 255}));
}

TEST_F(OpaqueBackgroundTest, ATranslucentFullScreenLayerIsStillDrawnOverAClearedFrame)
{
    drawGreenFirst();
    LayerColor* red = LayerColor::create(RED);
    red->setOpacity(128);
    scene->addChild(red);
    gl.renderFrames(1);
    EXPECT_TRUE(colorNear(gl.pixelAt(320, 480), Color4B{128, 0, 0, 255}));
}

TEST_F(OpaqueBackgroundTest, APictureWhoseEdgeSamplesTransparentTexelsIsStillBlended)
{
    scene->addChild(LayerColor::create(BLUE));
    // An atlas: an opaque 8 x 8 cell in a transparent 16 x 16 sheet, stretched over the canvas.
    const render::Image sheet = makeImage(16, 16, [](int x, int y) { return x < 8 && y < 8 ? RED : CLEAR; });
    render::Texture2D* texture = render::TextureCache::getInstance().addImage(sheet, "opaque-cell-sheet");
    Sprite* cell = Sprite::createWithSpriteFrame(render::SpriteFrame::create(texture, Rect{0, 0, 8, 8}));
    cell->setAnchorPoint({0, 0});
    cell->setScale(640.0f / 8, 960.0f / 8);
    scene->addChild(cell);
    gl.renderFrames(1);
    EXPECT_TRUE(colorNear(gl.pixelAt(320, 480), RED));
    // The far edges mix in the transparent texels beyond the cell: the blue beneath shows there.
    const Color4B edge = gl.pixelAt(639, 959);
    EXPECT_GT(edge.b, 0) << "the edge is blended over what lies beneath";
    EXPECT_GT(edge.r, 0);
}

} // namespace
