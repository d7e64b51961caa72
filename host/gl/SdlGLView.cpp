/*
 * Runs the game's desktop window in one of two ways: frames copied from an off-screen GL context
 * by a presenter, or a GL window that swaps its buffers. Which one is in use is settled once in
 * init, and later calls branch on whether presenter_ is set. The device frame keeps its own size,
 * and one letterbox calculation maps it both to the drawable for rendering and back from window
 * points for input. Screenshots reuse the normal scene drawing: while drawingScreenshot_ is set,
 * the target, viewport, surface size and redraw policy switch to a separate frame of device size.
 */
#include "host/gl/SdlGLView.h"

#include "engine/core/Director.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/detail/GLContext.h"
#include "host/gl/MemoryPresenter.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace host {

namespace {

// The share of the display the window may take when it starts.
constexpr float DISPLAY_FRACTION = 0.9f;

// The frame scaled into an area with the aspect kept, centred: origin and scale.
struct Letterbox {
    float x = 0, y = 0, scale = 1;
};

// The smaller ratio wins, so the frame fits both ways and the spare room is split evenly. A
// 1000x500 frame in an 800x800 area gets scale 0.8 and covers 800x400, at x 0 and y 200.
Letterbox fit(float frameWidth, float frameHeight, float areaWidth, float areaHeight)
{
    const float scale = std::min(areaWidth / frameWidth, areaHeight / frameHeight);
    return {(areaWidth - frameWidth * scale) * 0.5f, (areaHeight - frameHeight * scale) * 0.5f, scale};
}

// A window of that shape, as large as fits the display's usable share (never larger than asked).
SDL_Point fitDisplay(int width, int height)
{
    SDL_Rect usable{0, 0, width, height};
    // Without display bounds the asked size stands in for them, which makes the window 0.9 of what
    // was asked.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        usable = {0, 0, width, height};
    }
    // For 1000x2000 on a usable 1920x1000 the candidates are 1, 1.728 and 0.45, so the window
    // becomes 450x900. One scale for both sides keeps the shape, up to rounding.
    const float scale = std::min(
        {1.0f, DISPLAY_FRACTION * float(usable.w) / float(width), DISPLAY_FRACTION * float(usable.h) / float(height)});
    return {std::max(1, int(std::lround(float(width) * scale))), std::max(1, int(std::lround(float(height) * scale)))};
}

// Asks the current EGL window surface to keep its pixels across swaps; false under GLX or where
// the driver refuses.
bool keepPixelsAcrossSwaps()
{
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) {
        return false;
    }
    // The value is read back after setting it, and preservation counts only when the surface
    // reports it: drawing just the changes over a buffer with undefined contents would show
    // garbage.
    EGLint behaviour = 0;
    return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE &&
           eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
           behaviour == EGL_BUFFER_PRESERVED;
}

} // namespace

struct SdlGLView::SdlState {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Set once SDL video has started, so the destructor knows it owes the matching quit even when
    // init failed later.
    bool videoStarted = false;
};

SdlGLView::SdlGLView() : sdl_(std::make_unique<SdlState>())
{
}

