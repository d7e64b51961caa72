// The renderer: batching counters, clipping, custom programs, guarded draws.
#include "engine/render/Renderer.h"

#include "engine/core/Director.h"
#include "engine/platform/Log.h"
#include "engine/render/Program.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/ProgramState.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/HeadlessGL.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using namespace render_test;

namespace {

// Gives each test two sheets of different colours, stored under different keys. They are separate
// textures, so a change from one to the other can end a batch, and the colours tell which one was
// drawn.
class RendererTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        // The sheets need a context, and the base class's skip does not end this function by
        // itself.
        if (IsSkipped()) {
            return;
        }
        sheetA = render::TextureCache::getInstance().addImage(render_test::solidImage(32, 32, RED), "sheetA");
        sheetB = render::TextureCache::getInstance().addImage(render_test::solidImage(32, 32, BLUE), "sheetB");
    }

    // A sprite of an 8 x 8 cell of the sheet, somewhere on the canvas.
    Sprite* cellOf(render::Texture2D* sheet, int i)
    {
        // The cell moves along the sheet with the index, to x = 0, 8, 16 or 24, so sprites with
        // different texture coordinates still have to share a batch.
        Sprite* sprite =
            Sprite::createWithSpriteFrame(render::SpriteFrame::create(sheet, Rect{8.0f * float(i % 4), 0, 8, 8}));
        // The remainders keep x within 10 to 609 and y within 10 to 909, inside the 640 x 960
        // canvas. Index 20 lands at (150, 170).
        sprite->setPosition(float(10 + (i * 37) % 600), float(10 + (i * 53) % 900));
        scene->addChild(sprite);
        return sprite;
    }

    render::Texture2D* sheetA = nullptr;
    render::Texture2D* sheetB = nullptr;
};

// What a batching case builds its scene with: cells of two sheets.
struct SheetCells {
    // Adds a cell to the scene and returns its sprite, so a case can change blending, program
    // state or visibility. The case table is built outside any fixture, so its builders get at the
    // scene through this function.
    std::function<Sprite*(render::Texture2D* sheet, int index)> add;
    render::Texture2D* a;
    render::Texture2D* b;
};

// One scene and what a frame of it must cost; both batch tests below run on each entry.
struct BatchCase {
    const char* name;
    std::function<void(const SheetCells&)> build;
    std::size_t drawCalls;
    std::size_t quads;
};

class RendererBatchTest : public RendererTest, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(RendererBatchTest, CountsDrawCallsAndQuads)
{
    const BatchCase& c = GetParam();
    c.build(SheetCells{[this](render::Texture2D* sheet, int i) { return cellOf(sheet, i); }, sheetA, sheetB});
    gl.renderFrames(1);
    const render::FrameStats& stats = gl.renderer().getFrameStats();
    EXPECT_EQ(stats.drawCalls, c.drawCalls);
    EXPECT_EQ(stats.quads, c.quads);
    // Each quad is drawn as two triangles.
    EXPECT_EQ(stats.triangles, c.quads * 2);
}

// With rasterising off, a frame still goes through batching and counting but leaves the frame
// buffer alone. The first half checks the counters, the second the pixels.
TEST_P(RendererBatchTest, WithoutRasterisingTheDrawListIsTheSameAndNoPixelChanges)
{
    const BatchCase& c = GetParam();
    c.build(SheetCells{[this](render::Texture2D* sheet, int i) { return cellOf(sheet, i); }, sheetA, sheetB});
    gl.renderer().setRasterising(false);
    gl.renderFrames(1);
    gl.renderer().setRasterising(true);
    // Taken as a copy, so the frame rendered further down cannot change the numbers.
    const render::FrameStats stats = gl.renderer().getFrameStats();
    EXPECT_EQ(stats.drawCalls, c.drawCalls);
    EXPECT_EQ(stats.quads, c.quads);
    // The frame buffer still holds what it held before the frame: nothing was cleared or drawn.
    const render::Image before = gl.frameImage();
    gl.renderer().setRasterising(false);
    // A green layer over the whole canvas would change the picture if it were drawn, so equal
    // bytes show that the frame left no trace.
    scene->addChild(LayerColor::create(Color4B{0, 255, 0, 255}));
    gl.renderFrames(1);
    gl.renderer().setRasterising(true);
    EXPECT_EQ(gl.frameImage().getData(), before.getData());
}

