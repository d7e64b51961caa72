#pragma once

#include "engine/base/Size.h"
#include "engine/render/Image.h"
#include "engine/render/detail/GLHandle.h"

#include <string>

namespace host {

// A frame of the device frame size: an RGBA8 colour texture behind a frame buffer. Headless
// runs draw into it; a window draws its screenshots into one, so both save the same pictures.
// Needs a current GL context.
class FrameTarget {
public:
    FrameTarget() = default;
    // Pixels; false (logged) when the frame buffer cannot be made.
    bool create(int width, int height);
    void bind() const;
    unsigned getFramebuffer() const { return framebuffer_.get(); }
    unsigned getColorTexture() const { return texture_.get(); }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    // The last frame, top row first, premultiplied as drawn.
    engine::render::Image readPixels() const;
    // PNG, or JPEG by extension; false, logged, when it cannot be written.
    bool saveScreenshot(const std::string& path) const;

private:
    struct TextureDeleter {
        void operator()(unsigned name) const;
    };
    struct FramebufferDeleter {
        void operator()(unsigned name) const;
    };
    engine::render::GLHandle<TextureDeleter> texture_;
    engine::render::GLHandle<FramebufferDeleter> framebuffer_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace host
