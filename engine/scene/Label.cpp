/*
 * Turns UTF-8 text into lines of textured quads and draws them with glyphs from a shared font
 * atlas. Changes to text, font, size, alignment or box run updateLayout, which decodes the text,
 * breaks it into lines and stores one quad per visible glyph in node space. Measuring and placing
 * both go through getGlyph, so the atlas holds the glyphs before draw asks for its texture. draw
 * transforms and tints the stored quads, and lays the text out again first if the view's scale now
 * calls for another pixel size.
 */
#include "engine/scene/Label.h"

#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/render/Renderer.h"
#include "engine/scene/detail/FontAtlas.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace engine {

namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
// Quads per draw call that 16-bit indices can address.
constexpr std::size_t MAX_QUADS_PER_CALL = 65536 / 4;

// Malformed bytes become U+FFFD, one per bad byte, so broken text still shows where it breaks.
std::u32string decodeUtf8(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
        }
        // An unknown lead byte leaves length 0, and a sequence cut off by the end of the text
        // fails here, before any byte past the end is read.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC, the euro
            // sign.
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by length, the smallest code point that needs that many bytes. It rejects
        // overlong forms: C0 80 decodes to 0, below 0x80, so each of its two bytes becomes a
        // replacement character. Surrogates and values above 0x10FFFF are refused as well.
        static constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
        valid = valid && code >= SMALLEST[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        if (valid) {
            out.push_back(code);
            i += static_cast<std::size_t>(length);
        } else {
            out.push_back(REPLACEMENT_CHARACTER);
            ++i;
        }
    }
    return out;
}

struct Line {
    std::u32string text;
    float width = 0.0f; // without trailing spaces
};

// Splits text at line feeds, then wraps each paragraph greedily. Widths are in design units: an
// atlas advance in pixels times unit_.
class LineBreaker {
public:
    LineBreaker(FontAtlas& atlas, float unitsPerPixel, float maxWidth)
        : atlas_(atlas), unit_(unitsPerPixel), maxWidth_(maxWidth)
    {
    }

    // An empty paragraph still yields an empty line, so a trailing line feed adds one: "a"
    // followed by a line feed gives two lines.
    std::vector<Line> breakText(const std::u32string& text)
    {
        std::vector<Line> lines;
        std::size_t start = 0;
        while (true) {
            const std::size_t end = text.find(U'\n', start);
            std::u32string paragraph = text.substr(start, end == std::u32string::npos ? end : end - start);
            std::erase(paragraph, U'\r');
            breakParagraph(paragraph, lines);
            if (end == std::u32string::npos) {
                break;
            }
            start = end + 1;
        }
        return lines;
    }

    float widthOf(std::u32string_view text)
    {
        float width = 0.0f;
        for (char32_t c : text) {
            width += advanceOf(c);
        }
        return width;
    }

private:
    float advanceOf(char32_t c)
    {
        const FontAtlas::Glyph* glyph = atlas_.getGlyph(c);
        // A character the atlas has no room for measures 0, matching updateLayout, which skips it
        // without moving the pen.
        return glyph != nullptr ? glyph->advance * unit_ : 0.0f;
    }

    void push(std::u32string text, std::vector<Line>& lines)
    {
        // Trailing spaces stay in the text but not in the width, so centred and right-aligned
        // lines are placed by their visible part.
        const std::size_t last = text.find_last_not_of(U' ');
        const float width =
            last == std::u32string::npos ? 0.0f : widthOf(std::u32string_view(text).substr(0, last + 1));
        lines.push_back({std::move(text), width});
    }

