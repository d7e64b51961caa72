// The window view draws the canvas at its own size, letterboxed, its screenshots match the
// headless frame, and it maps window points back; a window shown by copying frames drawn off
// screen shows what the headless frame shows, frame after frame.
#include "host/gl/SdlGLView.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/HeadlessGL.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

using namespace engine;
using namespace render_test;

namespace {

constexpr int FRAME_WIDTH = 90;
constexpr int FRAME_HEIGHT = 160;

// A canvas of 45 x 80 design units: red bottom half, a green square in the top left (or at `square`).
LayerColor* runTestScene(Vec2 square = {5, 65})
{
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(RED, 45, 40));
    LayerColor* green = LayerColor::create(GREEN, 10, 10);
    green->setPosition(square);
    scene->addChild(green);
    Director::getInstance().runWithScene(scene);
    return green;
}

render::Image renderHeadless(Vec2 square = {5, 65})
{
    test_support::HeadlessGL gl({FRAME_WIDTH, FRAME_HEIGHT}, {45, 80});
    if (!gl.isReady()) {
        return {};
    }
    runTestScene(square);
    gl.renderFrames(2);
    return gl.frameImage();
}

// What the window's surface shows, top row first, as an opaque RGBA picture.
render::Image surfacePixels(SDL_Window* window)
{
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) {
        return {};
    }
    std::vector<std::uint8_t> rgba(std::size_t(surface->w) * std::size_t(surface->h) * 4);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, rgba.data(), surface->w * 4);
    render::Image image;
    image.initWithRawData(surface->w, surface->h, std::move(rgba), false);
    return image;
}

// The picture with every alpha made opaque, as a window shows it.
render::Image opaque(render::Image image)
{
    for (std::size_t i = 3; i < image.getData().size(); i += 4) {
        image.getData()[i] = 255;
    }
    return image;
}

// The colour drawn at a fraction of the window's drawable (x from the left, y from the bottom).
Color4B windowPixel(host::SdlGLView& view, float x, float y)
{
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(view.getWindow(), &width, &height);
    std::uint8_t rgba[4] = {};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(int(float(width) * x), int(float(height) * y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2], 255};
}

// SDL's offscreen driver gives a real SDL window and GL ES context without a display.
class SdlGLViewTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("SDL_VIDEODRIVER", "offscreen", 0); }
    // The window goes now, not in some later test's frame where it would take the GL context away.
    void TearDown() override { AutoreleasePool::instance().drain(); }
};

TEST_F(SdlGLViewTest, WindowFrameMatchesTheHeadlessFramePixelForPixel)
{
    const render::Image headless = renderHeadless();
    if (headless.isEmpty()) {
        CAKESHOP_WITHOUT_GL("no headless GL");
    }
    const RefPtr<host::SdlGLView> view(
        host::SdlGLView::create("test", FRAME_WIDTH, FRAME_HEIGHT, false, host::SdlGLView::Showing::glWindow));
    if (!view) {
        CAKESHOP_WITHOUT_GL("no SDL window with GL ES 2.0");
    }
    view->setDesignResolutionSize(45, 80, ResolutionPolicy::SHOW_ALL);
    auto& director = Director::getInstance();
    director.setOpenGLView(view.get());
    director.setRenderer(std::make_unique<render::Renderer>());
    runTestScene();
    director.mainLoop(1.0f / 60.0f);
    director.mainLoop(1.0f / 60.0f);
    const render::Image windowFrame = view->readPixels();

    ASSERT_EQ(windowFrame.getWidth(), headless.getWidth());
    ASSERT_EQ(windowFrame.getHeight(), headless.getHeight());
    EXPECT_EQ(windowFrame.getData(), headless.getData());

    // The window itself shows the canvas at its own size: its bottom rows are red like the frame's.
    EXPECT_TRUE(colorNear(windowPixel(*view, 0.5f, 0.125f), RED));

    // A window wider than the frame's aspect draws the canvas in its middle, the sides left clear.
    SDL_SetWindowSize(view->getWindow(), FRAME_WIDTH * 3, FRAME_HEIGHT);
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(view->getWindow(), &width, &height);
    const Rect canvas = view->getRenderViewport();
    EXPECT_NEAR(canvas.size.height, float(height), 0.5f);
    EXPECT_NEAR(canvas.size.width, float(height) * FRAME_WIDTH / FRAME_HEIGHT, 0.5f);
    EXPECT_NEAR(canvas.getMidX(), float(width) / 2, 0.5f);
    director.mainLoop(1.0f / 60.0f);
    EXPECT_EQ(view->readPixels().getData(), headless.getData()) << "screenshots keep the frame size";

    director.reset();
    director.setRenderer(std::unique_ptr<render::Renderer>());
    director.setOpenGLView(nullptr);
}

