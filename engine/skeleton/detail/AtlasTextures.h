#pragma once

#include "engine/base/RefPtr.h"
#include "engine/skeleton/Atlas.h"

#include <memory>
#include <vector>

namespace engine::render {
class Texture2D;
}

namespace engine::skeleton {

// The textures of an atlas's pages, loaded through the texture cache on first use (drawing needs a
// GL context; loading and posing do not).
class AtlasTextures {
public:
    AtlasTextures();
    ~AtlasTextures();
    AtlasTextures(const AtlasTextures&) = delete;
    AtlasTextures& operator=(const AtlasTextures&) = delete;

    void setAtlas(std::shared_ptr<const Atlas> atlas);
    const Atlas* getAtlas() const { return atlas_.get(); }
    // Null (logged once) when the page's picture cannot be loaded or its name leaves the atlas's folder.
    render::Texture2D* getPageTexture(int pageIndex);

private:
    std::shared_ptr<const Atlas> atlas_;
    std::vector<RefPtr<render::Texture2D>> textures_;
    std::vector<bool> tried_;
};

} // namespace engine::skeleton