    void breakParagraph(const std::u32string& paragraph, std::vector<Line>& lines)
    {
        if (maxWidth_ <= 0.0f) {
            push(paragraph, lines);
            return;
        }
        std::u32string current;
        std::size_t start = 0;
        while (start <= paragraph.size()) {
            std::size_t end = paragraph.find(U' ', start);
            if (end == std::u32string::npos) {
                end = paragraph.size();
            }
            const std::u32string word = paragraph.substr(start, end - start);
            const std::u32string candidate = current.empty() ? word : current + U' ' + word;
            // With a width of 100, words of 40 and a space of 10, two words measure 90 and share a
            // line; a third would make 140, so the line is pushed and the third word starts the
            // next.
            if (current.empty() || widthOf(candidate) <= maxWidth_) {
                current = candidate;
            } else {
                push(current, lines);
                current = word;
            }
            breakLongWord(current, lines);
            start = end + 1;
        }
        push(current, lines);
    }

    // A word wider than the line is cut where it stops fitting (at least one character a line).
    void breakLongWord(std::u32string& current, std::vector<Line>& lines)
    {
        // Each round removes at least one character, and a single remaining one is kept whatever
        // its width, so the loop ends even for a tiny width. Seven characters of 30 in a width of
        // 100 become lines of three and three, with one left in current for the next word to join.
        while (current.size() > 1 && widthOf(current) > maxWidth_) {
            std::size_t fit = 1;
            float width = advanceOf(current[0]);
            while (fit < current.size() && width + advanceOf(current[fit]) <= maxWidth_) {
                width += advanceOf(current[fit]);
                ++fit;
            }
            push(current.substr(0, fit), lines);
            current.erase(0, fit);
        }
    }

    FontAtlas& atlas_;
    float unit_;
    float maxWidth_;
};

} // namespace

Label* Label::create(const std::string& text, const std::string& fontFile, float fontSize)
{
    return createAutoreleased<Label>(text, fontFile, fontSize, Size(), TextHAlignment::LEFT, TextVAlignment::TOP);
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    return createAutoreleased<Label>(text, fontFile, fontSize, dimensions, hAlignment, vAlignment);
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    Label* label = createAutoreleased<Label>(text, std::string(), fontSize, dimensions, hAlignment, vAlignment);
    if (label != nullptr) {
        label->setSystemFontName(fontName);
    }
    return label;
}

Label::Label() = default;
Label::~Label() = default;

bool Label::init()
{
    return init("", "", 28.0f, Size(), TextHAlignment::LEFT, TextVAlignment::TOP);
}

bool Label::init(const std::string& text, const std::string& fontFile, float fontSize, const Size& dimensions,
                 TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::anchorMiddle());
    // The fields are set directly and laid out once at the end; going through the setters would
    // repeat the layout for each.
    text_ = text;
    fontFile_ = fontFile;
    fontSize_ = std::max(1.0f, fontSize);
    dimensions_ = dimensions;
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    updateLayout();
    return true;
}

void Label::setString(const std::string& text)
{
    if (text != text_) {
        text_ = text;
        updateLayout();
    }
}

void Label::setFontFile(const std::string& fontFile)
{
    if (fontFile != fontFile_) {
        fontFile_ = fontFile;
        updateLayout();
    }
}

void Label::setFontSize(float size)
{
    size = std::max(1.0f, size);
    if (size != fontSize_) {
        fontSize_ = size;
        updateLayout();
    }
}

void Label::setAlignment(TextHAlignment hAlignment)
{
    setHorizontalAlignment(hAlignment);
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    updateLayout();
}

void Label::setHorizontalAlignment(TextHAlignment hAlignment)
{
    hAlignment_ = hAlignment;
    updateLayout();
}

void Label::setVerticalAlignment(TextVAlignment vAlignment)
{
    vAlignment_ = vAlignment;
    updateLayout();
}

void Label::setDimensions(float width, float height)
{
    dimensions_ = Size(std::max(0.0f, width), std::max(0.0f, height));
    updateLayout();
}

void Label::setLineHeight(float height)
{
    lineHeight_ = std::max(0.0f, height);
    updateLayout();
}

