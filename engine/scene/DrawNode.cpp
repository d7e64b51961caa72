/*
 * Records shapes as point lists in node space and turns them into coloured triangles each time the
 * node is drawn. The draw methods reduce their input to one of two kinds: a filled ring with
 * triangle indices, or a band along a path. At draw time the points go through the world
 * transform, then emitArea or emitBand adds vertices and indices to a MeshBatch shared by the
 * whole node. The batch reaches the renderer when it is full and once more when it is destroyed.
 * Shapes are meshed in the order they were added, so later ones lie on top.
 */
#include "engine/scene/DrawNode.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Width of the soft edge in world units, centred on the shape's true edge.
constexpr float FRINGE = 1.0f;
// Sharp corners keep their offset at most this many times the band width.
constexpr float MITER_LIMIT = 3.0f;
// Indices are 16-bit; a bigger mesh goes out in several draw calls.
constexpr std::size_t MAX_BATCH_VERTICES = 65535;

// Aims at one segment per 2.5 units of circumference: radius 10 gives 62.8 / 2.5, rounded up to
// 26. Below 16 small discs would look angular, and the cap of 256 bounds the vertex count.
int segmentsForRadius(float radius)
{
    const int segments = static_cast<int>(std::ceil(2.0f * std::numbers::pi_v<float> * std::fabs(radius) / 2.5f));
    return std::clamp(segments, 16, 256);
}

// Drops points within about 0.00001 units of the last kept one, and for a closed outline also a
// last point that repeats the first. The mesh code derives a normal from every edge, and an edge
// without length has no direction to derive it from.
std::vector<Vec2> withoutRepeats(std::vector<Vec2> points, bool closed)
{
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (const Vec2& p : points) {
        if (out.empty() || (p - out.back()).lengthSquared() > 1e-10f) {
            out.push_back(p);
        }
    }
    if (closed && out.size() > 1 && (out.front() - out.back()).lengthSquared() <= 1e-10f) {
        out.pop_back();
    }
    return out;
}

// Shoelace formula: positive for a counter-clockwise ring with y up, negative for a clockwise one.
// The unit square (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1.
float signedArea(std::span<const Vec2> ring)
{
    float area = 0.0f;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        area += ring[i].cross(ring[(i + 1) % ring.size()]);
    }
    return area * 0.5f;
}

// Expects a, b, c counter-clockwise, so that an inside point is left of all three edges. A point
// exactly on an edge counts as inside.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c)
{
    return (b - a).cross(p - a) >= 0.0f && (c - b).cross(p - b) >= 0.0f && (a - c).cross(p - c) >= 0.0f;
}

// Ear clipping: any simple polygon, either winding.
std::vector<std::uint16_t> triangulate(std::span<const Vec2> ring)
{
    // Holds indices into ring, not points, so reversing or erasing here leaves the numbering that
    // the caller's point list uses untouched.
    std::vector<std::uint16_t> remaining(ring.size());
    for (std::size_t i = 0; i < ring.size(); ++i) {
        remaining[i] = static_cast<std::uint16_t>(i);
    }
    // The corner test and insideTriangle below both assume counter-clockwise order.
    if (signedArea(ring) < 0.0f) {
        std::reverse(remaining.begin(), remaining.end());
    }
    std::vector<std::uint16_t> triangles;
    // Needs at least three points: the subtraction is unsigned and would wrap for fewer. A ring of
    // n points yields n - 2 triangles.
    triangles.reserve((ring.size() - 2) * 3);
    while (remaining.size() > 3) {
        const std::size_t n = remaining.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n && !clipped; ++i) {
            const std::uint16_t ia = remaining[(i + n - 1) % n], ib = remaining[i], ic = remaining[(i + 1) % n];
            const Vec2 a = ring[ia], b = ring[ib], c = ring[ic];
            if ((b - a).cross(c - b) <= 0.0f) {
                continue; // a reflex corner is no ear
            }
            // An ear may be cut off only if no other remaining corner lies in it; otherwise the
            // triangle would cover ground outside the polygon.
            const bool blocked = std::any_of(remaining.begin(), remaining.end(), [&](std::uint16_t k) {
                return k != ia && k != ib && k != ic && insideTriangle(ring[k], a, b, c);
            });
            if (!blocked) {
                triangles.insert(triangles.end(), {ia, ib, ic});
                remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
            }
        }
        if (!clipped) {
            break; // self-intersecting or degenerate: the fan below is the best there is
        }
    }
    // Also emits the last triangle of an ordinary polygon, when exactly three corners remain.
    for (std::size_t i = 1; i + 1 < remaining.size(); ++i) {
        triangles.insert(triangles.end(), {remaining[0], remaining[i], remaining[i + 1]});
    }
    return triangles;
}

