#pragma once

#include "engine/base/BlendFunc.h"
#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FontAtlas;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// A line or a block of UTF-8 text drawn with a TrueType font (DejaVu Sans unless another is
// named). Glyphs come from a shared atlas per font and size, so a label is one draw call. The
// content size is the text's box, or the dimensions when they are set; with a width the text
// wraps at spaces (a word longer than the width is broken). A missing font is logged once and
// the label draws nothing.
class Label : public Node {
public:
    // fontFile: "" for DejaVu Sans, a resource path, an absolute path, or a system font file name.
    // fontSize: design units (the em size).
    static Label* create(const std::string& text = "", const std::string& fontFile = "", float fontSize = 28.0f);
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size(), TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    // The system font is DejaVu Sans whatever the name; the name is kept for getSystemFontName.
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size(),
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    Label();
    ~Label() override;
    bool init() override;
    bool init(const std::string& text, const std::string& fontFile, float fontSize, const Size& dimensions,
              TextHAlignment hAlignment, TextVAlignment vAlignment);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontFile(const std::string& fontFile);
    const std::string& getFontFile() const { return fontFile_; }
    void setSystemFontName(const std::string& name) { systemFontName_ = name; }
    const std::string& getSystemFontName() const { return systemFontName_; }
    // Design units; at least 1.
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    // Straight colour; multiplied by the node's displayed colour and opacity.
    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }

    void setAlignment(TextHAlignment hAlignment);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment);
    void setVerticalAlignment(TextVAlignment vAlignment);
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }
    // Design units; 0 leaves that side to the text (width 0: no wrapping).
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    void setHeight(float height) { setDimensions(dimensions_.width, height); }
    // Design units between baselines; 0 = the font's own.
    void setLineHeight(float height);
    float getLineHeight() const;
    // Lines after wrapping.
    std::size_t getLineCount() const { return lineCount_; }

    // True when the font could be loaded.
    bool isFontLoaded() const { return atlas_.get() != nullptr; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void draw(render::Renderer& renderer, const AffineTransform& worldTransform, std::uint8_t displayedOpacity,
              Color3B displayedColor) override;

private:
    // A glyph's quad in node space with its texels in the atlas.
    struct GlyphQuad {
        Rect box;
        Rect texels;
    };

    // Lays the text out again; the content size follows unless only the raster changed.
    void updateLayout(bool updateContentSize = true);
    // The pixel size glyphs are rasterised at: the font size in pixels of the current view.
    int wantedPixelSize() const;

    std::string text_;
    std::string fontFile_;
    std::string systemFontName_;
    float fontSize_ = 28.0f;
    Color4B textColor_{255, 255, 255, 255};
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
    Size dimensions_;
    float lineHeight_ = 0.0f;
    BlendFunc blend_ = BlendFunc::alphaPremultiplied();

    RefPtr<FontAtlas> atlas_;
    std::vector<GlyphQuad> quads_;
    std::size_t lineCount_ = 0;
};

} // namespace engine
