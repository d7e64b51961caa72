/*
 * Keeps an off-screen frame: a texture drawn into through a framebuffer, which can be read back or
 * saved as a picture. create must succeed before the other methods have a frame to work on; it
 * leaves the new framebuffer bound and cleared to opaque black, and bind selects it again later.
 * The texture and framebuffer names sit in handles with their own deleters, which call GL and so
 * need its context to be current.
 */
#include "host/gl/FrameTarget.h"

#include "engine/platform/Log.h"
#include "engine/render/detail/FramebufferReader.h"

#include <GLES2/gl2.h>

namespace host {

void FrameTarget::TextureDeleter::operator()(unsigned name) const
{
    glDeleteTextures(1, &name);
}

void FrameTarget::FramebufferDeleter::operator()(unsigned name) const
{
    glDeleteFramebuffers(1, &name);
}

bool FrameTarget::create(int width, int height)
{
    if (width <= 0 || height <= 0) {
        engine::platform::warn("gl", "the frame needs a positive size");
        return false;
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    texture_ = engine::render::GLHandle<TextureDeleter>(texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The null pointer reserves storage without filling it; the pixels are undefined until the
    // clear at the end.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Linear, so a window smaller than the frame shows it smoothly scaled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Core OpenGL ES 2 samples a texture whose sides are not powers of two only with clamped edges
    // and no mipmap filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);

    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    framebuffer_ = engine::render::GLHandle<FramebufferDeleter>(framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        engine::platform::warn("gl", "the frame buffer of the view is incomplete");
        return false;
    }
    // The size is stored only once the framebuffer is complete; readPixels takes its dimensions
    // from here.
    width_ = width;
    height_ = height;
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
}

void FrameTarget::bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
}

engine::render::Image FrameTarget::readPixels() const
{
    return engine::render::readFramebufferPixels(framebuffer_.get(), width_, height_);
}

bool FrameTarget::saveScreenshot(const std::string& path) const
{
    const engine::render::Image image = readPixels();
    if (image.isEmpty()) {
        engine::platform::warn("gl", "no frame to save to " + path);
        return false;
    }
    return image.saveToFile(path, engine::render::Image::formatForPath(path));
}

} // namespace host
