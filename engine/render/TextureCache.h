#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/PictureDecoder.h"

#include <cstdint>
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
    // texture ready instead of decoding it in the caller's frame: once decoded (see prepareAhead)
    // it is a texture held by the cache until asked for, whatever is removed meanwhile. A picture
    // already cached is held as it is; nothing for one failed, being decoded or missing. A decode
    // that fails is tried (and logged) again by addImage, as without a prefetch.
    void prefetchImage(const std::string& path);
    // Forgets a prefetched picture that was not asked for: a decode not begun is skipped, a texture
    // made ahead is let go (and leaves the cache with the unused ones).
    void cancelPrefetch(const std::string& path);
    // True from prefetchImage until the picture is asked for or cancelled.
    bool isPrefetched(const std::string& path) const;
    // Once a frame: pictures decoded ahead become textures, their pixels uploaded by the frames'
    // budget (TextureUploads). Without worker threads the decoder first gets `decodeBudgetMs` of
    // the frame to decode in.
    void prepareAhead(double decodeBudgetMs);
    // Returns once every prefetched picture is decoded: virtual frames (headless) would otherwise
    // outrun the decoding by a number of frames that depends on the machine's load.
    void waitForPrefetches() { prefetched_.waitForAll(); }
    // For virtual frames (headless), which take no real time: a prefetched picture asked for before
    // its decode ended is waited for (or decoded here, if no worker has begun it) and counted as
    // decoded ahead, as it would be after the real time a device spends on the frames between. So
    // the frames need not wait for the decoder, and the count of main-thread decodes is the same
    // run after run.
    void setPrefetchesReadyWhenAsked(bool ready) { prefetchesReadyWhenAsked_ = ready; }
    bool arePrefetchesReadyWhenAsked() const { return prefetchesReadyWhenAsked_; }
    // Pictures decoded on the main thread by addImage(path) since the program started: asked for
    // before they were decoded ahead.
    std::uint64_t getMainThreadDecodes() const { return mainThreadDecodes_; }
    // By key, or by the full path of a relative key; nullptr when absent.
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    // Nothing for a texture held for a prefetch: the step that wants it takes it.
    void removeTextureForKey(const std::string& key);
    // Drops the textures nothing else retains (reference count 1) but those held for a prefetch.
    void removeUnusedTextures();
    void removeAllTextures();
    std::size_t getTextureCount() const { return textures_.size(); }
    // One line per texture (key, reference count, size, memory) and a total line.
    std::string getCachedTextureInfo() const;

private:
    TextureCache() = default;
    std::string keyFor(const std::string& path) const;
    Texture2D* addTexture(const std::string& key, Image&& image, std::optional<OpaqueMask> opaque,
                          Texture2D::Upload upload = Texture2D::Upload::AT_FIRST_DRAW);
    Texture2D* decodeHere(const std::string& key);
    // A picture decoded ahead made a texture that uploads by the frames' budget; nullptr when its
    // decode failed.
    Texture2D* makeTextureAhead(const std::string& key, PictureDecoder::Decoded decoded);

    std::map<std::string, RefPtr<Texture2D>> textures_;
    PictureDecoder prefetched_;
    // Prefetched pictures made textures and not yet asked for, with the cache's second reference.
    std::map<std::string, RefPtr<Texture2D>> heldAhead_;
    std::set<std::string> failedPaths_;
    std::uint64_t mainThreadDecodes_ = 0;
    bool prefetchesReadyWhenAsked_ = false;
};

} // namespace engine::render
