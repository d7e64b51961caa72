/*
 * Turns sprite-sheet plists into named frames that share one texture from the TextureCache.
 * Loading resolves the full path, parses the plist, finds the texture and only then builds the
 * frames, so a sheet that fails earlier leaves both maps as they were. The frames are owned by
 * name in one map, while the other records which names a sheet brought in and also marks that
 * sheet as loaded.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/platform/FileUtils.h"
#include "engine/render/Plist.h"
#include "engine/render/TextureCache.h"
#include "engine/render/detail/LogOnce.h"

#include <algorithm>

namespace engine::render {

namespace {

struct FrameGeometry {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
};

// Only the rectangle is required. An offset that does not parse becomes zero, and a source size
// that does not parse becomes the rectangle's own size, as for a picture that was not trimmed.
std::optional<FrameGeometry> readFormat2Or3(const PlistValue& entry, bool format3)
{
    const auto rect = parsePlistRect(entry.getString(format3 ? "textureRect" : "frame"));
    if (!rect) {
        return std::nullopt;
    }
    FrameGeometry geometry;
    geometry.rect = *rect;
    geometry.rotated = entry.getBool(format3 ? "textureRotated" : "rotated");
    geometry.offset = parsePlistPoint(entry.getString(format3 ? "spriteOffset" : "offset")).value_or(Vec2{});
    geometry.originalSize =
        parsePlistSize(entry.getString(format3 ? "spriteSourceSize" : "sourceSize")).value_or(rect->size);
    return geometry;
}

// The oldest layout: plain numbers.
std::optional<FrameGeometry> readFormat0(const PlistValue& entry)
{
    // Without both sizes there is nothing to cut out, so the entry is refused; a missing original
    // size falls back to them below.
    if (!entry.find("width") || !entry.find("height")) {
        return std::nullopt;
    }
    FrameGeometry geometry;
    geometry.rect = {entry.getFloat("x"), entry.getFloat("y"), entry.getFloat("width"), entry.getFloat("height")};
    geometry.offset = {entry.getFloat("offsetX"), entry.getFloat("offsetY")};
    geometry.originalSize = {entry.getFloat("originalWidth", geometry.rect.size.width),
                             entry.getFloat("originalHeight", geometry.rect.size.height)};
    return geometry;
}

// A rotated picture covers its height across and its width down: a 30 x 10 rect at (0, 0) needs 10
// columns and 30 rows, so it fits a 16 x 32 texture although 30 is more than 16. Fractional
// coordinates may overshoot an edge by up to half a texel.
bool fitsTexture(const FrameGeometry& geometry, const Texture2D& texture)
{
    const float width = geometry.rotated ? geometry.rect.size.height : geometry.rect.size.width;
    const float height = geometry.rotated ? geometry.rect.size.width : geometry.rect.size.height;
    constexpr float slack = 0.5f;
    return geometry.rect.origin.x >= -slack && geometry.rect.origin.y >= -slack && width >= 0.0f && height >= 0.0f &&
           geometry.rect.origin.x + width <= float(texture.getPixelsWide()) + slack &&
           geometry.rect.origin.y + height <= float(texture.getPixelsHigh()) + slack;
}

// Keeps the trailing slash so that a file name can be appended directly: "ui/menu.plist" gives
// "ui/", and a bare file name gives an empty folder.
std::string folderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string replaceExtension(const std::string& path, const std::string& extension)
{
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder: "v1.2/menu" has no extension and becomes
    // "v1.2/menu.png".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? path.substr(0, dot) : path) + extension;
}

} // namespace

SpriteFrameCache& SpriteFrameCache::getInstance()
{
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath)
{
    return addSpriteFramesWithFile(plistPath, "");
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath, const std::string& textureFile)
{
    const std::string fullPath = platform::FileUtils::getInstance().fullPathForFilename(plistPath);
    if (fullPath.empty()) {
        logOnce("plist:" + plistPath, "sprite sheet not found: " + plistPath);
        return false;
    }
    // The full path alone decides this, so naming another texture for a sheet that is already
    // loaded has no effect.
    if (loadedFiles_.count(fullPath)) {
        return true;
    }
    const ReadResult<PlistValue> root = parsePlistFile(fullPath);
    if (!root || !root->find("frames") || !root->find("frames")->isDict()) {
        logOnce("plist:" + fullPath, "not a sprite sheet (no frames): " + plistPath);
        return false;
    }
    std::string texturePath = textureFile;
    if (texturePath.empty()) {
        const PlistValue* metadata = root->find("metadata");
        const std::string name = metadata ? metadata->getString("textureFileName") : std::string();
        // Without a name in the metadata the picture is looked for beside the plist:
        // "ui/menu.plist" leads to "ui/menu.png".
        texturePath = name.empty() ? replaceExtension(fullPath, ".png") : folderOf(fullPath) + name;
    }
    Texture2D* texture = TextureCache::getInstance().addImage(texturePath);
    if (!texture) {
        logOnce("plist:" + fullPath, "sprite sheet " + plistPath + " has no texture: " + texturePath);
        return false;
    }
    return addFramesFromPlist(fullPath, *root, texture);
}

// The caller has checked that "frames" is a dictionary and that the texture exists. A bad entry is
// skipped by itself, so the rest of the sheet stays usable and the result is still true.
bool SpriteFrameCache::addFramesFromPlist(const std::string& fullPlistPath, const PlistValue& root, Texture2D* texture)
{
    const PlistValue* metadata = root.find("metadata");
    const std::int64_t format = metadata ? metadata->getInt("format", 2) : 2;
    // Creating the list here marks the sheet as loaded even if it adds no frame. The reference
    // stays valid because inserting into a std::map does not move its elements.
    std::vector<std::string>& added = loadedFiles_[fullPlistPath];
    for (const auto& [name, entry] : root.find("frames")->asDict()) {
        std::optional<FrameGeometry> geometry;
        // The keys of an entry count as well as the declared format, so a "textureRect" entry is
        // read as format 3 whatever number the metadata gives.
        if (format == 3 || entry.find("textureRect")) {
            geometry = readFormat2Or3(entry, true);
        } else if (entry.find("frame")) {
            geometry = readFormat2Or3(entry, false);
        } else {
            geometry = readFormat0(entry);
        }
        if (!geometry || !fitsTexture(*geometry, *texture)) {
            logRender("sprite frame \"" + name + "\" of " + fullPlistPath + " skipped: bad or outside its texture");
            continue;
        }
        if (frames_.count(name)) {
            continue; // the first sheet that named it keeps it
        }
        // Not autoreleased, so the cache's reference is the only one (see removeUnusedSpriteFrames).
        auto* frame = new SpriteFrame();
        frame->init(texture, geometry->rect, geometry->rotated, geometry->offset, geometry->originalSize);
        // The map takes its own reference before the one from new is released; in the other order
        // the frame would be destroyed before it was stored.
        frames_[name] = frame;
        frame->release();
        added.push_back(name);
    }
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plistPath) const
{
    const std::string fullPath = platform::FileUtils::getInstance().fullPathForFilename(plistPath);
    // A path that no longer resolves is looked up as given, so a sheet can still be found by the
    // full path it was loaded under.
    return loadedFiles_.count(fullPath.empty() ? plistPath : fullPath) > 0;
}

// Only the cache's references go: a frame retained elsewhere lives on, but can no longer be found
// by name.
void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistPath)
{
    const std::string fullPath = platform::FileUtils::getInstance().fullPathForFilename(plistPath);
    const auto it = loadedFiles_.find(fullPath.empty() ? plistPath : fullPath);
    if (it == loadedFiles_.end()) {
        return;
    }
    for (const std::string& name : it->second) {
        frames_.erase(name);
    }
    loadedFiles_.erase(it);
}

// The name is struck from the sheets' lists first; otherwise unloading a sheet that once added it
// would also remove the new frame.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    if (!frame) {
        return;
    }
    // A frame added by hand is no longer the one a sheet put there.
    for (auto& [file, names] : loadedFiles_) {
        names.erase(std::remove(names.begin(), names.end(), name), names.end());
    }
    frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const
{
    const auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name)
{
    frames_.erase(name);
}

// A frame retains its texture, so this has to run before TextureCache::removeUnusedTextures if the
// textures of the dropped frames are to go too.
void SpriteFrameCache::removeUnusedSpriteFrames()
{
    for (auto it = frames_.begin(); it != frames_.end();) {
        it = it->second->getReferenceCount() == 1 ? frames_.erase(it) : std::next(it);
    }
}

// Both maps are cleared together; a sheet left marked as loaded would not be read again.
void SpriteFrameCache::removeSpriteFrames()
{
    frames_.clear();
    loadedFiles_.clear();
}

} // namespace engine::render
