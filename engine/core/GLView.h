#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

#include <string>

namespace engine {

enum class ResolutionPolicy {
    SHOW_ALL, // the whole design canvas is visible, aspect kept, borders where the aspects differ
    EXACT_FIT,
    NO_BORDER,
};

// The drawing surface the host gives the director: its size in pixels and how the design
// canvas maps onto it. Hosts subclass it (headless frame buffer, SDL window).
class GLView : public Ref {
public:
    // Frame size in device pixels.
    void setFrameSize(const Size& pixels);
    const Size& getFrameSize() const { return frameSize_; }
    // Design units; recomputes the scale and the viewport.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // The part of the design canvas that is visible, in design units.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Pixels per design unit.
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Where the design canvas lands in the frame, pixels, origin bottom left.
    Rect getViewportRect() const { return viewport_; }
    // Where the design canvas lands in the surface being drawn now, pixels, origin bottom left:
    // the frame's viewport unless the view draws at another size (a window at its own size).
    virtual Rect getRenderViewport() const { return viewport_; }
    // Pixels of the surface being drawn now: the frame unless the view draws at another size.
    virtual Size getRenderSurfaceSize() const { return frameSize_; }
    // A frame pixel (origin top left, as windows report it) to design units (origin bottom left).
    Vec2 frameToDesign(Vec2 framePixel) const;

    void setTitle(const std::string& title) { title_ = title; }
    const std::string& getTitle() const { return title_; }

    // True when the surface being drawn now still holds the last frame drawn into it (a window
    // buffer preserved across swaps, an off-screen frame): then only what changed is redrawn.
    virtual bool keepsLastFrame() const { return false; }

    // Makes the view's GL context current (no-op when there is none).
    virtual void makeCurrent() {}
    virtual void swapBuffers() {}
    virtual bool isOpenGLReady() const { return false; }

protected:
    GLView() = default;

private:
    void updateViewport();

    Size frameSize_{640, 960};
    Size designSize_{640, 960};
    ResolutionPolicy policy_ = ResolutionPolicy::SHOW_ALL;
    float scaleX_ = 1.0f, scaleY_ = 1.0f;
    Rect viewport_{0, 0, 640, 960};
    std::string title_;
};

} // namespace engine
