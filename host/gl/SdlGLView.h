#pragma once

#include "engine/base/Vec2.h"
#include "engine/core/GLView.h"
#include "engine/render/Image.h"
#include "host/gl/FrameTarget.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace host {

// A desktop window with a GL ES 2.0 context. The game draws the design canvas straight into the
// window at the window's own pixel size, letterboxed as the device frame would be, and
// swapBuffers presents it with vsync. Where the window buffer can keep its pixels across swaps
// (EGL), each frame redraws only what changed. A screenshot draws the scene once more into a frame of the
// device frame size, so it matches what headless renders. Window events are read by the host
// runner, not here.
class SdlGLView : public engine::GLView {
public:
    // frameWidth x frameHeight: the device frame in pixels; the window is scaled to fit the
    // display. nullptr (logged) when SDL or GL ES 2.0 is not available.
    static SdlGLView* create(const std::string& title, int frameWidth, int frameHeight, bool fullscreen);
    ~SdlGLView() override;

    void makeCurrent() override;
    void swapBuffers() override;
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
    bool init(const std::string& title, int frameWidth, int frameHeight, bool fullscreen);
    // The window and its current context; nothing (logged) when either cannot be made.
    bool openWindow(const std::string& title, int width, int height, unsigned flags);

    std::unique_ptr<SdlState> sdl_;
    // Made for the first screenshot; bound while one is drawn.
    FrameTarget screenshotFrame_;
    bool drawingScreenshot_ = false;
    // The window buffer keeps its pixels across swaps, so frames redraw only what changed.
    bool keepsPixels_ = false;
};

} // namespace host
