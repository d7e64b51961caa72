#include "engine/skeleton/Polygon.h"

#include <algorithm>

namespace engine::skeleton {

namespace {

// Sign of the turn a -> b -> c: > 0 counter-clockwise, 0 collinear. Doubles keep float inputs exact
// enough that collinear points give exactly 0.
double orientation(Vec2 a, Vec2 b, Vec2 c)
{
    return (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
}

// For a point collinear with the segment: does it lie within the segment's box?
bool withinBox(Vec2 a, Vec2 b, Vec2 p)
{
    return p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) &&
           p.y <= std::max(a.y, b.y);
}

int sign(double value)
{
    return (value > 0.0) - (value < 0.0);
}

bool segmentsMeet(Vec2 a, Vec2 b, Vec2 p, Vec2 q)
{
    const int o1 = sign(orientation(a, b, p));
    const int o2 = sign(orientation(a, b, q));
    const int o3 = sign(orientation(p, q, a));
    const int o4 = sign(orientation(p, q, b));
    if (o1 * o2 < 0 && o3 * o4 < 0) {
        return true;
    }
    // Collinear or touching cases: an end point lying on the other segment.
    return (o1 == 0 && withinBox(a, b, p)) || (o2 == 0 && withinBox(a, b, q)) || (o3 == 0 && withinBox(p, q, a)) ||
           (o4 == 0 && withinBox(p, q, b));
}

} // namespace

bool Polygon::containsPoint(Vec2 point) const
{
    bool inside = false;
    const std::size_t count = vertices.size();
    if (count < 3) {
        return false;
    }
    for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
        const Vec2& vi = vertices[i];
        const Vec2& vj = vertices[j];
        if ((vi.y > point.y) != (vj.y > point.y)) {
            const double crossingX = vi.x + (double(point.y) - vi.y) * (double(vj.x) - vi.x) / (double(vj.y) - vi.y);
            if (point.x < crossingX) {
                inside = !inside;
            }
        }
    }
    return inside;
}

bool Polygon::intersectsSegment(Vec2 a, Vec2 b) const
{
    const std::size_t count = vertices.size();
    if (count < 2) {
        return false;
    }
    for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
        if (segmentsMeet(a, b, vertices[j], vertices[i])) {
            return true;
        }
    }
    return false;
}

Rect Polygon::getBounds() const
{
    if (vertices.empty()) {
        return {};
    }
    float minX = vertices[0].x, maxX = vertices[0].x, minY = vertices[0].y, maxY = vertices[0].y;
    for (const Vec2& v : vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace engine::skeleton
