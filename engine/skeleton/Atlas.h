#pragma once

#include "engine/base/ReadResult.h"
#include "engine/base/Vec2.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine::skeleton {

// One texture page of an atlas. Sizes in pixels.
struct AtlasPage {
    std::string name; // file name, relative to the atlas file's folder
    int width = 0, height = 0;
    std::string format;               // e.g. "RGBA8888"; informational
    std::string minFilter = "Linear"; // informational: the texture cache decides filtering
    std::string magFilter = "Linear";
    bool repeatX = false, repeatY = false;
};

// One picture on a page. Pixel rectangle with y down from the page's top, as the atlas writes it.
struct AtlasRegion {
    std::string name;
    int pageIndex = 0;
    int x = 0, y = 0;
    int width = 0, height = 0; // the picture upright (before any rotation on the page)
    bool rotated = false;      // stored a quarter turn counter-clockwise: it covers height x width pixels
    int originalWidth = 0, originalHeight = 0; // before transparent borders were trimmed
    float offsetX = 0.0f, offsetY = 0.0f;      // trimmed picture's bottom-left inside the original, y up
    int index = -1;
    // Texture coordinates (0..1, v = 0 at the page's top row) of the upright picture's corners:
    // bottom-left, bottom-right, top-left, top-right.
    std::array<Vec2, 4> texCoords{};
};

// A text atlas in the common skeleton-atlas format: pages, each followed by its regions.
class Atlas {
public:
    // The atlas, or why the text is not one (the place is "line N").
    static ReadResult<Atlas> parse(const std::string& text);

    const std::vector<AtlasPage>& getPages() const { return pages_; }
    const std::vector<AtlasRegion>& getRegions() const { return regions_; }
    // The first region with the name; null when there is none.
    const AtlasRegion* findRegion(const std::string& name) const;

    // The folder page names are relative to (ends with '/', or empty for the working folder).
    const std::string& getDirectory() const { return directory_; }
    void setDirectory(std::string directory) { directory_ = std::move(directory); }

private:
    std::vector<AtlasPage> pages_;
    std::vector<AtlasRegion> regions_;
    std::string directory_;
};

} // namespace engine::skeleton
