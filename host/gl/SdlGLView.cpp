#include "host/gl/SdlGLView.h"

#include "engine/base/RefPtr.h"
#include "engine/platform/Log.h"
#include "engine/render/detail/GLContext.h"
#include "engine/render/detail/GLHandle.h"
#include "engine/render/Program.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace host {

namespace {

// The share of the display the window may take when it starts.
constexpr float DISPLAY_FRACTION = 0.9f;

struct BufferDeleter {
    void operator()(unsigned name) const { glDeleteBuffers(1, &name); }
};

// The frame scaled into an area with the aspect kept, centred: origin and scale.
struct Letterbox {
    float x = 0, y = 0, scale = 1;
};

Letterbox fit(float frameWidth, float frameHeight, float areaWidth, float areaHeight)
{
    const float scale = std::min(areaWidth / frameWidth, areaHeight / frameHeight);
    return {(areaWidth - frameWidth * scale) * 0.5f, (areaHeight - frameHeight * scale) * 0.5f, scale};
}

// A window of that shape, as large as fits the display's usable share (never larger than asked).
SDL_Point fitDisplay(int width, int height)
{
    SDL_Rect usable{0, 0, width, height};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        usable = {0, 0, width, height};
    }
    const float scale = std::min({1.0f, DISPLAY_FRACTION * float(usable.w) / float(width),
                                  DISPLAY_FRACTION * float(usable.h) / float(height)});
    return {std::max(1, int(std::lround(float(width) * scale))), std::max(1, int(std::lround(float(height) * scale)))};
}

} // namespace

struct SdlGLView::SdlState {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    engine::RefPtr<engine::render::Program> present;
    engine::render::GLHandle<BufferDeleter> quad;
    bool videoStarted = false;
};

SdlGLView::SdlGLView() : sdl_(std::make_unique<SdlState>()) {}

