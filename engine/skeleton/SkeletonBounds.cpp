/*
 * Keeps a posed snapshot of a skeleton's bounding boxes for hit tests. update() walks the slots,
 * turns each shown box into a polygon through worldPolygon and widens aabb_ around it. The queries
 * read only that stored result, so update() has to run first and again after the pose changes.
 * Entries hold plain pointers to attachments, which must stay alive as long as the entries are
 * used.
 */
#include "engine/skeleton/SkeletonBounds.h"

#include "engine/skeleton/Skeleton.h"

namespace engine::skeleton {

namespace {

// A weighted vertex is a blend: each bone places its own local position, and the results are
// summed by weight. Two bones at weight 0.5 that give (0, 0) and (10, 0) put the vertex at (5, 0).
// Unweighted boxes follow the slot's bone alone.
Polygon worldPolygon(const BoundingBoxAttachment& box, const Bone& slotBone, const std::vector<Bone>& bones)
{
    Polygon polygon;
    polygon.vertices.reserve(box.getVertexCount());
    if (!box.isWeighted()) {
        for (const Vec2& local : box.vertices) {
            polygon.vertices.push_back(slotBone.localToWorld(local));
        }
        return polygon;
    }
    for (const auto& weights : box.weightedVertices) {
        Vec2 world;
        for (const BoneWeight& weight : weights) {
            world += bones[static_cast<std::size_t>(weight.boneIndex)].localToWorld(weight.position) * weight.weight;
        }
        polygon.vertices.push_back(world);
    }
    return polygon;
}

} // namespace

void SkeletonBounds::update(const Skeleton& skeleton)
{
    entries_.clear();
    aabb_ = {};
    for (const Slot& slot : skeleton.getSlots()) {
        const Attachment* attachment = slot.getAttachment();
        const BoundingBoxAttachment* box = attachment ? attachment->asBoundingBox() : nullptr;
        if (!box) {
            continue;
        }
        Entry entry{slot.getName(), attachment, worldPolygon(*box, slot.getBone(), skeleton.getBones())};
        const Rect bounds = entry.polygon.getBounds();
        // The first box replaces the empty rectangle instead of being merged with it. This relies
        // on testing entries_ before the push below.
        aabb_ = entries_.empty() ? bounds : aabb_.unionWithRect(bounds);
        entries_.push_back(std::move(entry));
    }
}

// Matches by address, not content. The result points into entries_, so the next update()
// invalidates it.
const Polygon* SkeletonBounds::getPolygon(const Attachment* boundingBox) const
{
    for (const Entry& entry : entries_) {
        if (entry.attachment == boundingBox) {
            return &entry.polygon;
        }
    }
    return nullptr;
}

// When several slots show attachments of the same name, the earliest slot wins.
const Polygon* SkeletonBounds::getPolygon(const std::string& attachmentName) const
{
    for (const Entry& entry : entries_) {
        if (entry.attachment->name == attachmentName) {
            return &entry.polygon;
        }
    }
    return nullptr;
}

const Polygon* SkeletonBounds::getPolygonForSlot(const std::string& slotName) const
{
    for (const Entry& entry : entries_) {
        if (entry.slotName == slotName) {
            return &entry.polygon;
        }
    }
    return nullptr;
}

const Attachment* SkeletonBounds::containsPoint(float x, float y) const
{
    for (const Entry& entry : entries_) {
        if (entry.polygon.containsPoint({x, y})) {
            return entry.attachment;
        }
    }
    return nullptr;
}

const Attachment* SkeletonBounds::intersectsSegment(float x1, float y1, float x2, float y2) const
{
    for (const Entry& entry : entries_) {
        if (entry.polygon.intersectsSegment({x1, y1}, {x2, y2})) {
            return entry.attachment;
        }
    }
    return nullptr;
}

bool SkeletonBounds::aabbContainsPoint(float x, float y) const
{
    // Without the emptiness test, the default rectangle would be queried as if it were real
    // bounds.
    return !entries_.empty() && aabb_.containsPoint({x, y});
}

bool SkeletonBounds::aabbIntersectsSegment(float x1, float y1, float x2, float y2) const
{
    if (entries_.empty()) {
        return false;
    }
    // A segment wholly inside crosses no edge: with bounds from 0 to 10, (4, 4) to (6, 6) is
    // caught only here.
    if (aabb_.containsPoint({x1, y1}) || aabb_.containsPoint({x2, y2})) {
        return true;
    }
    // Corners go round the outline in order; swapping two would make the edges cross.
    const Polygon box{{{aabb_.getMinX(), aabb_.getMinY()},
                       {aabb_.getMaxX(), aabb_.getMinY()},
                       {aabb_.getMaxX(), aabb_.getMaxY()},
                       {aabb_.getMinX(), aabb_.getMaxY()}}};
    return box.intersectsSegment({x1, y1}, {x2, y2});
}

} // namespace engine::skeleton