SdlGLView* SdlGLView::create(const std::string& title, int frameWidth, int frameHeight, bool fullscreen,
                             Showing showing)
{
    auto* view = new SdlGLView();
    if (!view->init(title, frameWidth, frameHeight, fullscreen, showing)) {
        // The destructor copes with a half-finished init: it releases only what the state fields
        // say was made.
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool SdlGLView::init(const std::string& title, int frameWidth, int frameHeight, bool fullscreen, Showing showing)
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
    // SDL reads these attributes when it creates the GL window and context, so they have to be set
    // before either exists.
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
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    // A copied window that cannot be made is not fatal: even when copying was asked for, control
    // falls through to a GL window, and init fails only if that fails too.
    const bool copied = showing != Showing::glWindow &&
                        openCopiedWindow(title, windowWidth, windowHeight, flags, showing == Showing::copied);
    if (!copied) {
        if (!openWindow(title, windowWidth, windowHeight, flags | SDL_WINDOW_OPENGL)) {
            return false;
        }
        // Both the swap interval and the preserve request act on the current context and surface,
        // which openWindow has just made current.
        SDL_GL_SetSwapInterval(1);
        keepsPixels_ = keepPixelsAcrossSwaps();
        // Announced here for the GL window only; on the copied path the shared headless context
        // sends its own notices when it opens and closes.
        engine::render::notifyGLContextCreated();
    }
    setTitle(title);
    setFrameSize({float(frameWidth), float(frameHeight)});
    setDesignResolutionSize(float(frameWidth), float(frameHeight), engine::ResolutionPolicy::SHOW_ALL);
    return true;
}

bool SdlGLView::openCopiedWindow(const std::string& title, int width, int height, unsigned flags, bool always)
{
    // Hidden until it is sure to stay: where GL has a GPU, a GL window replaces it.
    sdl_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    (flags & ~Uint32(SDL_WINDOW_SHOWN)) | SDL_WINDOW_HIDDEN);
    if (!sdl_->window) {
        return false;
    }
    // The presenter takes its frame size from the window, so the window has to exist first, hidden
    // or not.
    presenter_ = MemoryPresenter::open(sdl_->window);
    if (presenter_ && (always || presenter_->drawsInMemory())) {
        SDL_ShowWindow(sdl_->window);
        return true;
    }
    // The presenter keeps a plain pointer to the window, so it goes first. Clearing the window
    // field leaves the state as openWindow expects to find it.
    presenter_.reset();
    SDL_DestroyWindow(sdl_->window);
    sdl_->window = nullptr;
    return false;
}

bool SdlGLView::openWindow(const std::string& title, int width, int height, unsigned flags)
{
    sdl_->window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!sdl_->window) {
        engine::platform::warn("gl", std::string("cannot open a window: ") + SDL_GetError());
        return false;
    }
    sdl_->context = SDL_GL_CreateContext(sdl_->window);
    if (!sdl_->context || SDL_GL_MakeCurrent(sdl_->window, sdl_->context) != 0) {
        engine::platform::warn("gl", std::string("no GL ES 2.0 context for the window: ") + SDL_GetError());
        // The context field is cleared as well as deleted, because the destructor takes a non-null
        // context as one to delete and to announce as destroyed.
        if (sdl_->context) {
            SDL_GL_DeleteContext(sdl_->context);
            sdl_->context = nullptr;
        }
        SDL_DestroyWindow(sdl_->window);
        sdl_->window = nullptr;
        return false;
    }
    return true;
}