// The offset direction at a corner between two edges with unit normals n1 and n2, lengthened so
// that both edges move by one unit.
Vec2 miter(Vec2 n1, Vec2 n2)
{
    Vec2 m = n1 + n2;
    // Opposite normals, where a path turns straight back, cancel out and leave no direction to
    // normalize.
    if (m.lengthSquared() < 1e-8f) {
        return n1;
    }
    m = m.normalized();
    // The dot product is the cosine of half the turn. A right angle gives 0.707 and so a length of
    // 1.414; turns sharper than about 141 degrees are held at 3, which keeps spikes short.
    return m * (1.0f / std::max(m.dot(n1), 1.0f / MITER_LIMIT));
}

// What the node adds to each vertex colour in one draw. premultiply is false when the blend
// function itself multiplies the colour by source alpha, since doing both would darken translucent
// shapes.
struct Tint {
    Color3B color;
    float opacity = 1.0f;
    bool premultiply = true;
};

// Coverage scales alpha like opacity does: alpha 0.5, opacity 0.5 and full coverage give 0.25, and
// a full red channel then becomes 0.25 when premultiplied. Without premultiplying, a vertex of
// coverage 0 keeps its colour and only its alpha fades.
Color4B vertexColor(const Color4F& c, float coverage, const Tint& tint)
{
    const float a = std::clamp(c.a * coverage * tint.opacity, 0.0f, 1.0f);
    float r = c.r * tint.color.r / 255.0f;
    float g = c.g * tint.color.g / 255.0f;
    float b = c.b * tint.color.b / 255.0f;
    if (tint.premultiply) {
        r *= a;
        g *= a;
        b *= a;
    }
    return Color4F(r, g, b, a).toColor4B();
}

// Collects triangles and sends them to the renderer in batches that 16-bit indices can address.
class MeshBatch {
public:
    MeshBatch(render::Renderer& renderer, const BlendFunc& blend) : renderer_(renderer), blend_(blend) {}
    MeshBatch(const MeshBatch&) = delete;
    MeshBatch& operator=(const MeshBatch&) = delete;
    // Sends whatever the last shapes left behind, so the renderer must outlive the batch.
    ~MeshBatch() { flush(); }

    // Makes room for `count` more vertices, flushing what is there when needed.
    void reserve(std::size_t count)
    {
        if (vertices_.size() + count > MAX_BATCH_VERTICES) {
            flush();
        }
    }
    // Returns the vertex's index, which is good only until the next flush.
    std::uint16_t add(Vec2 position, Color4B color)
    {
        vertices_.push_back(render::Vertex{position, color, Vec2{0.5f, 0.5f}});
        return static_cast<std::uint16_t>(vertices_.size() - 1);
    }
    void triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) { indices_.insert(indices_.end(), {a, b, c}); }
    // The corners must follow each other around the quad, as the two triangles share the diagonal
    // from a to c.
    void quad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d)
    {
        triangle(a, b, c);
        triangle(a, c, d);
    }
    void flush()
    {
        if (!indices_.empty()) {
            renderer_.drawTriangles(renderer_.getWhiteTexture(), nullptr, blend_, vertices_, indices_);
        }
        // Both lists empty together, because indices count from the start of the current vertex
        // list.
        vertices_.clear();
        indices_.clear();
    }

private:
    render::Renderer& renderer_;
    BlendFunc blend_;
    std::vector<render::Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
};

