#pragma once

#include "engine/base/Vec2.h"
#include "engine/core/GLView.h"
#include "engine/render/Image.h"
#include "host/gl/FrameTarget.h"

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Point;

namespace host {

class MemoryPresenter;

// A desktop window the game draws into at the window's own pixel size, letterboxed as the device
// frame would be. Where GL draws in memory (a software rasteriser), the frame is drawn off screen
// and only what each frame redrew is copied to the window (MemoryPresenter); elsewhere the window
// has a GL ES 2.0 context and swapBuffers presents it with vsync (redrawing only what changed
// where the window buffer keeps its pixels across swaps, as EGL can). A screenshot draws the
// scene once more into a frame of the device frame size, so it matches what headless renders.
// Window events are read by the host runner, not here.
class SdlGLView : public engine::GLView {
public:
    // How frames reach the window: automatic copies them where GL draws in memory anyway.
    enum class Showing { automatic, glWindow, copied };
    // frameWidth x frameHeight: the device frame in pixels; the window is scaled to fit the
    // display. nullptr (logged) when SDL or GL ES 2.0 is not available.
    static SdlGLView* create(const std::string& title, int frameWidth, int frameHeight, bool fullscreen,
                             Showing showing = Showing::automatic);
    ~SdlGLView() override;

    void makeCurrent() override;
    void swapBuffers() override;
    // Shows the last frame again, whole (the window was uncovered).
    void repaint();
    bool isOpenGLReady() const override;
    bool keepsLastFrame() const override;
    engine::Rect getRenderViewport() const override;
    engine::Size getRenderSurfaceSize() const override;

    SDL_Window* getWindow() const;
    // Gives the window another shape (pixels, scaled to fit the display as at the start); the
    // frame keeps its size and is letterboxed inside.
    void setWindowShape(int width, int height);
    // Fullscreen at the desktop's size, or back to the window.
    void setFullscreen(bool fullscreen);
    bool isFullscreen() const;
    // A point of the window (SDL window coordinates, origin top left) to a frame pixel (origin
    // top left), through the letterboxed frame.
    engine::Vec2 windowToFrame(engine::Vec2 windowPoint) const;
    // A point of the window to design units (origin bottom left).
    engine::Vec2 windowToDesign(engine::Vec2 windowPoint) const;
    // The running scene as it stands, drawn at the device frame size, top row first; empty when
    // it cannot be drawn.
    engine::render::Image readPixels();
    // readPixels as PNG, or JPEG by extension; false (logged) when it cannot be drawn or written.
    bool saveScreenshot(const std::string& path);

private:
    struct SdlState;
    SdlGLView();
    bool init(const std::string& title, int frameWidth, int frameHeight, bool fullscreen, Showing showing);
    // The window and its current context; nothing (logged) when either cannot be made.
    bool openWindow(const std::string& title, int width, int height, unsigned flags);
    // A window without GL and the off-screen frame copied into it; always: even where GL does
    // not draw in memory. Nothing when either cannot be made.
    bool openCopiedWindow(const std::string& title, int width, int height, unsigned flags, bool always);
    SDL_Point drawableSize() const;

    std::unique_ptr<SdlState> sdl_;
    std::unique_ptr<MemoryPresenter> presenter_; // when frames are copied to the window
    // Made for the first screenshot; bound while one is drawn.
    FrameTarget screenshotFrame_;
    bool drawingScreenshot_ = false;
    // The window buffer keeps its pixels across swaps, so frames redraw only what changed.
    bool keepsPixels_ = false;
};

} // namespace host
