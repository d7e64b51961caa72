#include "host/web/WebGLView.h"

#include "engine/platform/platform.h"

#include <cmath>
#include <emscripten/html5.h>

namespace host {

WebGLView* WebGLView::create(const std::string& selector)
{
    auto* view = new WebGLView();
    if (!view->init(selector)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

WebGLView::~WebGLView()
{
    if (context_ != 0) {
        emscripten_webgl_destroy_context(context_);
    }
}

bool WebGLView::init(const std::string& selector)
{
    selector_ = selector;
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = false;
    attributes.depth = false;
    attributes.stencil = true;
    attributes.antialias = false;
    attributes.majorVersion = 1;
    // A frame is drawn whole each time: nothing of the last one is kept for the next.
    attributes.preserveDrawingBuffer = false;
    context_ = emscripten_webgl_create_context(selector_.c_str(), &attributes);
    if (context_ <= 0) {
        context_ = 0;
        engine::platform::warn("gl", "this browser gives no WebGL context");
        return false;
    }
    emscripten_webgl_make_context_current(context_);
    fitToPage();
    return true;
}

void WebGLView::makeCurrent()
{
    emscripten_webgl_make_context_current(context_);
}

bool WebGLView::fitToPage()
{
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(selector_.c_str(), &cssWidth, &cssHeight);
    pixelRatio_ = std::max(1.0, emscripten_get_device_pixel_ratio());
    const int width = std::max(1, int(std::lround(cssWidth * pixelRatio_)));
    const int height = std::max(1, int(std::lround(cssHeight * pixelRatio_)));
    if (float(width) == getFrameSize().width && float(height) == getFrameSize().height) {
        return false;
    }
    emscripten_set_canvas_element_size(selector_.c_str(), width, height);
    setFrameSize(engine::Size{float(width), float(height)});
    return true;
}

engine::Vec2 WebGLView::pageToDesign(engine::Vec2 cssPoint) const
{
    return frameToDesign({float(cssPoint.x * pixelRatio_), float(cssPoint.y * pixelRatio_)});
}

engine::Vec2 WebGLView::designToPage(engine::Vec2 design) const
{
    const engine::Rect viewport = getViewportRect();
    const float x = viewport.origin.x + design.x * getScaleX();
    const float yFromBottom = viewport.origin.y + design.y * getScaleY();
    return {float(x / pixelRatio_), float((getFrameSize().height - yFromBottom) / pixelRatio_)};
}

} // namespace host
