#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/PictureDecoder.h"

#include <map>
#include <optional>
#include <set>
#include <string>

namespace engine::render {

// Textures by key. Pictures loaded from files are keyed by their full path, so a relative and a
// full name of the same file share one texture. The cache holds one reference of each texture.
class TextureCache {
public:
    static TextureCache& getInstance();

    // The cached texture of the file, or it is loaded and cached; nullptr (logged once per path)
    // when the file is missing or not a picture.
    Texture2D* addImage(const std::string& path);
    // Caches a texture made from the image under `key` (replacing nothing already there).
    Texture2D* addImage(Image image, const std::string& key);
    // Starts decoding the picture on a background thread, so that a later addImage(path) finds its
    // pixels ready instead of decoding them in the caller's frame. Nothing for a picture already
    // cached, failed, being decoded or missing; a decode that fails is tried (and logged) again by
    // addImage, as without a prefetch.
    void prefetchImage(const std::string& path);
    // Forgets a prefetched picture that was not asked for: a decode not begun is skipped.
    void cancelPrefetch(const std::string& path);
    bool isPrefetched(const std::string& path) const;
    // By key, or by the full path of a relative key; nullptr when absent.
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Drops the textures nothing else retains (reference count 1).
    void removeUnusedTextures();
    void removeAllTextures();
    std::size_t getTextureCount() const { return textures_.size(); }
    // One line per texture (key, reference count, size, memory) and a total line.
    std::string getCachedTextureInfo() const;

private:
    TextureCache() = default;
    std::string keyFor(const std::string& path) const;
    Texture2D* addTexture(const std::string& key, Image&& image, std::optional<OpaqueMask> opaque);

    std::map<std::string, RefPtr<Texture2D>> textures_;
    PictureDecoder prefetched_;
    std::set<std::string> failedPaths_;
};

} // namespace engine::render
