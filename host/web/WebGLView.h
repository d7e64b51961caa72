#pragma once

#include "engine/base/Vec2.h"
#include "engine/core/GLView.h"

#include <string>

namespace host {

// The page's canvas as the game's drawing surface: one WebGL 1 context, the canvas drawn at the
// size it has on the page times the device pixel ratio, the portrait game letterboxed in it by
// the design resolution's show-all policy. The browser presents each frame itself.
class WebGLView : public engine::GLView {
public:
    // selector: the canvas ("#canvas"); nullptr (logged) when the browser gives no WebGL.
    static WebGLView* create(const std::string& selector);
    ~WebGLView() override;

    void makeCurrent() override;
    bool isOpenGLReady() const override { return context_ != 0; }

    // Sizes the canvas's pixels to its page size at the device pixel ratio; true when they changed.
    bool fitToPage();
    // A point of the canvas in CSS pixels (origin top left) to design units (origin bottom left).
    engine::Vec2 pageToDesign(engine::Vec2 cssPoint) const;
    // Design units to CSS pixels of the canvas, the inverse of pageToDesign.
    engine::Vec2 designToPage(engine::Vec2 design) const;

private:
    WebGLView() = default;
    bool init(const std::string& selector);

    std::string selector_;
    int context_ = 0; // EMSCRIPTEN_WEBGL_CONTEXT_HANDLE
    double pixelRatio_ = 1.0;
};

} // namespace host