float Label::getLineHeight() const
{
    if (lineHeight_ > 0.0f || !atlas_) {
        return lineHeight_;
    }
    // Atlas metrics are in pixels of the raster size, so they are scaled back to design units: a
    // height of 48 at raster size 42 and font size 28 gives 32.
    return atlas_->getMetrics().lineHeight * fontSize_ / static_cast<float>(atlas_->getPixelSize());
}

int Label::wantedPixelSize() const
{
    // Glyphs are rasterised at the screen's resolution so that text stays sharp on big screens.
    const GLView* view = Director::getInstance().getOpenGLView();
    const float pixelsPerUnit = view != nullptr ? std::max(1.0f, view->getScaleY()) : 1.0f;
    // Font size 28 under a view scale of 1.5 asks for 42 pixels; a scale of 0.5 is raised to 1 and
    // still asks for 28.
    return std::max(1, static_cast<int>(std::lround(fontSize_ * pixelsPerUnit)));
}

void Label::updateLayout(bool updateContentSize)
{
    // Clearing comes first, so a missing font or empty text leaves nothing to draw, and the
    // content size falls back to the set dimensions.
    quads_.clear();
    lineCount_ = 0;
    const std::string path = FontAtlas::resolveFontPath(fontFile_);
    atlas_ = path.empty() ? nullptr : FontAtlas::get(path, wantedPixelSize());
    if (!atlas_ || text_.empty()) {
        if (updateContentSize) {
            Node::setContentSize(dimensions_);
        }
        return;
    }
    FontAtlas& atlas = *atlas_;
    // Design units per atlas pixel: font size 28 on a 42 pixel atlas gives 2/3, so a glyph 30
    // pixels high becomes 20 units.
    const float unit = fontSize_ / static_cast<float>(atlas.getPixelSize());
    const float ascender = atlas.getMetrics().ascender * unit;
    const float fontHeight = (atlas.getMetrics().ascender + atlas.getMetrics().descender) * unit;
    const float lineHeight = getLineHeight();

    const std::vector<Line> lines = LineBreaker(atlas, unit, dimensions_.width).breakText(decodeUtf8(text_));
    lineCount_ = lines.size();
    float textWidth = 0.0f;
    for (const Line& line : lines) {
        textWidth = std::max(textWidth, line.width);
    }
    const float textHeight = static_cast<float>(lines.size()) * lineHeight;
    const Size box(dimensions_.width > 0.0f ? dimensions_.width : textWidth,
                   dimensions_.height > 0.0f ? dimensions_.height : textHeight);
    if (updateContentSize) {
        Node::setContentSize(box);
    }

    // y points up and blockTop is the upper edge of the text block. For a box 100 high and text 60
    // high it is 100 at the top, 80 when centred, which leaves 20 on both sides, and 60 at the
    // bottom. Text taller than the box sticks out, as no quad is clipped here.
    float blockTop = box.height;
    if (vAlignment_ == TextVAlignment::CENTER) {
        blockTop = (box.height + textHeight) * 0.5f;
    } else if (vAlignment_ == TextVAlignment::BOTTOM) {
        blockTop = textHeight;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // With line height 40, ascender 26, descender 7 and blockTop 80, half of the spare 7 units
        // goes above the font's line: the baselines are 80 - 3.5 - 26 = 50.5 and then 10.5.
        const Line& line = lines[i];
        // The font's own line sits in the middle of a taller (or shorter) line.
        const float baseline =
            blockTop - static_cast<float>(i) * lineHeight - (lineHeight - fontHeight) * 0.5f - ascender;
        float pen = 0.0f;
        if (hAlignment_ == TextHAlignment::CENTER) {
            pen = (box.width - line.width) * 0.5f;
        } else if (hAlignment_ == TextHAlignment::RIGHT) {
            pen = box.width - line.width;
        }
        for (char32_t c : line.text) {
            const FontAtlas::Glyph* glyph = atlas.getGlyph(c);
            if (glyph == nullptr) {
                continue;
            }
            if (glyph->texels.size.width > 0.0f) {
                const float w = glyph->texels.size.width * unit;
                const float h = glyph->texels.size.height * unit;
                const float left = pen + static_cast<float>(glyph->bearingX) * unit;
                const float top = baseline + static_cast<float>(glyph->bearingY) * unit;
                // Texels stay in atlas pixels rather than 0 to 1 coordinates, so quads already
                // laid out remain right when the atlas grows taller for another label; draw
                // divides by the texture's size at that moment.
                quads_.push_back({Rect(left, top - h, w, h), glyph->texels});
            }
            pen += glyph->advance * unit;
        }
    }
}

