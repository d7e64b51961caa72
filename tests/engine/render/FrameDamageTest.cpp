// Redrawing only what changed: the rectangles that cover the changes, and frames that come out
// pixel for pixel as frames drawn whole, whatever changed between them.
#include "engine/render/detail/FrameDamage.h"

#include "engine/core/Director.h"
#include "engine/render/Program.h"
#include "engine/render/ProgramState.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "host/gl/HeadlessGLView.h"
#include "tests/engine/render/RenderTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using namespace engine;
using namespace render_test;
using render::PixelRect;

namespace {

// ----- the covering rectangles -----

bool covers(const std::vector<PixelRect>& cover, const PixelRect& rect)
{
    // The cover must be disjoint, or an overlap could hide a gap: two copies of the left half of a
    // 10 x 10 rectangle also add up to 100. Check disjoint before relying on this.
    long long covered = 0;
    for (const PixelRect& r : cover) {
        covered += render::intersect(r, rect).area();
    }
    return covered == rect.area(); // the cover is disjoint, so the parts add up
}

// Compares each pair once. Rectangles that only share an edge have an empty intersection and pass
// as disjoint.
bool disjoint(const std::vector<PixelRect>& cover)
{
    for (std::size_t i = 0; i < cover.size(); ++i) {
        for (std::size_t j = i + 1; j < cover.size(); ++j) {
            if (!render::intersect(cover[i], cover[j]).isEmpty()) {
                return false;
            }
        }
    }
    return true;
}

// Pixels inside any of the rectangles, counted one by one.
long long unionArea(const std::vector<PixelRect>& rects)
{
    constexpr int SIDE = 1100;
    std::vector<bool> inside(std::size_t(SIDE) * SIDE, false);
    long long count = 0;
    for (const PixelRect& r : rects) {
        for (int y = r.y; y < r.y + r.height; ++y) {
            for (int x = r.x; x < r.x + r.width; ++x) {
                const std::size_t at = std::size_t(y) * SIDE + std::size_t(x);
                count += inside[at] ? 0 : 1;
                inside[at] = true;
            }
        }
    }
    return count;
}

// Rectangles are written as x, y, width, height. The cover is compared as a whole vector, so its
// order counts as well as its contents.
struct CoverCase {
    const char* name;
    std::vector<PixelRect> rects;
    std::vector<PixelRect> cover;
};

TEST(CoverDisjoint, MergesWhatOverlapsAndPastTheLimitWhatLiesNearest)
{
    const CoverCase cases[] = {
        {"nothing", {}, {}},
        {"empty rectangles are dropped", {{5, 5, 0, 9}, {1, 1, 3, -2}}, {}},
        {"one", {{10, 20, 30, 40}}, {{10, 20, 30, 40}}},
        {"apart stay apart", {{0, 0, 10, 10}, {50, 0, 10, 10}}, {{0, 0, 10, 10}, {50, 0, 10, 10}}},
        {"touching edges do not overlap", {{0, 0, 10, 10}, {10, 0, 10, 10}}, {{0, 0, 10, 10}, {10, 0, 10, 10}}},
        {"overlapping merge", {{0, 0, 10, 10}, {5, 5, 10, 10}}, {{0, 0, 15, 15}}},
        // The merge of the last two reaches the first.
        {"a merge that reaches another takes it in",
         {{0, 0, 10, 10}, {20, 20, 10, 10}, {8, 8, 14, 14}},
         {{0, 0, 30, 30}}},
        {"past four the nearest pair merges",
         {{0, 0, 10, 10}, {100, 0, 10, 10}, {200, 0, 10, 10}, {300, 0, 10, 10}, {112, 0, 10, 10}},
         {{0, 0, 10, 10}, {200, 0, 10, 10}, {300, 0, 10, 10}, {100, 0, 22, 10}}},
    };
    for (const CoverCase& c : cases) {
        EXPECT_EQ(render::coverDisjoint(c.rects, 4), c.cover) << c.name;
    }
}

TEST(ExactCover, OverlapsAreCutIntoDisjointPiecesOfTheSameUnion)
{
    const CoverCase cases[] = {
        {"nothing", {}, {}},
        {"empty rectangles are dropped", {{5, 5, 0, 9}, {1, 1, 3, -2}}, {}},
        {"one", {{10, 20, 30, 40}}, {{10, 20, 30, 40}}},
        {"side by side join", {{0, 0, 10, 10}, {10, 0, 10, 10}}, {{0, 0, 20, 10}}},
        {"one inside another is the outer", {{0, 0, 30, 30}, {10, 10, 5, 5}}, {{0, 0, 30, 30}}},
        // The bottom band of the first, the band both cover, the top band of the second.
        {"overlapping corners", {{0, 0, 10, 10}, {5, 5, 10, 10}}, {{0, 0, 10, 5}, {0, 5, 15, 5}, {5, 10, 10, 5}}},
        {"a cross", {{10, 0, 10, 30}, {0, 10, 30, 10}}, {{10, 0, 10, 10}, {0, 10, 30, 10}, {10, 20, 10, 10}}},
    };
    for (const CoverCase& c : cases) {
        EXPECT_EQ(render::exactCover(c.rects), c.cover) << c.name;
    }
}

TEST(CoverDisjoint, ManyScatteredRectanglesAreCoveredByFewDisjointOnes)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> at(0, 1000);
    std::uniform_int_distribution<int> size(1, 60);
    for (int round = 0; round < 50; ++round) {
        std::vector<PixelRect> rects(std::size_t(1 + round * 3));
        for (PixelRect& r : rects) {
            r = {at(random), at(random), size(random), size(random)};
        }
        const std::vector<PixelRect> cover = render::coverDisjoint(rects, render::FrameDamage::MAX_RECTS);
        ASSERT_LE(cover.size(), render::FrameDamage::MAX_RECTS) << "round " << round;
        ASSERT_TRUE(disjoint(cover)) << "round " << round;
        for (const PixelRect& r : rects) {
            ASSERT_TRUE(covers(cover, r)) << "round " << round;
        }
        // The exact cover covers each too, disjointly, and no pixel that none of them has.
        const std::vector<PixelRect> exact = render::exactCover(rects);
        ASSERT_TRUE(disjoint(exact)) << "round " << round;
        long long exactArea = 0;
        for (const PixelRect& piece : exact) {
            exactArea += piece.area();
        }
        ASSERT_EQ(exactArea, unionArea(rects)) << "round " << round;
        for (const PixelRect& r : rects) {
            ASSERT_TRUE(covers(exact, r)) << "round " << round;
        }
    }
}

