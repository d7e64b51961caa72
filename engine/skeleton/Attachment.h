#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"

#include <array>
#include <string>
#include <variant>
#include <vector>

namespace engine::skeleton {

// A picture from the atlas, placed in its bone's space.
struct RegionAttachment {
    std::string path; // the atlas region's name
    float x = 0.0f, y = 0.0f;
    float rotation = 0.0f; // degrees, counter-clockwise
    float scaleX = 1.0f, scaleY = 1.0f;
    float width = 0.0f, height = 0.0f;
    Color4F color;

    // Filled when the atlas region is found: corners in bone space and texture coordinates,
    // both ordered bottom-left, bottom-right, top-left, top-right.
    int pageIndex = -1; // -1: no region, nothing is drawn
    std::array<Vec2, 4> corners{};
    std::array<Vec2, 4> texCoords{};
};

// One vertex of a weighted polygon: a position in one bone's space and that bone's share.
struct BoneWeight {
    int boneIndex = 0;
    Vec2 position;
    float weight = 0.0f;
};

// An invisible polygon used for hit tests.
struct BoundingBoxAttachment {
    // Unweighted polygons keep one vertex per corner in their slot's bone space.
    std::vector<Vec2> vertices;
    // Weighted polygons keep, per corner, the bones that pull it (weights sum to 1).
    std::vector<std::vector<BoneWeight>> weightedVertices;
    bool isWeighted() const { return !weightedVertices.empty(); }
    std::size_t getVertexCount() const { return isWeighted() ? weightedVertices.size() : vertices.size(); }
};

struct Attachment {
    std::string name;
    std::variant<RegionAttachment, BoundingBoxAttachment> data;

    const RegionAttachment* asRegion() const { return std::get_if<RegionAttachment>(&data); }
    RegionAttachment* asRegion() { return std::get_if<RegionAttachment>(&data); }
    const BoundingBoxAttachment* asBoundingBox() const { return std::get_if<BoundingBoxAttachment>(&data); }
};

} // namespace engine::skeleton
