/*
 * Loads pictures into textures and shares them by key. A file request goes through the cached
 * textures, the paths known to have failed and the prefetched pictures before it decodes the file
 * itself. Both addImage overloads end in addTexture, which stores the texture with the cache as
 * its sole owner, and removeUnusedTextures relies on that count. The returned pointers are
 * borrowed, so a caller that keeps one has to retain it.
 */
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
        return it->second.get();
    }
    if (failedPaths_.count(key)) {
        return nullptr;
    }
    if (prefetched_.has(key)) {
        PictureDecoder::Decoded decoded = prefetched_.take(key);
        // A prefetch that failed falls through to the ordinary load, which reports the error and
        // records the path.
        if (decoded.error.empty()) {
            return addTexture(key, std::move(decoded.image), std::move(decoded.opaque));
        }
    }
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

Texture2D* TextureCache::addTexture(const std::string& key, Image&& image, std::optional<OpaqueMask> opaque)
{
    // The first texture under a key wins, and the new image is dropped unused.
    if (auto it = textures_.find(key); it != textures_.end()) {
        return it->second.get();
    }
    // Not autoreleased: the cache's reference is the only one, so an unused texture counts as
    // unused at once, not only after the frame's pool drains.
    auto* texture = new Texture2D();
    const bool made = opaque ? texture->init(std::move(image), std::move(*opaque)) : texture->init(std::move(image));
    if (!made) {
        // Nothing else has seen the texture yet, so it can be deleted directly.
        delete texture;
        return nullptr;
    }
    textures_[key] = texture;
    texture->release();
    // A picture added by hand under a key whose file once failed clears that failure, so the file
    // is tried again after the texture is removed.
    failedPaths_.erase(key);
    return texture;
}

void TextureCache::prefetchImage(const std::string& path)
{
    const std::string fullPath = path.empty() ? "" : platform::FileUtils::getInstance().fullPathForFilename(path);
    if (fullPath.empty() || textures_.count(fullPath) || failedPaths_.count(fullPath)) {
        return;
    }
    prefetched_.start(fullPath);
}

void TextureCache::cancelPrefetch(const std::string& path)
{
    // The path may be given relative or in full, so both spellings are forgotten.
    prefetched_.forget(path);
    prefetched_.forget(keyFor(path));
}

bool TextureCache::isPrefetched(const std::string& path) const
{
    return prefetched_.has(path) || prefetched_.has(keyFor(path));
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

// The map is ordered by key, so finding a texture by pointer means walking through it.
void TextureCache::removeTexture(Texture2D* texture)
{
    for (auto it = textures_.begin(); it != textures_.end();) {
        it = it->second.get() == texture ? textures_.erase(it) : std::next(it);
    }
}

void TextureCache::removeTextureForKey(const std::string& key)
{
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
        it = it->second->getReferenceCount() == 1 ? textures_.erase(it) : std::next(it);
    }
}

void TextureCache::removeAllTextures()
{
    textures_.clear();
    // Forgetting the failures lets files that were missing before be tried again.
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