SdlGLView* SdlGLView::create(const std::string& title, int frameWidth, int frameHeight, bool fullscreen)
{
    auto* view = new SdlGLView();
    if (!view->init(title, frameWidth, frameHeight, fullscreen)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool SdlGLView::init(const std::string& title, int frameWidth, int frameHeight, bool fullscreen)
{
    if (frameWidth <= 0 || frameHeight <= 0) {
        engine::platform::warn("gl", "a window needs a positive frame size");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::platform::warn("gl", std::string("SDL video unavailable: ") + SDL_GetError());
        return false;
    }
    sdl_->videoStarted = true;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    // The window keeps the frame's aspect and fits the display.
    const SDL_Point windowSize = fitDisplay(frameWidth, frameHeight);
    const int windowWidth = windowSize.x;
    const int windowHeight = windowSize.y;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    sdl_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth,
                                    windowHeight, flags);
    if (!sdl_->window) {
        engine::platform::warn("gl", std::string("cannot open a window: ") + SDL_GetError());
        return false;
    }
    sdl_->context = SDL_GL_CreateContext(sdl_->window);
    if (!sdl_->context || SDL_GL_MakeCurrent(sdl_->window, sdl_->context) != 0) {
        engine::platform::warn("gl", std::string("no GL ES 2.0 context for the window: ") + SDL_GetError());
        return false;
    }
    SDL_GL_SetSwapInterval(1);
    engine::render::notifyGLContextCreated();

    // The engine's own textured program, with an identity projection and a white vertex colour.
    sdl_->present = engine::render::Program::createWithSource(engine::render::Program::defaultVertexSource(),
                                                              engine::render::Program::defaultFragmentSource(),
                                                              "window present");
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    sdl_->quad = engine::render::GLHandle<BufferDeleter>(buffer);
    if (!sdl_->present || !frame_.create(frameWidth, frameHeight)) {
        return false;
    }
    setTitle(title);
    setFrameSize({float(frameWidth), float(frameHeight)});
    setDesignResolutionSize(float(frameWidth), float(frameHeight), engine::ResolutionPolicy::SHOW_ALL);
    return true;
}

SdlGLView::~SdlGLView()
{
    if (sdl_->context) {
        SDL_GL_MakeCurrent(sdl_->window, sdl_->context);
        frame_ = FrameTarget();
        sdl_->quad.reset();
        sdl_->present = engine::RefPtr<engine::render::Program>();
        engine::render::notifyGLContextDestroyed();
        SDL_GL_DeleteContext(sdl_->context);
    }
    if (sdl_->window) {
        SDL_DestroyWindow(sdl_->window);
    }
    if (sdl_->videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void SdlGLView::makeCurrent()
{
    if (sdl_->context) {
        SDL_GL_MakeCurrent(sdl_->window, sdl_->context);
        frame_.bind();
    }
}

void SdlGLView::swapBuffers()
{
    if (!sdl_->context) {
        return;
    }
    presentFrame();
    SDL_GL_SwapWindow(sdl_->window);
    frame_.bind();
}

void SdlGLView::presentFrame()
{
    int drawableWidth = 0, drawableHeight = 0;
    SDL_GL_GetDrawableSize(sdl_->window, &drawableWidth, &drawableHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glViewport(0, 0, drawableWidth, drawableHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    const Letterbox box =
        fit(float(frame_.getWidth()), float(frame_.getHeight()), float(drawableWidth), float(drawableHeight));
    const float x0 = box.x / float(drawableWidth) * 2.0f - 1.0f;
    const float y0 = box.y / float(drawableHeight) * 2.0f - 1.0f;
    const float x1 = (box.x + float(frame_.getWidth()) * box.scale) / float(drawableWidth) * 2.0f - 1.0f;
    const float y1 = (box.y + float(frame_.getHeight()) * box.scale) / float(drawableHeight) * 2.0f - 1.0f;
    // The frame texture's first row is the frame's bottom row, as GL drew it.
    const float quad[] = {x0, y0, 0, 0, x1, y0, 1, 0, x0, y1, 0, 1, x1, y1, 1, 1};

    constexpr float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    glUseProgram(sdl_->present->getName());
    glUniformMatrix4fv(sdl_->present->getUniformLocation("u_projection"), 1, GL_FALSE, identity);
    glUniform1i(sdl_->present->getUniformLocation("u_texture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, frame_.getColorTexture());
    glBindBuffer(GL_ARRAY_BUFFER, sdl_->quad.get());
    glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STREAM_DRAW);
    glEnableVertexAttribArray(engine::render::Program::ATTRIBUTE_POSITION);
    glDisableVertexAttribArray(engine::render::Program::ATTRIBUTE_COLOR);
    glVertexAttrib4f(engine::render::Program::ATTRIBUTE_COLOR, 1, 1, 1, 1);
    glEnableVertexAttribArray(engine::render::Program::ATTRIBUTE_TEXCOORD);
    glVertexAttribPointer(engine::render::Program::ATTRIBUTE_POSITION, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                          nullptr);
    glVertexAttribPointer(engine::render::Program::ATTRIBUTE_TEXCOORD, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glEnable(GL_BLEND);
}

bool SdlGLView::isOpenGLReady() const
{
    return sdl_->context != nullptr && frame_.getFramebuffer() != 0;
}

SDL_Window* SdlGLView::getWindow() const
{
    return sdl_->window;
}

void SdlGLView::setWindowShape(int width, int height)
{
    const SDL_Point size = fitDisplay(width, height);
    SDL_SetWindowSize(sdl_->window, size.x, size.y);
    SDL_SetWindowPosition(sdl_->window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void SdlGLView::setFullscreen(bool fullscreen)
{
    SDL_SetWindowFullscreen(sdl_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool SdlGLView::isFullscreen() const
{
    return (SDL_GetWindowFlags(sdl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

engine::Vec2 SdlGLView::windowToFrame(engine::Vec2 windowPoint) const
{
    int windowWidth = 1, windowHeight = 1;
    SDL_GetWindowSize(sdl_->window, &windowWidth, &windowHeight);
    const Letterbox box =
        fit(float(frame_.getWidth()), float(frame_.getHeight()), float(windowWidth), float(windowHeight));
    return {(windowPoint.x - box.x) / box.scale, (windowPoint.y - box.y) / box.scale};
}

engine::Vec2 SdlGLView::windowToDesign(engine::Vec2 windowPoint) const
{
    return frameToDesign(windowToFrame(windowPoint));
}

engine::render::Image SdlGLView::readPixels()
{
    makeCurrent();
    return frame_.readPixels();
}

bool SdlGLView::saveScreenshot(const std::string& path)
{
    makeCurrent();
    return frame_.saveScreenshot(path);
}

} // namespace host
