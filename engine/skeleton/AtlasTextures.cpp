/*
 * Loads an atlas's page textures on first request and keeps them by page index. setAtlas() makes
 * one slot per page and forgets earlier results; getPageTexture() checks the page name, asks the
 * shared texture cache for the image and remembers the outcome. Without an atlas, or for an index
 * out of range, it returns null.
 */
#include "engine/skeleton/detail/AtlasTextures.h"

#include "engine/platform/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

#include <sstream>

namespace engine::skeleton {

namespace {

// Page names come from the atlas file: they may only name files in the atlas's own folder tree.
bool staysInFolder(const std::string& name)
{
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) {
        return false;
    }
    std::istringstream parts(name);
    std::string part;
    while (std::getline(parts, part, '/')) {
        // Only a whole ".." part is refused, so a name such as "a..b.png" still passes.
        if (part == "..") {
            return false;
        }
    }
    return true;
}

} // namespace

AtlasTextures::AtlasTextures() = default;
AtlasTextures::~AtlasTextures() = default;

void AtlasTextures::setAtlas(std::shared_ptr<const Atlas> atlas)
{
    atlas_ = std::move(atlas);
    const std::size_t pageCount = atlas_ ? atlas_->getPages().size() : 0;
    textures_.assign(pageCount, RefPtr<render::Texture2D>());
    tried_.assign(pageCount, false);
}

render::Texture2D* AtlasTextures::getPageTexture(int pageIndex)
{
    if (!atlas_ || pageIndex < 0 || static_cast<std::size_t>(pageIndex) >= textures_.size()) {
        return nullptr;
    }
    const auto index = static_cast<std::size_t>(pageIndex);
    if (!tried_[index]) {
        // Marked before the attempt, so a page that fails warns once and then returns null until
        // setAtlas() is called again.
        tried_[index] = true;
        const std::string& name = atlas_->getPages()[index].name;
        if (!staysInFolder(name)) {
            platform::warn("skeleton", "atlas page \"" + name + "\" is outside the atlas's folder; not loaded");
        } else {
            textures_[index] = render::TextureCache::getInstance().addImage(atlas_->getDirectory() + name);
            if (!textures_[index]) {
                platform::warn("skeleton", "atlas page \"" + atlas_->getDirectory() + name + "\" cannot be loaded");
            }
        }
    }
    return textures_[index].get();
}

} // namespace engine::skeleton
