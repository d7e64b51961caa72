#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/SpriteFrame.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine::render {

class PlistValue;

// Sprite frames by name, filled from sprite-sheet plists (TexturePacker formats 2 and 3: a
// "frames" dictionary and "metadata" with "textureFileName" relative to the plist's folder).
// A name already in the cache keeps its first frame; each file removes only what it added.
class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    // Loads the sheet's texture through the TextureCache and adds its frames; loading a file
    // that is already loaded adds nothing. False (logged) when the plist or its texture is
    // missing or broken.
    bool addSpriteFramesWithFile(const std::string& plistPath);
    // Same, with the texture file given instead of the metadata's.
    bool addSpriteFramesWithFile(const std::string& plistPath, const std::string& textureFile);
    bool isSpriteFramesWithFileLoaded(const std::string& plistPath) const;
    // Removes the frames the file added (not those of the same name from elsewhere).
    void removeSpriteFramesFromFile(const std::string& plistPath);

    // Retained by the cache; an existing name is replaced.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // nullptr when unknown.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    // Drops the frames nothing else retains.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    std::size_t getSpriteFrameCount() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;
    bool addFramesFromPlist(const std::string& fullPlistPath, const PlistValue& root, Texture2D* texture);

    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    // Full plist path -> the names it added.
    std::map<std::string, std::vector<std::string>> loadedFiles_;
};

} // namespace engine::render
