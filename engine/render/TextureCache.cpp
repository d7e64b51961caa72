#include "engine/render/TextureCache.h"

#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"

#include <cstdio>
#include <vector>

namespace engine::render {

TextureCache& TextureCache::getInstance()
{
    static TextureCache cache;
    return cache;
}

std::string TextureCache::keyFor(const std::string& path) const
{
    const std::string fullPath = platform::FileUtils::getInstance().fullPathForFilename(path);
    // A path that does not resolve serves as its own key, so its failure can be remembered too.
    return fullPath.empty() ? path : fullPath;
}

Texture2D* TextureCache::addImage(const std::string& path)
{
    if (path.empty()) {
        return nullptr;
    }
    const std::string key = keyFor(path);
    if (auto it = textures_.find(key); it != textures_.end()) {
        heldAhead_.erase(key);
        return it->second.get();
    }
    if (failedPaths_.count(key)) {
        return nullptr;
    }
    if (prefetched_.has(key)) {
        PictureDecoder::Decoded decoded = prefetched_.take(key);
        mainThreadDecodes_ += decoded.decodedByCaller && !prefetchesReadyWhenAsked_ ? 1 : 0;
        if (decoded.error.empty()) {
            return addTexture(key, std::move(decoded.image), std::move(decoded.opaque));
        }
    }
    return decodeHere(key);
}

Texture2D* TextureCache::decodeHere(const std::string& key)
{
    ++mainThreadDecodes_;
    Image image;
    if (!image.initWithImageFile(key)) {
        // The image logged why; later calls stay quiet.
        failedPaths_.insert(key);
        return nullptr;
    }
    return addImage(std::move(image), key);
}

Texture2D* TextureCache::addImage(Image image, const std::string& key)
{
    // No mask is at hand here, so Texture2D::init works it out from the pixels.
    return addTexture(key, std::move(image), std::nullopt);
}

Texture2D* TextureCache::addTexture(const std::string& key, Image&& image, std::optional<OpaqueMask> opaque,
                                    Texture2D::Upload upload)
{
    if (auto it = textures_.find(key); it != textures_.end()) {
        return it->second.get();
    }
    // Not autoreleased: the cache's reference is the only one, so an unused texture counts as
    // unused at once, not only after the frame's pool drains.
    auto* texture = new Texture2D();
    const bool made =
        opaque ? texture->init(std::move(image), std::move(*opaque), upload) : texture->init(std::move(image));
    if (!made) {
        delete texture;
        return nullptr;
    }
    textures_[key] = texture;
    texture->release();
    failedPaths_.erase(key);
    return texture;
}

void TextureCache::prefetchImage(const std::string& path)
{
    const std::string fullPath = path.empty() ? "" : platform::FileUtils::getInstance().fullPathForFilename(path);
    if (fullPath.empty() || failedPaths_.count(fullPath)) {
        return;
    }
    if (const auto cached = textures_.find(fullPath); cached != textures_.end()) {
        heldAhead_.emplace(fullPath, cached->second);
        return;
    }
    prefetched_.start(fullPath);
}

void TextureCache::cancelPrefetch(const std::string& path)
{
    for (const std::string& key : {path, keyFor(path)}) {
        if (prefetchesReadyWhenAsked_ && prefetched_.has(key)) {
            // Its decode would be over by now: it is a texture, let go as one made ahead is.
            makeTextureAhead(key, prefetched_.take(key));
        }
        prefetched_.forget(key);
        heldAhead_.erase(key);
    }
}

bool TextureCache::isPrefetched(const std::string& path) const
{
    const std::string key = keyFor(path);
    return prefetched_.has(path) || prefetched_.has(key) || heldAhead_.count(path) || heldAhead_.count(key);
}

void TextureCache::prepareAhead(double decodeBudgetMs)
{
    prefetched_.decodeWithin(decodeBudgetMs);
    for (auto& [key, decoded] : prefetched_.takeDecoded()) {
        if (Texture2D* texture = makeTextureAhead(key, std::move(decoded))) {
            heldAhead_.emplace(key, texture);
        }
    }
}

Texture2D* TextureCache::makeTextureAhead(const std::string& key, PictureDecoder::Decoded decoded)
{
    // A failed decode is tried again, and logged, by the addImage that asks for it.
    if (!decoded.error.empty()) {
        return nullptr;
    }
    return addTexture(key, std::move(decoded.image), std::move(decoded.opaque), Texture2D::Upload::WITHIN_BUDGET);
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const
{
    // The key is tried as given first, because textures made from an image may be stored under
    // names that are not file paths.
    if (auto it = textures_.find(key); it != textures_.end()) {
        return it->second.get();
    }
    if (auto it = textures_.find(keyFor(key)); it != textures_.end()) {
        return it->second.get();
    }
    return nullptr;
}

void TextureCache::removeTexture(Texture2D* texture)
{
    for (auto* map : {&textures_, &heldAhead_}) {
        for (auto it = map->begin(); it != map->end();) {
            it = it->second.get() == texture ? map->erase(it) : std::next(it);
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key)
{
    if (heldAhead_.count(key) || heldAhead_.count(keyFor(key))) {
        return;
    }
    if (textures_.erase(key) == 0) {
        textures_.erase(keyFor(key));
    }
    cancelPrefetch(key);
}

// A count of 1 is the cache's own reference; erase returns the next entry, which keeps the walk
// valid.
void TextureCache::removeUnusedTextures()
{
    for (auto it = textures_.begin(); it != textures_.end();) {
        // One held ahead has the hold's reference too.
        it = it->second->getReferenceCount() == 1 ? textures_.erase(it) : std::next(it);
    }
}

void TextureCache::removeAllTextures()
{
    heldAhead_.clear();
    textures_.clear();
    failedPaths_.clear();
    prefetched_.forgetAll();
}

std::string TextureCache::getCachedTextureInfo() const
{
    std::string text;
    std::size_t totalBytes = 0;
    std::vector<char> line(256);
    for (const auto& [key, texture] : textures_) {
        // Sizes are summed in bytes and divided only for printing: a 10 x 10 texture takes 400
        // bytes and shows 0 KB, but three of them add up to 1 KB in the total.
        const std::size_t bytes = texture->getMemoryBytes();
        totalBytes += bytes;
        // The cache's own reference is not the user's.
        std::snprintf(line.data(), line.size(), "\" rc=%u %d x %d @ 32 bpp => %zu KB\n",
                      texture->getReferenceCount() - 1, texture->getPixelsWide(), texture->getPixelsHigh(),
                      bytes / 1024);
        // The key is joined outside the fixed buffer, so a long path is not cut off.
        text += "\"" + key + line.data();
    }
    std::snprintf(line.data(), line.size(), "TextureCache: %zu textures, %zu KB (%.2f MB)\n", textures_.size(),
                  totalBytes / 1024, double(totalBytes) / (1024.0 * 1024.0));
    text += line.data();
    return text;
}

} // namespace engine::render
