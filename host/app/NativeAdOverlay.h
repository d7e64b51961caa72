#pragma once

#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"

namespace engine {
class DrawNode;
class Label;
class Node;
} // namespace engine

namespace host {

// The desktop stand-in for a phone's native ad: a labelled frame ("Ad") drawn over the scene at
// the rectangle the game asked for, until the game hides it.
class NativeAdOverlay {
public:
    static constexpr int Z_ORDER = 1 << 20;
    static constexpr const char* NODE_NAME = "HostNativeAd";

    NativeAdOverlay();
    ~NativeAdOverlay();
    NativeAdOverlay(const NativeAdOverlay&) = delete;
    NativeAdOverlay& operator=(const NativeAdOverlay&) = delete;

    // Device pixels with the origin at the bottom left: the game sends its design rectangles
    // (origin bottom left) scaled to pixels. -1 in a field leaves it to the host (from the left or
    // bottom edge, across the whole screen).
    void showAtPixels(int x, int y, int width, int height);
    // The upper part of the screen, which the second loading window leaves free for its ad.
    void showForLoading();
    void hide();
    bool isShown() const { return shown_; }
    // Design units, origin bottom left.
    engine::Rect getDesignRect() const { return rect_; }

    // Keeps the frame on top of the running scene; call after every frame (a new or pushed scene
    // takes the frame along).
    void followRunningScene();

    // frame: device pixels; window: design units.
    static engine::Rect pixelsToDesign(int x, int y, int width, int height, engine::Size frame, engine::Size window);

private:
    void showAtDesign(const engine::Rect& rect);
    void build();
    void redraw();

    engine::RefPtr<engine::Node> root_;
    engine::DrawNode* shape_ = nullptr; // children of root_
    engine::Label* label_ = nullptr;
    engine::Rect rect_;
    bool shown_ = false;
};

} // namespace host
