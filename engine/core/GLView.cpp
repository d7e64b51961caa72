/*
 * Maps the design canvas onto the frame. Both setters end in updateViewport, which derives the
 * scales and the centred viewport that the other methods read.
 */
#include "engine/core/GLView.h"

#include <algorithm>

namespace engine {

void GLView::setFrameSize(const Size& pixels)
{
    frameSize_ = pixels;
    updateViewport();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    designSize_ = {width, height};
    policy_ = policy;
    updateViewport();
}

void GLView::updateViewport()
{
    // With either size empty the previous scales and viewport stay, which avoids a division by
    // zero.
    if (designSize_.isEmpty() || frameSize_.isEmpty()) {
        return;
    }
    scaleX_ = frameSize_.width / designSize_.width;
    scaleY_ = frameSize_.height / designSize_.height;
    if (policy_ == ResolutionPolicy::SHOW_ALL) {
        scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
    } else if (policy_ == ResolutionPolicy::NO_BORDER) {
        scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
    }
    const float width = designSize_.width * scaleX_;
    const float height = designSize_.height * scaleY_;
    // Design 640 x 960 in a 1080 x 1920 frame: SHOW_ALL scales by 1.6875 and leaves 150 pixels
    // below and above; NO_BORDER scales by 2, so x starts at -100.
    viewport_ = {(frameSize_.width - width) * 0.5f, (frameSize_.height - height) * 0.5f, width, height};
}

Size GLView::getVisibleSize() const
{
    if (policy_ != ResolutionPolicy::NO_BORDER) {
        return designSize_;
    }
    return {frameSize_.width / scaleX_, frameSize_.height / scaleY_};
}

Vec2 GLView::getVisibleOrigin() const
{
    if (policy_ != ResolutionPolicy::NO_BORDER) {
        return {};
    }
    const Size visible = getVisibleSize();
    // In that NO_BORDER case 540 of 640 units are visible, starting at x = 50.
    return {(designSize_.width - visible.width) * 0.5f, (designSize_.height - visible.height) * 0.5f};
}

Vec2 GLView::frameToDesign(Vec2 framePixel) const
{
    // Points in the borders are not clamped and land outside the canvas.
    const float yFromBottom = frameSize_.height - framePixel.y;
    return {(framePixel.x - viewport_.origin.x) / scaleX_, (yFromBottom - viewport_.origin.y) / scaleY_};
}

} // namespace engine
