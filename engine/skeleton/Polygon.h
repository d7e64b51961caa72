#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

#include <vector>

namespace engine::skeleton {

// A closed polygon: each vertex joins the next, the last joins the first. Any winding, may be concave.
struct Polygon {
    std::vector<Vec2> vertices;

    // Even-odd rule. A point on the boundary is inside on left and bottom edges and outside on
    // right and top ones (half-open, so polygons sharing an edge never both claim a point).
    bool containsPoint(Vec2 point) const;
    // True when the segment from a to b touches or crosses at least one edge. A segment lying
    // wholly inside (or outside) without meeting an edge gives false.
    bool intersectsSegment(Vec2 a, Vec2 b) const;
    // Axis-aligned bounds; an empty rectangle at the origin for no vertices.
    Rect getBounds() const;
};

} // namespace engine::skeleton
