#pragma once

#include "engine/base/Vec2.h"

#include <array>
#include <functional>

struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;

namespace host {

class Runner;
class WebGLView;

// The canvas's touches and mouse as the game's touches: each finger on the glass keeps one
// finger number while it is down (the first finger down is 0, as the desktop's mouse); the
// mouse is finger 0 when no finger touches. The page's visibility is the app's background and
// foreground. Registered on construction, unregistered on destruction.
class WebInput {
public:
    // Both must outlive the input; onVisibility(true) when the page shows again.
    WebInput(Runner& runner, const WebGLView& view, std::function<void(bool shown)> onVisibility);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // A touch event of the page; true: handled (the browser then sends no mouse events for it).
    bool onTouch(int type, const EmscriptenTouchEvent& event);
    bool onMouse(int type, const EmscriptenMouseEvent& event);
    void onVisibility(bool hidden);

private:
    static constexpr int MAX_FINGERS = 10;
    int fingerOf(int identifier) const;
    int freeFinger() const;
    engine::Vec2 toDesign(long cssX, long cssY) const;

    Runner& runner_;
    const WebGLView& view_;
    std::function<void(bool)> onVisibility_;
    // The browser's identifier of the touch holding each finger number; -1: free.
    std::array<long, MAX_FINGERS> fingers_;
    bool mouseDown_ = false;
};

} // namespace host