void Label::draw(render::Renderer& renderer, const AffineTransform& worldTransform, std::uint8_t displayedOpacity,
                 Color3B displayedColor)
{
    if (!atlas_ || quads_.empty()) {
        return;
    }
    if (atlas_->getPixelSize() != wantedPixelSize()) {
        updateLayout(false); // the view changed since the text was laid out
        if (!atlas_ || quads_.empty()) {
            return;
        }
    }
    render::Texture2D* texture = atlas_->getTexture();
    if (texture == nullptr) {
        return;
    }
    // Colours are premultiplied to match the atlas pixels and the default blend: text alpha 255 at
    // opacity 51 gives alpha 0.2, and a red of 255 in both colours also comes out at 0.2.
    const float alpha = textColor_.a / 255.0f * displayedOpacity / 255.0f;
    const Color4B color = Color4F(textColor_.r / 255.0f * displayedColor.r / 255.0f * alpha,
                                  textColor_.g / 255.0f * displayedColor.g / 255.0f * alpha,
                                  textColor_.b / 255.0f * displayedColor.b / 255.0f * alpha, alpha)
                              .toColor4B();
    const float invWidth = 1.0f / static_cast<float>(texture->getPixelsWide());
    const float invHeight = 1.0f / static_cast<float>(texture->getPixelsHigh());

    std::vector<render::Vertex> vertices;
    std::vector<std::uint16_t> indices;
    // Indices restart at 0 for each call, so 20000 quads go out as 16384 and 3616. The last quad
    // of a full call has base 65532 and ends at 65535, the largest value a 16-bit index holds.
    for (std::size_t first = 0; first < quads_.size(); first += MAX_QUADS_PER_CALL) {
        const std::size_t count = std::min(MAX_QUADS_PER_CALL, quads_.size() - first);
        vertices.clear();
        indices.clear();
        for (std::size_t q = first; q < first + count; ++q) {
            const Rect& box = quads_[q].box;
            const Rect& t = quads_[q].texels;
            const float u0 = t.getMinX() * invWidth, u1 = t.getMaxX() * invWidth;
            const float v0 = t.getMinY() * invHeight, v1 = t.getMaxY() * invHeight; // v0: the glyph's top row
            const auto base = static_cast<std::uint16_t>(vertices.size());
            // Node space has y up while atlas rows run top first, so the lower corners take v1.
            // The order is bottom left, bottom right, top left, top right.
            vertices.push_back({worldTransform.apply({box.getMinX(), box.getMinY()}), color, {u0, v1}});
            vertices.push_back({worldTransform.apply({box.getMaxX(), box.getMinY()}), color, {u1, v1}});
            vertices.push_back({worldTransform.apply({box.getMinX(), box.getMaxY()}), color, {u0, v0}});
            vertices.push_back({worldTransform.apply({box.getMaxX(), box.getMaxY()}), color, {u1, v0}});
            indices.insert(indices.end(), {base, static_cast<std::uint16_t>(base + 1),
                                           static_cast<std::uint16_t>(base + 2), static_cast<std::uint16_t>(base + 2),
                                           static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 3)});
        }
        renderer.drawTriangles(texture, nullptr, blend_, vertices, indices);
    }
}

} // namespace engine