// ----- frames -----

// The frame is drawn by the Director into the headless view, which keeps its pixels, so frames
// after the first redraw only what changed; each is compared with the same scene drawn whole
// into a second off-screen frame.
class RedrawChangesTest : public ::testing::Test {
protected:
    static constexpr Size FRAME{240, 320};
    // The scale is min(240 / 200, 320 / 320) = 1, which leaves (240 - 200) / 2 = 20 pixels of
    // border on each side.
    static constexpr Size DESIGN{200, 320}; // letterboxed: the borders come from the clear

    void SetUp() override
    {
        if (!gl.isReady()) {
            CAKESHOP_WITHOUT_GL("no headless GL ES 2.0 context");
        }
        // The second view has the same size, design size and policy as the first, so the two
        // images can be compared byte by byte.
        whole = RefPtr<host::HeadlessGLView>(host::HeadlessGLView::create(int(FRAME.width), int(FRAME.height)));
        ASSERT_TRUE(whole);
        whole->setDesignResolutionSize(DESIGN.width, DESIGN.height, ResolutionPolicy::SHOW_ALL);
        // The second view was set up last, so the view the Director draws into is made current
        // again before any frame.
        gl.view().makeCurrent();
        scene = Scene::create();
        Director::getInstance().runWithScene(scene);
    }

