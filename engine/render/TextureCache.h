#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"

#include <map>
#include <set>
#include <string>

namespace engine::render {

class Image;

// Textures by key. Pictures loaded from files are keyed by their full path, so a relative and a
// full name of the same file share one texture. The cache holds one reference of each texture.
class TextureCache {
public:
    static TextureCache& getInstance();

    // The cached texture of the file, or it is loaded and cached; nullptr (logged once per path)
    // when the file is missing or not a picture.
    Texture2D* addImage(const std::string& path);
    // Caches a texture made from the image under `key` (replacing nothing already there).
    Texture2D* addImage(const Image& image, const std::string& key);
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

    std::map<std::string, RefPtr<Texture2D>> textures_;
    std::set<std::string> failedPaths_;
};

} // namespace engine::render
