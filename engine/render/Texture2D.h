#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/render/detail/ContentId.h"
#include "engine/render/detail/GLHandle.h"
#include "engine/render/detail/OpaqueMask.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::render {

class Image;

// A GL texture of RGBA8 pixels, premultiplied by alpha. One texel is one design unit of content.
// A picture's texture keeps its pixels until it is first drawn and uploads them then (so sizes are
// always known, with or without a GL context); one made ahead of its step may leave its upload to
// the frames' budget (TextureUploads), so that it does not cost the frame that shows it.
class Texture2D : public Ref {
public:
    static Texture2D* createWithImage(const Image& image);
    // An uninitialised texture for drawing into (RenderTexture); pixels.
    static Texture2D* createEmpty(int width, int height);
    Texture2D() = default;
    ~Texture2D() override;
    bool init(const Image& image);
    // Takes the image's pixels instead of copying them.
    bool init(Image&& image);
    // When a texture's pixels go to the GPU: when it is first drawn (a window's pictures, in the
    // frame that shows it; never for a frame that is not rasterised), or before that by the
    // frames' upload budget (TextureUploads).
    enum class Upload { AT_FIRST_DRAW, WITHIN_BUDGET };
    // The same, with the opaque texels already found (on the thread that decoded the image).
    bool init(Image&& image, OpaqueMask opaque, Upload upload = Upload::AT_FIRST_DRAW);
    bool init(int width, int height);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // Design units (= pixels).
    Size getContentSize() const { return {float(width_), float(height_)}; }
    bool hasPremultipliedAlpha() const { return true; }
    // Bytes of texture memory.
    std::size_t getMemoryBytes() const { return std::size_t(width_) * std::size_t(height_) * 4; }

    // The GL name, uploading pending pixels first; 0 without a live context.
    unsigned getName();
    // Uploads the next strip of the waiting rows; true when none are left (or there is no context
    // to upload into: the texture then uploads on first use).
    bool uploadStrip();
    bool isUploaded() const { return !pending_; }
    // True when a draw of it would show its pixels: uploaded, or waiting with a context to take
    // them. Asking uploads nothing, so a frame that is not rasterised leaves the pixels waiting.
    bool isDrawable() const;
    // Smooth (linear) sampling is the default; alias = nearest texel.
    void setAntiAliasTexParameters();
    void setAliasTexParameters();
    bool isAntiAlias() const { return antiAlias_; }

    // Replaces all pixels (width x height RGBA8, premultiplied, top row first).
    void updateWithData(const std::vector<std::uint8_t>& rgba);
    // Changes whenever the texels or their sampling change, and is never the same for two
    // textures: a draw with the same id shows the same texels.
    std::uint64_t getContentId() const { return contentId_; }
    // The texels were drawn into (a render texture's frame buffer).
    void noteDrawnInto() { contentId_ = nextContentId(); }

    // True when the texels of columns x0..x1-1, rows y0..y1-1 (top row 0) are all opaque: what a
    // picture drawn from them hides is not seen. Always false for a texture drawn into.
    bool isOpaqueIn(int x0, int y0, int x1, int y1) const { return opaque_.isOpaque(x0, y0, x1, y1); }

private:
    struct TextureDeleter {
        void operator()(unsigned name) const;
    };
    void upload();
    // Makes the GL texture, without pixels when `pixels` is null; false without a context.
    bool allocate(const void* pixels);
    void uploadRows(int firstRow, int rowCount);
    void uploaded();
    void applyFilter();

    int width_ = 0;
    int height_ = 0;
    bool antiAlias_ = true;
    GLHandle<TextureDeleter> handle_;
    // Pixels waiting for a context; empty once uploaded.
    std::optional<std::vector<std::uint8_t>> pending_;
    // Rows of pending_ already on the GPU, top first, while it uploads strip by strip.
    int rowsUploaded_ = 0;
    OpaqueMask opaque_;
    std::uint64_t contentId_ = nextContentId();
};

} // namespace engine::render