    // One frame as the game draws it, then the same scene drawn whole; the two must not differ.
    void expectFrameAsDrawnWhole(const std::string& step)
    {
        gl.renderFrames(1);
        // Read before the same renderer draws the reference below, which is a frame of its own and
        // not the one being measured.
        redrawn = gl.renderer().getFrameStats().redrawnShare;
        const render::Image& kept = gl.frameImage();

        render::Renderer& renderer = gl.renderer();
        whole->makeCurrent();
        renderer.beginFrame(whole->getRenderViewport(), whole->getDesignResolutionSize(), {0, 0, 0, 1},
                            whole->getRenderSurfaceSize(), false);
        // Starts from the root values: no transform, full opacity and white. The scene is visited
        // directly, without the Director, so no time passes between the two drawings.
        scene->visit(renderer, AffineTransform::identity(), 255, Color3B::white());
        renderer.endFrame();
        const render::Image reference = whole->readPixels();
        // Undoes the switch above; otherwise the next frame of the Director would meet the wrong
        // context.
        gl.view().makeCurrent();

        // A failed ASSERT only leaves this function, so a caller that runs several steps has to
        // check HasFatalFailure itself.
        ASSERT_EQ(kept.getData().size(), reference.getData().size()) << step;
        std::size_t differing = 0;
        for (std::size_t i = 0; i < kept.getData().size(); i += 4) {
            // Compares the four bytes of one pixel and counts it once however many of them differ.
            // One total per step is easier to read than a failure for each pixel.
            differing += std::equal(kept.getData().begin() + long(i), kept.getData().begin() + long(i + 4),
                                    reference.getData().begin() + long(i))
                             ? 0
                             : 1;
        }
        EXPECT_EQ(differing, 0u) << step << ": pixels that differ from the frame drawn whole";
    }

    // Without a parent the sprite goes straight into the scene; with one, the position is relative
    // to that parent.
    Sprite* add(render::Texture2D* texture, Vec2 at, Node* parent = nullptr)
    {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(at);
        (parent ? parent : scene)->addChild(sprite);
        return sprite;
    }

    // Declared before whole, so it is destroyed after it.
    test_support::HeadlessGL gl{FRAME, DESIGN};
    RefPtr<host::HeadlessGLView> whole;
    Scene* scene = nullptr;
    // Share of the frame that the Director's last frame redrew: 0 for nothing, 1 for the whole
    // frame. Set by expectFrameAsDrawnWhole.
    double redrawn = 0;
};

// Draws its picture into a render texture while the frame is drawn, as a paint board does.
class PaintsWhileDrawn : public Node {
public:
    // Both are retained because the picture need not be in the scene; the test's brush is held by
    // this node alone.
    bool init(RenderTexture* canvas, Node* picture)
    {
        canvas_ = RefPtr<RenderTexture>(canvas);
        picture_ = RefPtr<Node>(picture);
        return Node::init();
    }
    void visit(render::Renderer& renderer, const AffineTransform& parentTransform, std::uint8_t parentOpacity,
               Color3B parentColor) override
    {
        // Each comparison visits the scene twice, so the canvas is painted twice as well. Clearing
        // it first makes both paintings come out the same instead of piling up.
        canvas_->beginWithClear({0, 0, 0, 0});
        canvas_->visitNode(*picture_);
        canvas_->end();
        Node::visit(renderer, parentTransform, parentOpacity, parentColor);
    }

private:
    RefPtr<RenderTexture> canvas_;
    RefPtr<Node> picture_;
};

// The texture times a second one, scaled by a uniform: its pixels change with nothing of the
// draw's own vertices or texture changing.
const char* const SHADE_FRAGMENT = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform sampler2D u_texture1;
uniform float u_shade;
varying vec2 v_texCoord;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * texture2D(u_texture1, v_texCoord) * u_shade; }
)";

