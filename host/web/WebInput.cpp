#include "host/web/WebInput.h"

#include "host/runner/Runner.h"
#include "host/web/WebGLView.h"

#include <emscripten/html5.h>

namespace host {

namespace {

constexpr const char* CANVAS = "#canvas";

EM_BOOL touchCallback(int type, const EmscriptenTouchEvent* event, void* input)
{
    return static_cast<WebInput*>(input)->onTouch(type, *event);
}

EM_BOOL mouseCallback(int type, const EmscriptenMouseEvent* event, void* input)
{
    return static_cast<WebInput*>(input)->onMouse(type, *event);
}

EM_BOOL visibilityCallback(int, const EmscriptenVisibilityChangeEvent* event, void* input)
{
    static_cast<WebInput*>(input)->onVisibility(event->hidden);
    return EM_FALSE;
}

// Registers the callbacks for input, or unregisters them when input is null.
void listen(WebInput* input)
{
    const auto touch = input ? touchCallback : nullptr;
    const auto mouse = input ? mouseCallback : nullptr;
    emscripten_set_touchstart_callback(CANVAS, input, EM_TRUE, touch);
    emscripten_set_touchmove_callback(CANVAS, input, EM_TRUE, touch);
    emscripten_set_touchend_callback(CANVAS, input, EM_TRUE, touch);
    emscripten_set_touchcancel_callback(CANVAS, input, EM_TRUE, touch);
    emscripten_set_mousedown_callback(CANVAS, input, EM_TRUE, mouse);
    // Moves and releases outside the canvas still belong to a press that began on it.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, input, EM_TRUE, mouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, input, EM_TRUE, mouse);
    emscripten_set_visibilitychange_callback(input, EM_TRUE, input ? visibilityCallback : nullptr);
}

} // namespace

WebInput::WebInput(Runner& runner, const WebGLView& view, std::function<void(bool)> onVisibility)
    : runner_(runner), view_(view), onVisibility_(std::move(onVisibility))
{
    fingers_.fill(-1);
    listen(this);
}

WebInput::~WebInput()
{
    listen(nullptr);
}

engine::Vec2 WebInput::toDesign(long cssX, long cssY) const
{
    return view_.pageToDesign({float(cssX), float(cssY)});
}

int WebInput::fingerOf(int identifier) const
{
    for (int finger = 0; finger < MAX_FINGERS; ++finger) {
        if (fingers_[finger] == identifier) {
            return finger;
        }
    }
    return -1;
}

int WebInput::freeFinger() const
{
    return fingerOf(-1);
}

bool WebInput::onTouch(int type, const EmscriptenTouchEvent& event)
{
    const Runner::PageCallback callback(runner_);
    for (int i = 0; i < event.numTouches; ++i) {
        const EmscriptenTouchPoint& point = event.touches[i];
        if (!point.isChanged) {
            continue;
        }
        const engine::Vec2 at = toDesign(point.targetX, point.targetY);
        int finger = fingerOf(int(point.identifier));
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            if (finger >= 0 || (finger = freeFinger()) < 0) {
                continue; // a touch seen already, or more fingers than the game follows
            }
            if (finger == 0 && mouseDown_) {
                runner_.touch(TouchPhase::Up, at, 0);
                mouseDown_ = false;
            }
            fingers_[finger] = point.identifier;
            runner_.touch(TouchPhase::Down, at, finger);
        } else if (finger < 0) {
            continue;
        } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            runner_.touch(TouchPhase::Move, at, finger);
        } else {
            fingers_[finger] = -1;
            runner_.touch(TouchPhase::Up, at, finger);
        }
    }
    return true;
}

bool WebInput::onMouse(int type, const EmscriptenMouseEvent& event)
{
    const Runner::PageCallback callback(runner_);
    if (event.button != 0 || fingers_[0] != -1) {
        return false;
    }
    const engine::Vec2 at = toDesign(event.targetX, event.targetY);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && !mouseDown_) {
        mouseDown_ = true;
        runner_.touch(TouchPhase::Down, at, 0);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE && mouseDown_) {
        runner_.touch(TouchPhase::Move, at, 0);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && mouseDown_) {
        mouseDown_ = false;
        runner_.touch(TouchPhase::Up, at, 0);
    } else {
        return false;
    }
    return true;
}

void WebInput::onVisibility(bool hidden)
{
    const Runner::PageCallback callback(runner_);
    if (hidden) {
        fingers_.fill(-1);
        mouseDown_ = false;
        runner_.background();
    } else {
        runner_.foreground();
    }
    if (onVisibility_) {
        onVisibility_(!hidden);
    }
}

} // namespace host
