#include "engine/render/Texture2D.h"

#include "engine/render/Image.h"
#include "engine/render/detail/LogOnce.h"
#include "engine/render/detail/TextureUploads.h"

#include <GLES2/gl2.h>
#include <algorithm>

namespace engine::render {

namespace {

// The frames' upload budget is spent in strips of rows this small, so that a frame overruns its
// budget by one strip at most.
constexpr std::size_t STRIP_BYTES = 256 * 1024;

} // namespace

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

Texture2D::~Texture2D()
{
    TextureUploads::getInstance().remove(this);
}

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

bool Texture2D::init(Image&& image, OpaqueMask opaque, Upload upload)
{
    if (image.isEmpty()) {
        return false;
    }
    width_ = image.getWidth();
    height_ = image.getHeight();
    image.premultiplyAlpha();
    pending_ = std::move(image.getData());
    rowsUploaded_ = 0;
    opaque_ = std::move(opaque);
    contentId_ = nextContentId();
    if (upload == Upload::WITHIN_BUDGET) {
        TextureUploads::getInstance().add(this);
    }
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

void Texture2D::upload()
{
    if (!isGLContextAvailable() || !pending_) {
        return;
    }
    if (rowsUploaded_ > 0 && handle_.get() != 0) {
        uploadRows(rowsUploaded_, height_ - rowsUploaded_);
    } else if (!allocate(pending_->data())) {
        return;
    }
    uploaded();
}

bool Texture2D::isDrawable() const
{
    return handle_.get() != 0 || (pending_ && isGLContextAvailable());
}

bool Texture2D::uploadStrip()
{
    if (!isGLContextAvailable() || !pending_) {
        return true;
    }
    if (handle_.get() == 0) {
        rowsUploaded_ = 0;
        if (pending_->size() <= STRIP_BYTES) {
            upload();
            return true;
        }
        if (!allocate(nullptr)) {
            return true;
        }
    }
    const int rows = std::clamp(int(STRIP_BYTES / (std::size_t(width_) * 4)), 1, height_ - rowsUploaded_);
    uploadRows(rowsUploaded_, rows);
    rowsUploaded_ += rows;
    if (rowsUploaded_ < height_) {
        return false;
    }
    uploaded();
    return true;
}

bool Texture2D::allocate(const void* pixels)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    if (name == 0) {
        return false;
    }
    handle_ = GLHandle<TextureDeleter>(name);
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const GLint filter = antiAlias_ ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glBindTexture(GL_TEXTURE_2D, GLuint(previous));
    return true;
}

void Texture2D::uploadRows(int firstRow, int rowCount)
{
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, handle_.get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, width_, rowCount, GL_RGBA, GL_UNSIGNED_BYTE,
                    pending_->data() + std::size_t(firstRow) * std::size_t(width_) * 4);
    glBindTexture(GL_TEXTURE_2D, GLuint(previous));
}

void Texture2D::uploaded()
{
    pending_.reset();
    rowsUploaded_ = 0;
    TextureUploads::getInstance().remove(this);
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
    if (rgba.size() != getMemoryBytes()) {
        logRender("texture update with the wrong number of bytes ignored");
        return;
    }
    opaque_ = OpaqueMask(width_, height_, rgba);
    contentId_ = nextContentId();
    const unsigned name = handle_.get();
    if (name == 0) {
        pending_ = rgba;
        rowsUploaded_ = 0;
        upload();
        return;
    }
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindTexture(GL_TEXTURE_2D, GLuint(previous));
    // Rows still waiting from an upload in strips are replaced too.
    uploaded();
}

} // namespace engine::render
