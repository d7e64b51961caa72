#pragma once

#include "engine/base/Rect.h"
#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/Polygon.h"

#include <string>
#include <vector>

namespace engine::skeleton {

class Skeleton;

// The polygons of the bounding boxes a skeleton shows, in the skeleton node's space, as posed
// when update() last ran (they do not follow later animation by themselves). A value type: copy
// it to keep a hit area.
class SkeletonBounds {
public:
    // Recomputes every polygon from the slots that show a bounding box now, and the bounds around them.
    void update(const Skeleton& skeleton);

    bool isEmpty() const { return entries_.empty(); }
    std::size_t getPolygonCount() const { return entries_.size(); }
    // In slot order. Index < getPolygonCount().
    const Polygon& getPolygon(std::size_t index) const { return entries_[index].polygon; }
    const Attachment& getBoundingBox(std::size_t index) const { return *entries_[index].attachment; }
    const std::string& getSlotName(std::size_t index) const { return entries_[index].slotName; }

    // Null when the attachment was not shown at the last update.
    const Polygon* getPolygon(const Attachment* boundingBox) const;
    const Polygon* getPolygon(const std::string& attachmentName) const;
    const Polygon* getPolygonForSlot(const std::string& slotName) const;

    // The first bounding box (in slot order) containing the point (even-odd rule); null when none.
    const Attachment* containsPoint(float x, float y) const;
    // The first bounding box with an edge the segment touches or crosses; null when none.
    const Attachment* intersectsSegment(float x1, float y1, float x2, float y2) const;

    // Axis-aligned bounds around every polygon; an empty rectangle when there is none.
    const Rect& getAabb() const { return aabb_; }
    bool aabbContainsPoint(float x, float y) const;
    // True when the segment meets the bounds (a cheap test before the polygon ones).
    bool aabbIntersectsSegment(float x1, float y1, float x2, float y2) const;

private:
    struct Entry {
        std::string slotName;
        const Attachment* attachment = nullptr;
        Polygon polygon;
    };
    std::vector<Entry> entries_;
    Rect aabb_;
};

} // namespace engine::skeleton
