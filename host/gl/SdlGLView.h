#pragma once

#include "engine/base/Vec2.h"
#include "engine/core/GLView.h"
#include "engine/render/Image.h"
#include "host/gl/FrameTarget.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace host {

// A desktop window with a GL ES 2.0 context. The game draws into a frame of the device frame
// size (as headless does); swapBuffers scales that frame into the window, aspect kept, and
// presents it with vsync. Window events are read by the host runner, not here.
class SdlGLView : public engine::GLView {
public:
    // frameWidth x frameHeight: the device frame in pixels; the window is scaled to fit the
    // display. nullptr (logged) when SDL or GL ES 2.0 is not available.
    static SdlGLView* create(const std::string& title, int frameWidth, int frameHeight, bool fullscreen);
    ~SdlGLView() override;

    void makeCurrent() override;
    void swapBuffers() override;
    bool isOpenGLReady() const override;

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
    // The last drawn frame, top row first.
    engine::render::Image readPixels();
    bool saveScreenshot(const std::string& path);

private:
    struct SdlState;
    SdlGLView();
    bool init(const std::string& title, int frameWidth, int frameHeight, bool fullscreen);
    void presentFrame();

    std::unique_ptr<SdlState> sdl_;
    FrameTarget frame_;
};

} // namespace host
