/*
 * Copies a framebuffer's pixels from GL into an Image, giving an empty one when there is no
 * context or the size is not positive.
 */
#include "engine/render/detail/FramebufferReader.h"

#include "engine/render/detail/GLContext.h"

#include <GLES2/gl2.h>
#include <vector>

namespace engine::render {

Image readFramebufferPixels(unsigned framebuffer, int width, int height)
{
    Image image;
    if (!isGLContextAvailable() || width <= 0 || height <= 0) {
        return image;
    }
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    std::vector<std::uint8_t> pixels(std::size_t(width) * std::size_t(height) * 4);
    // RGBA rows are a multiple of 4 bytes, so this alignment adds no padding and the buffer fits
    // exactly.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    image.initWithRawData(width, height, std::move(pixels), true);
    // GL delivers the bottom row first, while Image keeps the top row first.
    image.flipVertically();
    return image;
}

} // namespace engine::render
