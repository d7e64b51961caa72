#pragma once

#include "engine/base/BlendFunc.h"
#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Untextured shapes built from triangles: dots, segments with round ends, circles, polygons
// and lines. Shapes accumulate until clear(); coordinates are the node's own space (design
// units), colours are straight (not premultiplied) and tinted by the node's displayed colour and
// opacity. With a blend whose destination factor is one-minus-source-alpha the edges get a
// one-unit soft fringe; other blends (multiplying, erasing by source alpha) draw hard edges so
// that every covered pixel gets the same factor.
class DrawNode : public Node {
public:
    static DrawNode* create();
    bool init() override;

    // A filled disc; radius in units.
    void drawDot(const Vec2& center, float radius, const Color4F& color);
    // A stroke `radius` units either side of the line from -> to, with round ends; from == to
    // draws a dot.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    // A straight line getLineWidth() units wide, square ends.
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    // A line through the points, getLineWidth() wide; closed joins the last point to the first.
    void drawPoly(std::span<const Vec2> points, bool closed, const Color4F& color);
    // A filled circle (an ellipse with scaleX != scaleY); angle in radians, counter-clockwise;
    // segments at least 3.
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments, float scaleX, float scaleY,
                         const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments, const Color4F& color);
    // The ring of a circle, getLineWidth() wide, optionally with a spoke to the centre.
    void drawCircle(const Vec2& center, float radius, float angle, unsigned segments, bool drawLineToCenter,
                    const Color4F& color);
    // A filled simple polygon (convex or not) of at least three points, in either winding.
    void drawSolidPoly(std::span<const Vec2> points, const Color4F& color);
    // A filled polygon with a border borderWidth units wide centred on its edges.
    void drawPolygon(std::span<const Vec2> points, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color);
    // Opposite corners of an axis-aligned rectangle.
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    // Removes every shape drawn so far.
    void clear();
    bool isEmpty() const { return shapes_.empty(); }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    // Units; used by drawLine, drawPoly, drawCircle and drawRect.
    void setLineWidth(float width) { lineWidth_ = width; }
    float getLineWidth() const { return lineWidth_; }

    void draw(render::Renderer& renderer, const AffineTransform& worldTransform, std::uint8_t displayedOpacity,
              Color3B displayedColor) override;

private:
    // An area (a ring with its triangles) or a band along a path; meshed in world space at draw
    // time so that the soft fringe is one world unit whatever the node's scale.
    struct Shape {
        enum class Kind { AREA, BAND };
        Kind kind = Kind::AREA;
        std::vector<Vec2> points;
        std::vector<std::uint16_t> triangles; // AREA: indices into points
        float width = 0.0f;                   // BAND: units
        bool closed = false;                  // BAND
        Color4F color;
    };

    void addConvexArea(std::vector<Vec2> ring, const Color4F& color);
    void addBand(std::vector<Vec2> path, bool closed, float width, const Color4F& color);

    std::vector<Shape> shapes_;
    BlendFunc blend_ = BlendFunc::alphaPremultiplied();
    float lineWidth_ = 1.0f;
};

} // namespace engine