// Fills a ring already in world space using indices into its points. With hard edges each point
// becomes one vertex. With soft edges it becomes two, a solid one half a fringe inside the true
// edge and a clear one half a fringe outside, and a strip of quads between them makes the fade.
void emitArea(MeshBatch& out, std::span<const Vec2> ring, std::span<const std::uint16_t> triangles,
              const Color4F& color, const Tint& tint, bool soft)
{
    const std::size_t n = ring.size();
    const Color4B solid = vertexColor(color, 1.0f, tint);
    if (!soft) {
        out.reserve(n);
        const std::uint16_t base = out.add(ring[0], solid);
        for (std::size_t i = 1; i < n; ++i) {
            out.add(ring[i], solid);
        }
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
            out.triangle(base + triangles[t], base + triangles[t + 1], base + triangles[t + 2]);
        }
        return;
    }
    const Color4B clear = vertexColor(color, 0.0f, tint);
    // The winding is measured on the transformed points, because a mirroring node transform
    // reverses it. With the wrong sign the fringe would fade inwards.
    const float outward = signedArea(ring) >= 0.0f ? 1.0f : -1.0f;
    std::vector<Vec2> edgeNormals(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 d = (ring[(i + 1) % n] - ring[i]).normalized();
        // For a counter-clockwise ring the outside is to the right of each edge: direction (1, 0)
        // gives (0, -1).
        edgeNormals[i] = Vec2{d.y, -d.x} * outward;
    }
    out.reserve(2 * n);
    std::uint16_t base = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 offset = miter(edgeNormals[(i + n - 1) % n], edgeNormals[i]) * (FRINGE * 0.5f);
        const std::uint16_t inner = out.add(ring[i] - offset, solid);
        out.add(ring[i] + offset, clear);
        // Earlier shapes may already be in the batch, so the indices start from wherever the first
        // vertex landed.
        if (i == 0) {
            base = inner;
        }
    }
    // Solid and clear vertices alternate, so point i has its solid vertex at base + 2i and its
    // clear one right after.
    auto inner = [&](std::size_t i) { return static_cast<std::uint16_t>(base + 2 * i); };
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        out.triangle(inner(triangles[t]), inner(triangles[t + 1]), inner(triangles[t + 2]));
    }
    for (std::size_t i = 0; i < n; ++i) {
        // Wraps around, so that the last edge joins back to the first point.
        const std::size_t j = (i + 1) % n;
        out.quad(inner(i), inner(j), static_cast<std::uint16_t>(inner(j) + 1),
                 static_cast<std::uint16_t>(inner(i) + 1));
    }
}

// Strokes a path already in world space by placing a row of vertices across it at each point and
// joining neighbouring rows with quads. A soft row has four vertices (clear, solid, solid, clear),
// a hard row two. An open path has one segment fewer than points, a closed one as many. Needs at
// least two points.
void emitBand(MeshBatch& out, std::span<const Vec2> path, bool closed, float halfWidth, const Color4F& color,
              const Tint& tint, bool soft)
{
    const std::size_t n = path.size();
    const std::size_t segmentCount = closed ? n : n - 1;
    std::vector<Vec2> segmentNormals(segmentCount);
    for (std::size_t i = 0; i < segmentCount; ++i) {
        const Vec2 d = (path[(i + 1) % n] - path[i]).normalized();
        segmentNormals[i] = Vec2{-d.y, d.x};
    }
    // The ends of an open path use their only segment's normal, which makes them square. Other
    // points get the miter of the segments on both sides, so the band keeps its width through
    // corners up to the miter limit.
    auto pointNormal = [&](std::size_t i) {
        if (!closed && i == 0) {
            return segmentNormals.front();
        }
        if (!closed && i == n - 1) {
            return segmentNormals.back();
        }
        return miter(segmentNormals[(i + segmentCount - 1) % segmentCount], segmentNormals[i % segmentCount]);
    };

    // A band thinner than the fringe keeps its centre line and fades instead of vanishing.
    const float core = soft ? std::max(halfWidth - FRINGE * 0.5f, 0.0f) : halfWidth;
    const float edge = halfWidth + FRINGE * 0.5f;
    const float coverage = soft && halfWidth < FRINGE * 0.5f ? 2.0f * halfWidth / FRINGE : 1.0f;
    const Color4B solid = vertexColor(color, coverage, tint);
    const Color4B clear = vertexColor(color, 0.0f, tint);
    const std::size_t perPoint = soft ? 4 : 2;
    out.reserve(perPoint * n);
    std::uint16_t base = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 normal = pointNormal(i);
        std::uint16_t first = 0;
        if (soft) {
            first = out.add(path[i] + normal * edge, clear);
            out.add(path[i] + normal * core, solid);
            out.add(path[i] - normal * core, solid);
            out.add(path[i] - normal * edge, clear);
        } else {
            first = out.add(path[i] + normal * core, solid);
            out.add(path[i] - normal * core, solid);
        }
        if (i == 0) {
            base = first;
        }
    }
    for (std::size_t s = 0; s < segmentCount; ++s) {
        const auto a = static_cast<std::uint16_t>(base + perPoint * s);
        // The modulo matters only for the closing segment of a closed path, which ends at the
        // first row.
        const auto b = static_cast<std::uint16_t>(base + perPoint * ((s + 1) % n));
        // Joins each pair of neighbouring vertices in the rows: three strips when soft, one when
        // hard.
        for (std::size_t k = 0; k + 1 < perPoint; ++k) {
            const auto at = [&](std::uint16_t first, std::size_t step) {
                return static_cast<std::uint16_t>(first + step);
            };
            out.quad(at(a, k), at(b, k), at(b, k + 1), at(a, k + 1));
        }
    }
}

