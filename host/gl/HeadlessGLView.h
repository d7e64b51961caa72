#pragma once

#include "engine/core/GLView.h"
#include "engine/render/Image.h"
#include "host/gl/FrameTarget.h"

#include <string>

namespace host {

// A GLView without a window: an EGL context on Mesa (surfaceless platform, or a pbuffer where
// that is missing) drawing into an off-screen frame of the frame size. Every headless view of the
// process shares one context, so GL objects made under one view stay valid under the next.
class HeadlessGLView : public engine::GLView {
public:
    // Frame size in pixels; nullptr (logged) when no GL ES 2.0 context can be made.
    static HeadlessGLView* create(int width, int height);
    ~HeadlessGLView() override;

    void makeCurrent() override;
    void swapBuffers() override;
    bool isOpenGLReady() const override;
    // The off-screen frame keeps what was drawn into it.
    bool keepsLastFrame() const override { return true; }

    // The last drawn frame, top row first.
    engine::render::Image readPixels();
    // PNG (or JPEG by extension); false, logged, when it cannot be written.
    bool saveScreenshot(const std::string& path);

private:
    HeadlessGLView();
    bool init(int width, int height);

    // Whether this view holds a share of the process's headless context.
    bool usesContext_ = false;
    FrameTarget frame_;
};

} // namespace host