// Neighbours in draw order share a draw call while texture, blending and program state stay the
// same. Sprites are not regrouped, as that could change which one lies on top.
const BatchCase BATCHES[] = {
    {"oneSheet",
     [](const SheetCells& s) {
         for (int i = 0; i < 100; ++i)
             s.add(s.a, i);
     },
     1, 100},
    {"twoSheetsInterleaved",
     [](const SheetCells& s) {
         // Each sprite uses the other sheet than the one before it, so no two can be joined and
         // 100 quads take 100 draws.
         for (int i = 0; i < 100; ++i)
             s.add(i % 2 ? s.b : s.a, i);
     },
     100, 100},
    {"twoSheetsGrouped",
     [](const SheetCells& s) {
         // The sheet changes once, at index 50, which leaves two runs of 50.
         for (int i = 0; i < 100; ++i)
             s.add(i < 50 ? s.a : s.b, i);
     },
     2, 100},
    {"blendChangeSplits",
     [](const SheetCells& s) {
         for (int i = 0; i < 10; ++i)
             s.add(s.a, i);
         // One additive sprite in the middle makes three runs: indices 0 to 9, 10 alone, and 11 to
         // 19.
         s.add(s.a, 10)->setBlendFunc(BlendFunc::additive());
         for (int i = 11; i < 20; ++i)
             s.add(s.a, i);
     },
     3, 20},
    {"sharedProgramStateBatches",
     [](const SheetCells& s) {
         // All ten sprites hold the same state object, so the state does not split the batch.
         render::ProgramState* state = render::ProgramState::create(nullptr);
         for (int i = 0; i < 10; ++i)
             s.add(s.a, i)->setProgramState(state);
     },
     1, 10},
    {"programStatePerNodeSplits",
     [](const SheetCells& s) {
         // The states are made alike but are ten objects, and each costs a draw: sharing goes by
         // object, not by equal content.
         for (int i = 0; i < 10; ++i)
             s.add(s.a, i)->setProgramState(render::ProgramState::create(nullptr));
     },
     10, 10},
    {"invisibleNodesCostNothing",
     [](const SheetCells& s) {
         for (int i = 0; i < 10; ++i)
             s.add(s.a, i)->setVisible(false);
     },
     0, 0},
    // More quads than one 16-bit index range holds are split into further draws.
    {"overflowingOneBuffer",
     [](const SheetCells& s) {
         // With four vertices to a quad, 16-bit indices reach 65536 / 4 = 16384 quads, so the last
         // 16 of these go into a second draw.
         for (int i = 0; i < 16400; ++i)
             s.add(s.a, i);
     },
     2, 16400},
};

INSTANTIATE_TEST_SUITE_P(Batches, RendererBatchTest, ::testing::ValuesIn(BATCHES),
                         [](const auto& info) { return std::string(info.param.name); });

// A node that clips its subtree to a rectangle of its own space.
class ClipNode : public Node {
public:
    static ClipNode* create(const Rect& clip)
    {
        auto* node = createAutoreleased<ClipNode>();
        node->clip_ = clip;
        return node;
    }
    // The scissor must be pushed before the subtree is visited and popped after it, or the clip
    // would miss the children or leak to later siblings. The clip is given in the node's own space
    // and so needs the world transform, while Node::visit takes the parent's: passing the world
    // one would apply this node's transform twice.
    void visit(render::Renderer& renderer, const AffineTransform& parentTransform, std::uint8_t opacity,
               Color3B color) override
    {
        const AffineTransform world = parentTransform * getNodeToParentTransform();
        renderer.pushScissor(world.apply(clip_));
        Node::visit(renderer, parentTransform, opacity, color);
        renderer.popScissor();
    }

private:
    Rect clip_;
};

TEST_F(RendererTest, NestedScissorsIntersect)
{
    ClipNode* outer = ClipNode::create(Rect{100, 100, 200, 200});
    ClipNode* inner = ClipNode::create(Rect{200, 50, 200, 200}); // overlaps 200..300 x 100..250
    scene->addChild(outer);
    // The layers are as large as the canvas, so the clips alone decide where their colours end.
    outer->addChild(LayerColor::create(RED, 640, 960));
    outer->addChild(inner);
    inner->addChild(LayerColor::create(GREEN, 640, 960));
    // It lies outside both clip rectangles, so a scissor left behind on the stack would hide it.
    scene->addChild(LayerColor::create(BLUE, 20, 20)); // after the clips: unclipped again
    gl.renderFrames(1);

    EXPECT_TRUE(colorNear(gl.pixelAt(150, 150), RED));
    EXPECT_TRUE(colorNear(gl.pixelAt(250, 200), GREEN));
    // The inner clip ends at y = 250 and the outer at 300, so the outer's red shows here. The next
    // point is inside the inner clip but beyond the outer's right side at 300, and stays black.
    EXPECT_TRUE(colorNear(gl.pixelAt(250, 270), RED)) << "inner clipped by the outer's top";
    EXPECT_TRUE(colorNear(gl.pixelAt(350, 150), BLACK)) << "inner clipped by the outer's right";
    EXPECT_TRUE(colorNear(gl.pixelAt(50, 50), BLACK));
    EXPECT_TRUE(colorNear(gl.pixelAt(10, 10), BLUE));
}

