/*
 * Keeps a texture's size, filter and opaque texels on the CPU side and moves its pixels to GL when
 * a context allows. The init overloads leave the pixels pending and try to upload at once; if that
 * cannot be done, getName tries again on later calls. Changes to texels or filter take a new
 * content id, and GL work on an existing texture puts the previous binding back.
 */
#include "engine/render/Texture2D.h"

#include "engine/render/Image.h"
#include "engine/render/detail/LogOnce.h"

#include <GLES2/gl2.h>

namespace engine::render {

void Texture2D::TextureDeleter::operator()(unsigned name) const
{
    glDeleteTextures(1, &name);
}

Texture2D* Texture2D::createWithImage(const Image& image)
{
    return createAutoreleased<Texture2D>(image);
}

Texture2D* Texture2D::createEmpty(int width, int height)
{
    return createAutoreleased<Texture2D>(width, height);
}

Texture2D::~Texture2D() = default;

bool Texture2D::init(const Image& image)
{
    // Works on a copy because premultiplying changes the pixels and the caller's image is const.
    return init(Image(image));
}

bool Texture2D::init(Image&& image)
{
    // Premultiplying keeps alpha, so the mask may be read before it.
    OpaqueMask opaque(image.getWidth(), image.getHeight(), image.getData());
    return init(std::move(image), std::move(opaque));
}

bool Texture2D::init(Image&& image, OpaqueMask opaque)
{
    if (image.isEmpty()) {
        return false;
    }
    width_ = image.getWidth();
    height_ = image.getHeight();
    image.premultiplyAlpha();
    // The size was read above, before the pixels are moved out of the image.
    pending_ = std::move(image.getData());
    opaque_ = std::move(opaque);
    contentId_ = nextContentId();
    upload();
    return true;
}

bool Texture2D::init(int width, int height)
{
    if (width <= 0 || height <= 0) {
        logRender("a texture needs a positive size");
        return false;
    }
    width_ = width;
    height_ = height;
    // Transparent black, so a render texture starts empty.
    pending_ = std::vector<std::uint8_t>(getMemoryBytes(), 0);
    contentId_ = nextContentId();
    upload();
    return true;
}

unsigned Texture2D::getName()
{
    if (pending_) {
        upload();
    }
    return handle_.get();
}

// The pending pixels are dropped only at the end, so a return without a context or a GL name
// leaves them for the next attempt.
void Texture2D::upload()
{
    if (!isGLContextAvailable() || !pending_) {
        return;
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    if (name == 0) {
        return;
    }
    handle_ = GLHandle<TextureDeleter>(name);
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, name);
    // Rows are tightly packed at 4 bytes a texel, so they fit this alignment at any width: 3
    // texels make 12 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pending_->data());
    // OpenGL ES 2.0 samples a texture whose sides are not powers of two only with edge clamping
    // and a filter without mipmaps. The default minifying filter expects mipmaps, so it has to be
    // set as well.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const GLint filter = antiAlias_ ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glBindTexture(GL_TEXTURE_2D, GLuint(previous));
    pending_.reset();
}

void Texture2D::setAntiAliasTexParameters()
{
    antiAlias_ = true;
    applyFilter();
}

void Texture2D::setAliasTexParameters()
{
    antiAlias_ = false;
    applyFilter();
}

void Texture2D::applyFilter()
{
    // The id changes even before the upload, since another filter makes the same texels look
    // different.
    contentId_ = nextContentId();
    const unsigned name = handle_.get();
    if (name == 0) {
        return; // applied at upload
    }
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, name);
    const GLint filter = antiAlias_ ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glBindTexture(GL_TEXTURE_2D, GLuint(previous));
}

void Texture2D::updateWithData(const std::vector<std::uint8_t>& rgba)
{
    // GL reads width x height x 4 bytes from the pointer without knowing the vector's length, so a
    // shorter one would be read past its end. A 2 x 2 texture takes exactly 16 bytes.
    if (rgba.size() != getMemoryBytes()) {
        logRender("texture update with the wrong number of bytes ignored");
        return;
    }
    opaque_ = OpaqueMask(width_, height_, rgba);
    contentId_ = nextContentId();
    const unsigned name = handle_.get();
    if (name == 0) {
        // Without a GL texture the new pixels replace those still waiting, and the upload happens
        // now or on first use.
        pending_ = rgba;
        upload();
        return;
    }
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindTexture(GL_TEXTURE_2D, GLuint(previous));
}

} // namespace engine::render
