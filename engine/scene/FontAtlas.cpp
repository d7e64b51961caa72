#include "engine/scene/detail/FontAtlas.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/render/Image.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <utility>

namespace engine {

namespace {

constexpr const char* LOG_TAG = "font";
constexpr const char* DEFAULT_FONT = "DejaVuSans.ttf";
constexpr int MAX_PIXEL_SIZE = 512;
constexpr int MAX_ATLAS_SIDE = 2048;
constexpr int GLYPH_PADDING = 1;

constexpr std::array<const char*, 5> FONT_FOLDERS = {
    "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
    "/usr/share/fonts/truetype",        "/usr/local/share/fonts",
};

// The weak pointer lets FreeType start on first use and shut down when the last face holding it
// goes; a later call starts it again. Null means it could not start.
std::shared_ptr<FT_LibraryRec_> sharedFreeType()
{
    static std::weak_ptr<FT_LibraryRec_> shared;
    if (auto library = shared.lock()) {
        return library;
    }
    FT_Library raw = nullptr;
    if (FT_Init_FreeType(&raw) != 0) {
        return nullptr;
    }
    std::shared_ptr<FT_LibraryRec_> library(raw, [](FT_Library l) { FT_Done_FreeType(l); });
    shared = library;
    return library;
}

// The registry holds plain pointers and keeps no atlas alive: init adds an entry and the
// destructor removes it, so a pointer found here is still valid.
std::map<std::pair<std::string, int>, FontAtlas*>& livingAtlases()
{
    static std::map<std::pair<std::string, int>, FontAtlas*> atlases;
    return atlases;
}

// A designer sees each broken font once, not once per label.
void logOnce(const std::string& key, const std::string& text)
{
    static std::set<std::string> reported;
    if (reported.insert(key).second) {
        platform::warn(LOG_TAG, text);
    }
}

std::string searchFontFolders(const std::string& fileName)
{
    std::error_code error;
    for (const char* folder : FONT_FOLDERS) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / fileName;
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate.string();
        }
    }
    // Distributions file fonts under per-family folders.
    for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        std::filesystem::recursive_directory_iterator it(
            root, std::filesystem::directory_options::skip_permission_denied, error);
        for (; !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (it->path().filename() == fileName && it->is_regular_file(error)) {
                return it->path().string();
            }
        }
        error.clear();
    }
    return "";
}

// Installed fonts do not come and go while the game runs; labels ask on every change of text.
std::string findInFontFolders(const std::string& fileName)
{
    // Misses are stored too, as an empty path, so an absent font costs one walk of the folders per
    // run.
    static std::map<std::string, std::string> found;
    auto it = found.find(fileName);
    if (it == found.end()) {
        it = found.emplace(fileName, searchFontFolders(fileName)).first;
    }
    return it->second;
}

int nextPowerOfTwo(int value)
{
    int p = 1;
    while (p < value) {
        p *= 2;
    }
    return p;
}

} // namespace

struct FontAtlas::FreeTypeFace {
    // The destructor body closes the face before the members are released, so FreeType is still
    // running when FT_Done_Face is called.
    std::shared_ptr<FT_LibraryRec_> library;
    FT_Face face = nullptr;

    FreeTypeFace() = default;
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;
    ~FreeTypeFace()
    {
        if (face != nullptr) {
            FT_Done_Face(face);
        }
    }
};

std::string FontAtlas::resolveFontPath(const std::string& fontName)
{
    if (fontName.empty()) {
        std::string path = findInFontFolders(DEFAULT_FONT);
        if (path.empty()) {
            logOnce(DEFAULT_FONT,
                    "the default font DejaVu Sans is not installed (fonts-dejavu-core); labels draw nothing");
        }
        return path;
    }
    std::string path = platform::FileUtils::getInstance().fullPathForFilename(fontName);
    if (path.empty() && fontName.find('/') == std::string::npos) {
        path = findInFontFolders(fontName);
    }
    if (path.empty()) {
        logOnce(fontName, "font '" + fontName + "' not found; its labels draw nothing");
    }
    return path;
}

FontAtlas* FontAtlas::get(const std::string& fontPath, int pixelSize)
{
    // Clamping comes before the lookup so that the key matches the size stored by init: 600 and
    // 512 both find the 512 atlas.
    pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
    auto& atlases = livingAtlases();
    if (auto it = atlases.find({fontPath, pixelSize}); it != atlases.end()) {
        return it->second;
    }
    return createAutoreleased<FontAtlas>(fontPath, pixelSize);
}

FontAtlas::FontAtlas() = default;

FontAtlas::~FontAtlas()
{
    auto& atlases = livingAtlases();
    // An atlas whose init failed was never registered, and the comparison with this keeps it from
    // removing another atlas's entry.
    if (auto it = atlases.find({fontPath_, pixelSize_}); it != atlases.end() && it->second == this) {
        atlases.erase(it);
    }
}