// All steps work on one scene and each starts from what the one before left, so adding or moving a
// step changes what the later ones test. Steps that change nothing are included because they must
// keep the old pixels intact.
TEST_F(RedrawChangesTest, EveryKindOfChangeComesOutAsTheFrameDrawnWhole)
{
    // Tiles of 4 pixels alternate between opaque red and half transparent blue. Drawing the blue
    // twice over kept pixels, or in the wrong order with a neighbour, gives another colour and is
    // noticed.
    render::Texture2D* checks = render::Texture2D::createWithImage(makeImage(16, 16, [](int x, int y) {
        return (x / 4 + y / 4) % 2 ? RED : Color4B{0, 0, 255, 128};
    }));
    render::Texture2D* green = render::Texture2D::createWithImage(solidImage(24, 24, GREEN));
    // Has a texture of its own, so rewriting its texels later affects one sprite and no other.
    render::Texture2D* changing = render::Texture2D::createWithImage(solidImage(8, 8, WHITE));

    scene->addChild(LayerColor::create({40, 40, 40, 255}));
    Sprite* mover = add(checks, {30, 40});
    Sprite* under = add(green, {100, 100});
    Sprite* over = add(checks, {108, 108});
    Sprite* fading = add(green, {160, 250});
    add(changing, {20, 290});
    ClippingNode* clip = ClippingNode::create({60, 60});
    clip->setPosition(120, 180);
    scene->addChild(clip);
    Sprite* clipped = add(checks, {0, 0}, clip);
    RenderTexture* canvas = RenderTexture::create(32, 32);
    canvas->setPosition(60, 260);
    scene->addChild(canvas);
    render::Program* program = render::Program::createWithSource(TEXTURED_VERTEX, SHADE_FRAGMENT, "shade");
    render::ProgramState* shade = render::ProgramState::create(program);
    shade->setUniformFloat("u_shade", 1.0f);
    // Ties the shaded sprite to the canvas: drawing into the canvas changes how this sprite looks
    // though nothing is set on the sprite or its program state.
    shade->setUniformTexture("u_texture1", canvas->getTexture());
    Sprite* shaded = add(green, {170, 60});
    shaded->setProgramState(shade);
    canvas->clear({0, 0, 1, 1});
    // Painted during each frame, between the frame's own draws.
    RenderTexture* board = RenderTexture::create(40, 40);
    board->setPosition(150, 130);
    Sprite* brush = Sprite::createWithTexture(checks);
    brush->setPosition(10, 10);
    // Added before the board that shows the canvas, so the painting is done by the time the board
    // is drawn in the same frame. The brush itself is never added to the scene; its movement shows
    // only through the board's texture.
    scene->addChild(createAutoreleased<PaintsWhileDrawn>(board, brush));
    scene->addChild(board);
    add(green, {150, 150});

    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"the first frame", [] {}},
        {"nothing changed", [] {}},
        {"a sprite moves", [&] { mover->setPosition(34, 44); }},
        {"it moves by a part of a pixel", [&] { mover->setPosition(34.4f, 44.3f); }},
        {"it turns", [&] { mover->setRotation(30); }},
        {"the lower of two overlapping sprites comes on top", [&] { under->setLocalZOrder(5); }},
        {"and goes back", [&] { under->setLocalZOrder(0); }},
        {"one fades", [&] { fading->setOpacity(100); }},
        {"it is hidden", [&] { fading->setVisible(false); }},
        {"it shows again", [&] { fading->setVisible(true); }},
        {"a new sprite appears",
         [&] {
             // Stays in the scene for all the steps that follow.
             add(green, {60, 160});
         }},
        {"another one is removed", [&] { over->removeFromParent(); }},
        {"a texture's texels change", [&] { changing->updateWithData(std::vector<std::uint8_t>(8 * 8 * 4, 0x80)); }},
        {"a texture's sampling changes", [&] { checks->setAliasTexParameters(); }},
        {"a clipped sprite moves across its clip", [&] { clipped->setPosition(50, 50); }},
        {"the clip moves", [&] { clip->setPosition(110, 170); }},
        {"a render texture is drawn into",
         [&] {
             // Reaches the screen in two places: where the canvas itself is shown and where the
             // shaded sprite samples it.
             canvas->clear({1, 1, 0, 1});
         }},
        {"what a render texture is painted with during the frame moves", [&] { brush->setPosition(25, 20); }},
        {"a custom program's uniform is set to the value it has", [&] { shade->setUniformFloat("u_shade", 1.0f); }},
        {"a custom program's uniform changes", [&] { shade->setUniformFloat("u_shade", 0.5f); }},
        {"the render texture a custom program samples is drawn into",
         [&] {
             canvas->clear({0, 1, 1, 1});
         }},
        {"a sprite leaves the canvas into the border", [&] { mover->setPosition(-30, 40); }},
        {"nothing changed again", [] {}},
    };
    for (const auto& [step, change] : steps) {
        change();
        expectFrameAsDrawnWhole(step);
        // Without this, a size mismatch in one step would be followed by the same failure in every
        // later one.
        if (HasFatalFailure()) {
            return;
        }
    }
}