// The square root of the area scale, one factor for all directions: scaling by 4 across and 1 up
// gives 2. The absolute value lets a mirrored transform count like a plain one.
float transformScale(const AffineTransform& t)
{
    return std::sqrt(std::fabs(t.a * t.d - t.b * t.c));
}

} // namespace

DrawNode* DrawNode::create()
{
    return createAutoreleased<DrawNode>();
}

bool DrawNode::init()
{
    return Node::init();
}

// Fans triangles out from point 0: (0,1,2), (0,2,3) and so on. That fits only a convex ring, in
// either winding; others go through drawSolidPoly. Rings with fewer than three distinct points add
// nothing.
void DrawNode::addConvexArea(std::vector<Vec2> ring, const Color4F& color)
{
    ring = withoutRepeats(std::move(ring), true);
    if (ring.size() < 3) {
        return;
    }
    Shape shape;
    shape.kind = Shape::Kind::AREA;
    for (std::size_t i = 1; i + 1 < ring.size(); ++i) {
        shape.triangles.insert(shape.triangles.end(),
                               {std::uint16_t(0), static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(i + 1)});
    }
    shape.points = std::move(ring);
    shape.color = color;
    shapes_.push_back(std::move(shape));
}

void DrawNode::addBand(std::vector<Vec2> path, bool closed, float width, const Color4F& color)
{
    path = withoutRepeats(std::move(path), closed);
    // Two distinct points cannot enclose anything; closing them would stroke the same line there
    // and back.
    if (closed && path.size() < 3) {
        closed = false;
    }
    if (path.size() < 2 || width <= 0.0f) {
        return;
    }
    Shape shape;
    shape.kind = Shape::Kind::BAND;
    shape.points = std::move(path);
    shape.width = width;
    shape.closed = closed;
    shape.color = color;
    shapes_.push_back(std::move(shape));
}

void DrawNode::drawDot(const Vec2& center, float radius, const Color4F& color)
{
    drawSolidCircle(center, radius, 0.0f, static_cast<unsigned>(segmentsForRadius(radius)), color);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color)
{
    const Vec2 along = to - from;
    // Too short to give a direction for the round ends.
    if (along.lengthSquared() < 1e-10f) {
        drawDot(from, radius, color);
        return;
    }
    const Vec2 d = along.normalized();
    const Vec2 n{-d.y, d.x};
    // Each end gets half the segments of a full circle. A radius of 10 makes 13 steps, so 14
    // points per end and 28 in the ring; the long sides are the edges between the two ends.
    const int half = std::max(8, segmentsForRadius(radius) / 2);
    std::vector<Vec2> ring;
    ring.reserve(2 * static_cast<std::size_t>(half) + 2);
    const float pi = std::numbers::pi_v<float>;
    // Round end at `to` from the left side through the tip to the right, then back around `from`.
    for (int k = 0; k <= half; ++k) {
        const float phi = pi * 0.5f - pi * static_cast<float>(k) / static_cast<float>(half);
        ring.push_back(to + (d * std::cos(phi) + n * std::sin(phi)) * radius);
    }
    for (int k = 0; k <= half; ++k) {
        const float phi = -pi * 0.5f - pi * static_cast<float>(k) / static_cast<float>(half);
        ring.push_back(from + (d * std::cos(phi) + n * std::sin(phi)) * radius);
    }
    addConvexArea(std::move(ring), color);
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color)
{
    addBand({from, to}, false, lineWidth_, color);
}

void DrawNode::drawPoly(std::span<const Vec2> points, bool closed, const Color4F& color)
{
    addBand(std::vector<Vec2>(points.begin(), points.end()), closed, lineWidth_, color);
}