bool FontAtlas::init(const std::string& fontPath, int pixelSize)
{
    auto face = std::make_unique<FreeTypeFace>();
    face->library = sharedFreeType();
    if (!face->library) {
        logOnce("freetype", "FreeType could not start; labels draw nothing");
        return false;
    }
    // A folder, a device or a huge file in the font's place is refused before FreeType reads it.
    if (fontPath.empty() || !platform::FileUtils::whyUnreadable(fontPath).empty() ||
        FT_New_Face(face->library.get(), fontPath.c_str(), 0, &face->face) != 0) {
        face->face = nullptr;
        logOnce(fontPath, "cannot load the font '" + fontPath + "'; its labels draw nothing");
        return false;
    }
    FT_Select_Charmap(face->face, FT_ENCODING_UNICODE);
    if (FT_Set_Pixel_Sizes(face->face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
        logOnce(fontPath, "the font '" + fontPath + "' has no size " + std::to_string(pixelSize));
        return false;
    }
    // Unhinted metrics scale exactly with the size, so a label's box does not depend on the
    // pixel size its glyphs are rasterised at.
    const FT_Face f = face->face;
    if (FT_IS_SCALABLE(f) && f->units_per_EM > 0) {
        const float scale = static_cast<float>(pixelSize) / static_cast<float>(f->units_per_EM);
        metrics_.ascender = static_cast<float>(f->ascender) * scale;
        metrics_.descender = -static_cast<float>(f->descender) * scale;
        metrics_.lineHeight = static_cast<float>(f->height) * scale;
    } else {
        const FT_Size_Metrics& m = f->size->metrics;
        metrics_.ascender = static_cast<float>(m.ascender) / 64.0f;
        metrics_.descender = -static_cast<float>(m.descender) / 64.0f;
        metrics_.lineHeight = static_cast<float>(m.height) / 64.0f;
    }

    fontPath_ = fontPath;
    pixelSize_ = pixelSize;
    face_ = std::move(face);
    width_ = std::min(MAX_ATLAS_SIDE, std::max(256, nextPowerOfTwo(pixelSize * 16)));
    height_ = std::min(MAX_ATLAS_SIDE, std::max(64, nextPowerOfTwo(pixelSize * 2)));
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
    livingAtlases()[{fontPath_, pixelSize_}] = this;
    return true;
}

// Returns null when the bitmap finds no room, and callers must cope with that.
const FontAtlas::Glyph* FontAtlas::getGlyph(char32_t codePoint)
{
    if (auto it = glyphs_.find(codePoint); it != glyphs_.end()) {
        return &it->second;
    }
    FT_Face face = face_->face;
    // Index 0 is the font's own missing-glyph box.
    const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(codePoint));
    Glyph glyph;
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) {
        glyph.advance = static_cast<float>(pixelSize_) * 0.5f;
        return &glyphs_.emplace(codePoint, glyph).first->second;
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    // The linear advance is unhinted 16.16 fixed point, in keeping with the unhinted metrics;
    // bitmap fonts use the 26.6 advance instead.
    glyph.advance = FT_IS_SCALABLE(face) ? static_cast<float>(slot->linearHoriAdvance) / 65536.0f
                                         : static_cast<float>(slot->advance.x) / 64.0f;
    glyph.bearingX = slot->bitmap_left;
    glyph.bearingY = slot->bitmap_top;
    const int w = static_cast<int>(bitmap.width);
    const int h = static_cast<int>(bitmap.rows);
    if (w > 0 && h > 0 && bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
        int x = 0, y = 0;
        if (!placeGlyph(w, h, x, y)) {
            logOnce(fontPath_ + "#full", "the glyph atlas of '" + fontPath_ + "' at " + std::to_string(pixelSize_) +
                                             " pixels is full; further characters are left out");
            return nullptr;
        }
        for (int row = 0; row < h; ++row) {
            const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
            // The target address is taken after placeGlyph, because growing the atlas can move the
            // pixel buffer.
            std::uint8_t* target = &pixels_[(static_cast<std::size_t>(y + row) * static_cast<std::size_t>(width_) +
                                             static_cast<std::size_t>(x)) *
                                            4];
            for (int col = 0; col < w; ++col) {
                // Coverage goes into all four channels, which makes premultiplied white that a
                // vertex colour can tint.
                std::fill_n(target + col * 4, 4, source[col]);
            }
        }
        glyph.texels = Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
        dirty_ = true;
    }
    return &glyphs_.emplace(codePoint, glyph).first->second;
}

// Packs glyphs on shelves: left to right until the width runs out, then a new shelf below the
// tallest glyph of the last one. With shelfX_ and shelfY_ at 0, a 20 by 30 glyph lands at (1, 1)
// and the next one starts at x 22.
bool FontAtlas::placeGlyph(int width, int height, int& x, int& y)
{
    if (full_ || width + GLYPH_PADDING > width_) {
        return false;
    }
    if (shelfX_ + width + GLYPH_PADDING > width_) {
        shelfY_ += shelfHeight_ + GLYPH_PADDING;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    while (shelfY_ + height + GLYPH_PADDING > height_) {
        if (height_ >= MAX_ATLAS_SIDE) {
            // Once set, full_ refuses later glyphs at once, smaller ones too.
            full_ = true;
            return false;
        }
        grow();
    }
    x = shelfX_ + GLYPH_PADDING;
    y = shelfY_ + GLYPH_PADDING;
    shelfX_ += width + GLYPH_PADDING;
    shelfHeight_ = std::max(shelfHeight_, height);
    return true;
}

void FontAtlas::grow()
{
    // Rows are stored top first, so the new rows simply follow the old ones.
    height_ = std::min(MAX_ATLAS_SIDE, height_ * 2);
    // The width must not change here: rows would shift, and texel rectangles already handed out
    // would point at the wrong pixels.
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
    dirty_ = true;
}

render::Texture2D* FontAtlas::getTexture()
{
    if (!dirty_ && texture_) {
        return texture_.get();
    }
    // Growth changes the height, so the texture is updated in place only while its size still
    // matches and is replaced otherwise.
    if (texture_ && texture_->getPixelsWide() == width_ && texture_->getPixelsHigh() == height_) {
        texture_->updateWithData(pixels_);
    } else {
        render::Image image;
        if (!image.initWithRawData(width_, height_, pixels_, true)) {
            return texture_.get();
        }
        texture_ = render::Texture2D::createWithImage(image);
    }
    dirty_ = false;
    return texture_.get();
}

} // namespace engine
