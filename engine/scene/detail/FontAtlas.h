#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The glyphs of one font file at one pixel size, rasterised with FreeType into one texture
// (white, alpha = coverage, premultiplied) so that a label is one draw call. Glyphs are added
// on first use; the texture grows (up to 2048 x 2048) and is rebuilt when it has changed.
// Atlases are shared: get() returns the living atlas of a font and size, or makes one.
class FontAtlas : public Ref {
public:
    struct Glyph {
        float advance = 0.0f; // pixels to the next pen position (unhinted)
        int bearingX = 0;     // pixels from the pen to the bitmap's left edge
        int bearingY = 0;     // pixels from the baseline up to the bitmap's top edge
        Rect texels;          // in the atlas, origin top left; empty for blank glyphs
    };
    struct Metrics {
        float ascender = 0.0f;   // pixels above the baseline
        float descender = 0.0f;  // pixels below the baseline (positive)
        float lineHeight = 0.0f; // pixels between baselines
    };

    // The font file's full path and a pixel size 1..512; nullptr (logged once per path) when
    // the file is missing or no font.
    static FontAtlas* get(const std::string& fontPath, int pixelSize);
    // A font name as a label takes it: "" = DejaVu Sans; a path through the resource search
    // paths or absolute; a bare file name also in the system font folders. "" (logged once) when
    // not found.
    static std::string resolveFontPath(const std::string& fontName);

    FontAtlas();
    ~FontAtlas() override;
    bool init(const std::string& fontPath, int pixelSize);

    // The glyph of a code point, rasterised on first use (the font's missing-glyph box when it
    // has none); nullptr only when the atlas is full.
    const Glyph* getGlyph(char32_t codePoint);
    const Metrics& getMetrics() const { return metrics_; }
    int getPixelSize() const { return pixelSize_; }
    // The texture holding every glyph asked for so far; a new one after the atlas has grown.
    render::Texture2D* getTexture();
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }

private:
    struct FreeTypeFace;

    bool placeGlyph(int width, int height, int& x, int& y);
    void grow();

    std::string fontPath_;
    int pixelSize_ = 0;
    std::unique_ptr<FreeTypeFace> face_;
    Metrics metrics_;
    std::map<char32_t, Glyph> glyphs_;
    std::vector<std::uint8_t> pixels_; // RGBA8, width_ x height_
    int width_ = 0;
    int height_ = 0;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    bool full_ = false;
    bool dirty_ = true;
    RefPtr<render::Texture2D> texture_;
};

} // namespace engine