// The angle turns the points before the scales apply, so an ellipse keeps its axes along x and y;
// the angle only moves the corners around it.
void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments, float scaleX,
                               float scaleY, const Color4F& color)
{
    segments = std::max(segments, 3u);
    std::vector<Vec2> ring;
    ring.reserve(segments);
    for (unsigned i = 0; i < segments; ++i) {
        const float a = angle + 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        ring.push_back(center + Vec2{std::cos(a) * radius * scaleX, std::sin(a) * radius * scaleY});
    }
    addConvexArea(std::move(ring), color);
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments, const Color4F& color)
{
    drawSolidCircle(center, radius, angle, segments, 1.0f, 1.0f, color);
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned segments, bool drawLineToCenter,
                          const Color4F& color)
{
    segments = std::max(segments, 3u);
    std::vector<Vec2> ring;
    ring.reserve(segments);
    for (unsigned i = 0; i < segments; ++i) {
        const float a = angle + 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        ring.push_back(center + Vec2{std::cos(a), std::sin(a)} * radius);
    }
    // Copied before the ring is moved away; the spoke starts here, at the given angle.
    const Vec2 first = ring.front();
    addBand(std::move(ring), true, lineWidth_, color);
    if (drawLineToCenter) {
        addBand({first, center}, false, lineWidth_, color);
    }
}

// Takes concave outlines as well, which is why it triangulates instead of fanning. Outlines with
// fewer than three distinct points are ignored.
void DrawNode::drawSolidPoly(std::span<const Vec2> points, const Color4F& color)
{
    std::vector<Vec2> ring = withoutRepeats(std::vector<Vec2>(points.begin(), points.end()), true);
    // A soft edge needs two vertices per point, so the limit of 32767 points makes at most 65534,
    // which one batch can still hold.
    if (ring.size() < 3 || ring.size() > MAX_BATCH_VERTICES / 2) {
        return;
    }
    Shape shape;
    shape.kind = Shape::Kind::AREA;
    shape.triangles = triangulate(ring);
    shape.points = std::move(ring);
    shape.color = color;
    shapes_.push_back(std::move(shape));
}

// The fill goes in first so that the border covers its edge; the inner half of the border overlaps
// the fill. Fully transparent parts add no shape.
void DrawNode::drawPolygon(std::span<const Vec2> points, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor)
{
    if (fillColor.a > 0.0f) {
        drawSolidPoly(points, fillColor);
    }
    if (borderWidth > 0.0f && borderColor.a > 0.0f) {
        addBand(std::vector<Vec2>(points.begin(), points.end()), true, borderWidth, borderColor);
    }
}

void DrawNode::drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color)
{
    addConvexArea({p1, p2, p3}, color);
}

// The corners may come in either order. A rectangle without width or height collapses to two
// points and is stroked as a plain line.
void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color)
{
    addBand({origin, {destination.x, origin.y}, destination, {origin.x, destination.y}}, true, lineWidth_, color);
}

// The corners may come in either order; without width or height nothing is added.
void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color)
{
    addConvexArea({origin, {destination.x, origin.y}, destination, {origin.x, destination.y}}, color);
}

void DrawNode::clear()
{
    shapes_.clear();
}

void DrawNode::draw(render::Renderer& renderer, const AffineTransform& worldTransform, std::uint8_t displayedOpacity,
                    Color3B displayedColor)
{
    if (shapes_.empty()) {
        return;
    }
    // Blends that treat alpha as coverage take the soft fringe; the others must see full coverage.
    const bool soft = blend_.dst == BlendFunc::ONE_MINUS_SRC_ALPHA;
    // With a source factor of source alpha GL multiplies by alpha itself.
    const Tint tint{displayedColor, displayedOpacity / 255.0f, blend_.src != BlendFunc::SRC_ALPHA};
    const float scale = transformScale(worldTransform);
    // One batch serves all shapes, as they share the white texture and the blend function. Its
    // destructor sends the rest when this method returns.
    MeshBatch batch(renderer, blend_);
    std::vector<Vec2> world;
    for (const Shape& shape : shapes_) {
        // The buffer is reused from shape to shape, and the emit functions read it only during
        // their call.
        world.resize(shape.points.size());
        std::transform(shape.points.begin(), shape.points.end(), world.begin(),
                       [&](const Vec2& p) { return worldTransform.apply(p); });
        if (shape.kind == Shape::Kind::AREA) {
            emitArea(batch, world, shape.triangles, shape.color, tint, soft);
        } else {
            // Points are transformed but the width is a plain number, so it is scaled here: width
            // 3 at scale 2 is 6 world units, a half width of 3.
            emitBand(batch, world, shape.closed, shape.width * scale * 0.5f, shape.color, tint, soft);
        }
    }
}

} // namespace engine
