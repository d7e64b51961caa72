/*
 * Installs an offscreen GL view and a renderer in the shared Director, pumps frames through its
 * main loop and reads the pixels back for tests to inspect. Construction resets the Director
 * first, and destruction undoes the setup in an order that keeps the context alive until the GL
 * objects are gone. Pixel reads go through one cached image, which the next renderFrames call
 * discards.
 */
#include "tests/support/HeadlessGL.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "host/gl/HeadlessGLView.h"

#include <memory>

namespace test_support {

namespace {

void emptyCaches()
{
    engine::render::AnimationCache::getInstance().removeAllAnimations();
    engine::render::SpriteFrameCache::getInstance().removeSpriteFrames();
    engine::render::TextureCache::getInstance().removeAllTextures();
    engine::render::ProgramCache::getInstance().removeAllPrograms();
}

} // namespace

HeadlessGL::HeadlessGL(engine::Size frame, engine::Size design, engine::ResolutionPolicy policy)
{
    auto& director = engine::Director::getInstance();
    director.reset();
    view_ = host::HeadlessGLView::create(int(frame.width), int(frame.height));
    // Without a view no renderer is installed either, so isReady() must be checked before frames
    // are run.
    if (!view_) {
        return;
    }
    // This reference keeps the view alive through the pool drain in the destructor, which gives it
    // back last.
    view_->retain();
    view_->setDesignResolutionSize(design.width, design.height, policy);
    director.setOpenGLView(view_);
    director.setRenderer(std::make_unique<engine::render::Renderer>());
}

HeadlessGL::~HeadlessGL()
{
    auto& director = engine::Director::getInstance();
    director.reset();
    engine::AutoreleasePool::instance().drain();
    // Deleting GL objects acts on the current context, so this one is made current before the
    // caches and the renderer go.
    if (view_) {
        view_->makeCurrent();
    }
    emptyCaches();
    director.setRenderer(std::unique_ptr<engine::render::Renderer>());
    director.setOpenGLView(nullptr);
    if (view_) {
        view_->release();
    }
}

bool HeadlessGL::isReady() const
{
    return view_ && view_->isOpenGLReady();
}

void HeadlessGL::renderFrames(int count, float dt)
{
    frame_.reset();
    for (int i = 0; i < count; ++i) {
        engine::Director::getInstance().mainLoop(dt);
    }
}

const engine::render::Image& HeadlessGL::frameImage()
{
    // Pixels are read once per batch of frames; without a view the image is empty.
    if (!frame_) {
        frame_ = view_ ? view_->readPixels() : engine::render::Image();
    }
    return *frame_;
}

engine::Color4B HeadlessGL::pixelAtFromTop(int x, int y)
{
    const auto p = frameImage().getPixel(x, y);
    return {p[0], p[1], p[2], p[3]};
}

engine::Color4B HeadlessGL::pixelAt(int x, int y)
{
    // Image rows start at the top, so in a frame 960 high y = 0 reads row 959.
    return pixelAtFromTop(x, frameImage().getHeight() - 1 - y);
}

engine::render::Renderer& HeadlessGL::renderer() const
{
    return *engine::Director::getInstance().getRenderer();
}

} // namespace test_support