TEST_F(RendererTest, DrawsWithIndicesPastTheVerticesAreDropped)
{
    gl.renderFrames(1);
    // The draws below go straight to the renderer instead of through the frame loop, so the test
    // makes the context current and opens and closes the frame itself.
    Director::getInstance().getOpenGLView()->makeCurrent();
    render::Renderer& renderer = gl.renderer();
    const GLView& view = *Director::getInstance().getOpenGLView();
    renderer.beginFrame(view.getViewportRect(), view.getDesignResolutionSize());
    // The three corners share one point, so the triangle covers no area; the test is about the
    // counters, not the pixels.
    const std::vector<render::Vertex> vertices(3, render::Vertex{{10, 10}, RED, {0, 0}});
    // Three vertices allow indices 0 to 2. The 7 makes the renderer drop the whole draw, which
    // then counts neither as a call nor as a triangle.
    const std::vector<std::uint16_t> bad{0, 1, 7};
    renderer.drawTriangles(nullptr, nullptr, BlendFunc::alphaPremultiplied(), vertices, bad);
    const std::vector<std::uint16_t> good{0, 1, 2};
    // The valid draw that follows must still count, which shows that a dropped one does not spoil
    // the rest of the frame.
    renderer.drawTriangles(nullptr, nullptr, BlendFunc::alphaPremultiplied(), vertices, good);
    renderer.endFrame();
    EXPECT_EQ(renderer.getFrameStats().triangles, 1u);
    EXPECT_EQ(renderer.getFrameStats().drawCalls, 1u);
}

// ----- programs -----

// Shows the second texture scaled by a tint; the node's own texture is ignored.
const char* const TINT_FRAGMENT = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform sampler2D u_texture1;
uniform vec4 u_tint;
varying vec2 v_texCoord;
void main() { gl_FragColor = texture2D(u_texture1, v_texCoord) * u_tint; }
)";

TEST_F(RendererTest, ProgramFromFilesUsesItsUniformsAndExtraSampler)
{
    render_test::TempDir dir;
    const std::string vsh = dir.write("Shaders/Tint.vsh", TEXTURED_VERTEX);
    const std::string fsh = dir.write("Shaders/Tint.fsh", TINT_FRAGMENT);
    render::Program* program = render::ProgramCache::getInstance().getProgram(vsh, fsh);
    ASSERT_NE(program, nullptr);
    // Asking again with the same two files returns the same object, so the pointers can be
    // compared.
    EXPECT_EQ(render::ProgramCache::getInstance().getProgram(vsh, fsh), program) << "built once";

    render::ProgramState* state = render::ProgramState::create(program);
    state->setUniformTexture("u_texture1", sheetB);
    // Blue from the second sheet times this tint gives 255 * 0.5, about 128, in the blue channel.
    // Had the sprite's own red sheet been sampled, red would show instead.
    state->setUniformVec4("u_tint", {1.0f, 1.0f, 0.5f, 1.0f});
    Sprite* sprite = Sprite::createWithTexture(sheetA);
    sprite->setPosition(100, 100);
    sprite->setProgramState(state);
    scene->addChild(sprite);
    gl.renderFrames(1);
    EXPECT_TRUE(colorNear(gl.pixelAt(100, 100), {0, 0, 128, 255}));
}

TEST_F(RendererTest, BrokenShaderIsLoggedWithItsFilesAndTheNodeDrawsWithTheDefault)
{
    render_test::TempDir dir;
    const std::string vsh = dir.write("Broken.vsh", TEXTURED_VERTEX);
    // Only the fragment shader is broken, so its name is the one that the log has to give.
    const std::string fsh = dir.write("Broken.fsh", "void main() { this is not glsl }");
    std::vector<std::string> lines;
    const auto previous =
        platform::Log::setSink([&](std::string_view, std::string_view text) { lines.emplace_back(text); });
    render::Program* program = render::Program::createWithFiles(vsh, fsh);
    // The sink writes into a local vector, so it is taken out before the fatal check below, which
    // could leave the test early.
    platform::Log::setSink(previous);
    EXPECT_EQ(program, nullptr);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find("Broken.fsh"), std::string::npos) << lines.front();

    Sprite* sprite = Sprite::createWithTexture(sheetA);
    sprite->setPosition(100, 100);
    // The program is null here, and a state made from it must fall back to default drawing: the
    // sprite shows its sheet's red instead of vanishing.
    sprite->setProgramState(render::ProgramState::create(program));
    scene->addChild(sprite);
    gl.renderFrames(1);
    EXPECT_TRUE(colorNear(gl.pixelAt(100, 100), RED));
}

} // namespace