// Comparing pixels alone would also pass if each frame were drawn whole, so this test looks at the
// redrawn share.
TEST_F(RedrawChangesTest, OnlyWhatChangedIsRedrawnAndAStillFrameRedrawsNothing)
{
    scene->addChild(LayerColor::create({40, 40, 40, 255}));
    render::Texture2D* red = render::Texture2D::createWithImage(solidImage(16, 16, RED));
    Sprite* mover = add(red, {50, 50});
    // A custom program whose uniforms and samplers stay as they are is kept too.
    render::ProgramState* shade =
        render::ProgramState::create(render::Program::createWithSource(TEXTURED_VERTEX, SHADE_FRAGMENT, "shade"));
    shade->setUniformFloat("u_shade", 0.5f);
    // The second sampler is the plain red texture, which nothing draws into, so the shaded sprite
    // gives no reason to redraw.
    shade->setUniformTexture("u_texture1", red);
    add(red, {150, 250})->setProgramState(shade);
    expectFrameAsDrawnWhole("the first frame");
    EXPECT_DOUBLE_EQ(redrawn, 1.0) << "the first frame is drawn whole";
    expectFrameAsDrawnWhole("nothing changed");
    EXPECT_DOUBLE_EQ(redrawn, 0.0);
    mover->setPosition(60, 50);
    expectFrameAsDrawnWhole("a small sprite moved");
    EXPECT_GT(redrawn, 0.0);
    // The square moves 10 pixels, so its old and new places together span 26 x 16 = 416 of 76800
    // pixels, about 0.005. The limit of 0.02 is 1536 pixels, which leaves room for some margin
    // around them.
    EXPECT_LT(redrawn, 0.02) << "about two 16 x 16 squares of a 240 x 320 frame";
}

// Kept pixels may be reused only if the last frame really put them there. The scene stays the same
// throughout, so a share of 1 can come only from what happened in between.
TEST_F(RedrawChangesTest, AFrameDrawnWithoutPixelsOrOverFromOutsideIsFollowedByAWholeOne)
{
    scene->addChild(LayerColor::create({40, 40, 40, 255}));
    add(render::Texture2D::createWithImage(solidImage(16, 16, RED)), {50, 50});
    expectFrameAsDrawnWhole("the first frame");
    gl.renderer().setRasterising(false);
    // This frame passes through the Director as usual but leaves no pixels, so the next one has
    // nothing it could build on.
    gl.renderFrames(1);
    gl.renderer().setRasterising(true);
    expectFrameAsDrawnWhole("after a frame without pixels");
    EXPECT_DOUBLE_EQ(redrawn, 1.0);

    // Something draws into the frame outside a frame of the Director.
    gl.renderer().drawQuad(nullptr, nullptr, BlendFunc::alphaPremultiplied(),
                           {render::Vertex{{0, 0}, WHITE, {0, 0}}, render::Vertex{{50, 0}, WHITE, {1, 0}},
                            render::Vertex{{0, 50}, WHITE, {0, 1}}, render::Vertex{{50, 50}, WHITE, {1, 1}}});
    // Sends the quad out now, before the next frame begins. Its white pixels belong to no node, so
    // only a frame drawn whole is sure to remove them.
    gl.renderer().flush();
    expectFrameAsDrawnWhole("after a draw from outside");
    EXPECT_DOUBLE_EQ(redrawn, 1.0);
}

} // namespace