TEST_F(SdlGLViewTest, ACopiedWindowShowsTheHeadlessFrameAsFramesChangeAndAfterAResize)
{
    const render::Image before = renderHeadless();
    const render::Image after = renderHeadless({25, 20});
    if (before.isEmpty()) {
        CAKESHOP_WITHOUT_GL("no headless GL");
    }
    const RefPtr<host::SdlGLView> view(
        host::SdlGLView::create("test", FRAME_WIDTH, FRAME_HEIGHT, false, host::SdlGLView::Showing::copied));
    ASSERT_TRUE(view) << "a window without GL and an off-screen frame";
    view->setDesignResolutionSize(45, 80, ResolutionPolicy::SHOW_ALL);
    auto& director = Director::getInstance();
    director.setOpenGLView(view.get());
    director.setRenderer(std::make_unique<render::Renderer>());
    LayerColor* square = runTestScene();
    director.mainLoop(1.0f / 60.0f);
    director.mainLoop(1.0f / 60.0f);
    EXPECT_EQ(surfacePixels(view->getWindow()).getData(), opaque(before).getData());
    EXPECT_DOUBLE_EQ(director.getRenderer()->getFrameStats().redrawnShare, 0.0) << "nothing changed";

    // The square moves: only what changed is redrawn and copied, and the window shows the new frame.
    square->setPosition(25, 20);
    director.mainLoop(1.0f / 60.0f);
    const double share = director.getRenderer()->getFrameStats().redrawnShare;
    EXPECT_GT(share, 0.0);
    EXPECT_LT(share, 0.2);
    EXPECT_EQ(surfacePixels(view->getWindow()).getData(), opaque(after).getData());
    EXPECT_EQ(view->readPixels().getData(), after.getData()) << "screenshots as in a GL window";

    // A wider window: the canvas in its middle, the sides black, drawn and copied whole.
    SDL_SetWindowSize(view->getWindow(), FRAME_WIDTH * 3, FRAME_HEIGHT);
    director.mainLoop(1.0f / 60.0f);
    const render::Image wide = surfacePixels(view->getWindow());
    ASSERT_EQ(wide.getWidth(), FRAME_WIDTH * 3);
    const auto pixel = [&](int x, int y) {
        const auto p = wide.getPixel(x, y);
        return Color4B{p[0], p[1], p[2], p[3]};
    };
    EXPECT_TRUE(colorNear(pixel(FRAME_WIDTH * 3 / 2, FRAME_HEIGHT - 10), RED));
    EXPECT_TRUE(colorNear(pixel(5, FRAME_HEIGHT / 2), BLACK));
    EXPECT_TRUE(colorNear(pixel(FRAME_WIDTH * 3 - 5, FRAME_HEIGHT / 2), BLACK));

    director.reset();
    director.setRenderer(std::unique_ptr<render::Renderer>());
    director.setOpenGLView(nullptr);
}

TEST_F(SdlGLViewTest, WindowKeepsTheFrameAspectAndMapsPointsToDesignUnits)
{
    const RefPtr<host::SdlGLView> view(host::SdlGLView::create("test", 1080, 1920, false));
    if (!view) {
        CAKESHOP_WITHOUT_GL("no SDL window with GL ES 2.0");
    }
    view->setDesignResolutionSize(640, 1138, ResolutionPolicy::SHOW_ALL);
    int width = 0, height = 0;
    SDL_GetWindowSize(view->getWindow(), &width, &height);
    EXPECT_NEAR(double(width) / double(height), 1080.0 / 1920.0, 0.01);
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) == 0) {
        EXPECT_LE(height, display.h);
    }
    const Vec2 centre = view->windowToDesign({float(width) / 2, float(height) / 2});
    EXPECT_NEAR(centre.x, 320.0f, 1.0f);
    EXPECT_NEAR(centre.y, 569.0f, 1.0f);
    const Vec2 topLeft = view->windowToDesign({0, 0});
    EXPECT_NEAR(topLeft.x, 0.0f, 1.0f);
    EXPECT_NEAR(topLeft.y, 1138.0f, 1.5f) << "window y grows down, design y up";
}

} // namespace