SdlGLView::~SdlGLView()
{
    if (presenter_) {
        // The screenshot texture and frame buffer belong to this context, so it must be current
        // while they are deleted, and they must go before the presenter or context does.
        presenter_->makeCurrent();
        screenshotFrame_ = FrameTarget();
        presenter_.reset();
    } else if (sdl_->context) {
        SDL_GL_MakeCurrent(sdl_->window, sdl_->context);
        screenshotFrame_ = FrameTarget();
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
    if (presenter_) {
        presenter_->makeCurrent();
    } else if (sdl_->context) {
        SDL_GL_MakeCurrent(sdl_->window, sdl_->context);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        return;
    }
    // While a screenshot is being drawn, this call ends on the screenshot frame instead of the
    // window's target, so making the view current again in mid-draw does not redirect the drawing.
    if (drawingScreenshot_) {
        screenshotFrame_.bind();
    }
}

void SdlGLView::swapBuffers()
{
    if (presenter_) {
        const engine::render::Renderer* renderer = engine::Director::getInstance().getRenderer();
        // Without a renderer the list is empty, and the presenter then copies nothing unless the
        // window's surface is new.
        presenter_->present(renderer ? renderer->getFrameStats().redrawn : std::vector<engine::Rect>{});
    } else if (sdl_->context) {
        SDL_GL_SwapWindow(sdl_->window);
    }
}

void SdlGLView::repaint()
{
    if (presenter_) {
        presenter_->repaint();
    }
}

bool SdlGLView::isOpenGLReady() const
{
    return presenter_ || sdl_->context != nullptr;
}

bool SdlGLView::keepsLastFrame() const
{
    // A screenshot's frame is drawn whole, and the window's kept frame stays as it was.
    return (presenter_ || keepsPixels_) && !drawingScreenshot_;
}

SDL_Point SdlGLView::drawableSize() const
{
    // The presenter's frame is sized in window units; a GL drawable can have more pixels than that
    // on a high-density display, so SDL is asked for it.
    if (presenter_) {
        const engine::Size size = presenter_->getSize();
        return {int(size.width), int(size.height)};
    }
    SDL_Point size{0, 0};
    SDL_GL_GetDrawableSize(sdl_->window, &size.x, &size.y);
    return size;
}

engine::Rect SdlGLView::getRenderViewport() const
{
    // The screenshot frame has exactly the device frame's size, so no letterbox applies.
    if (drawingScreenshot_) {
        return getViewportRect();
    }
    // The device frame fitted into the window's drawable, and the canvas where it lies in that frame.
    const SDL_Point drawable = drawableSize();
    const engine::Size frame = getFrameSize();
    const Letterbox box = fit(frame.width, frame.height, float(drawable.x), float(drawable.y));
    const engine::Rect canvas = getViewportRect();
    // With a 1000x500 frame in an 800x800 drawable (scale 0.8, y offset 200), a canvas at 100,0 of
    // 800x500 becomes 80,200 of 640x400.
    return {box.x + canvas.origin.x * box.scale, box.y + canvas.origin.y * box.scale, canvas.size.width * box.scale,
            canvas.size.height * box.scale};
}

engine::Size SdlGLView::getRenderSurfaceSize() const
{
    if (drawingScreenshot_) {
        return getFrameSize();
    }
    const SDL_Point drawable = drawableSize();
    return {float(drawable.x), float(drawable.y)};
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
    const engine::Size frame = getFrameSize();
    // Fitted to the window size, not the drawable, because the points come in window coordinates.
    // With a 1000x500 frame in an 800x800 window, 400,400 gives 500,250, the frame's centre. A
    // point in the bars falls outside the frame: 0,0 gives y -250.
    const Letterbox box = fit(frame.width, frame.height, float(windowWidth), float(windowHeight));
    return {(windowPoint.x - box.x) / box.scale, (windowPoint.y - box.y) / box.scale};
}

engine::Vec2 SdlGLView::windowToDesign(engine::Vec2 windowPoint) const
{
    return frameToDesign(windowToFrame(windowPoint));
}

engine::render::Image SdlGLView::readPixels()
{
    if (!isOpenGLReady()) {
        return {};
    }
    makeCurrent();
    const engine::Size frame = getFrameSize();
    // The frame is made on the first call and kept for later ones; creating it needs the context
    // made current just above.
    if (screenshotFrame_.getFramebuffer() == 0 && !screenshotFrame_.create(int(frame.width), int(frame.height))) {
        return {};
    }
    // The flag must cover the whole draw: it redirects makeCurrent, gives the frame's own viewport
    // and size, and makes keepsLastFrame false so that the scene is drawn in full.
    drawingScreenshot_ = true;
    engine::Director::getInstance().drawScene();
    drawingScreenshot_ = false;
    engine::render::Image image = screenshotFrame_.readPixels();
    // With the flag cleared, this binds the window's own target again, so later drawing does not
    // land in the screenshot.
    makeCurrent();
    return image;
}

bool SdlGLView::saveScreenshot(const std::string& path)
{
    const engine::render::Image image = readPixels();
    if (image.isEmpty()) {
        engine::platform::log("gl", "no frame to save to " + path);
        return false;
    }
    return image.saveToFile(path, engine::render::Image::formatForPath(path));
}

} // namespace host
