#pragma once

#include "engine/base/BlendFunc.h"
#include "engine/base/Rect.h"
#include "engine/render/Renderer.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine::render {

// Pixels of a frame buffer, origin bottom left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    long long area() const { return isEmpty() ? 0 : (long long)width * height; }
    bool operator==(const PixelRect&) const = default;
};

PixelRect intersect(const PixelRect& a, const PixelRect& b);
PixelRect unite(const PixelRect& a, const PixelRect& b);

// What the pixels of a frame depend on besides its draws: when any of it changes, nothing of the
// last frame can be kept.
struct FrameSetting {
    unsigned framebuffer = 0;
    PixelRect surface;
    Rect viewport; // where the canvas lies, exact pixels
    Size design;
    Color4F clearColor;
    bool cleared = false; // the frame starts from clearColor (not spared by an opaque first picture)
    bool operator==(const FrameSetting&) const = default;
};

// One draw of a frame into its own target, as far as its pixels go.
struct DrawKey {
    std::uint64_t texture = 0; // the texture's content id
    std::uint64_t program = 0; // the program state's content id; 0: the default program
    // The content ids of a custom program's sampler textures (units 1..); more of them than fit
    // make the draw one that always counts as changed.
    std::array<std::uint64_t, 4> samplers{};
    bool alwaysChanged = false;
    BlendFunc blend;
    bool opaque = false;
    PixelRect clip;   // the scissor, or the viewport
    PixelRect bounds; // the pixels it may touch, within clip
};

// Finds where a frame differs from the last one drawn into the same surface, so that a surface
// that keeps its pixels from frame to frame (a preserved window buffer) is redrawn only there.
// A pixel is kept when the draws that touch it are the same draws in the same order as in the
// last frame; the pixels of every draw that is new, gone or changed are redrawn. The result is a
// few disjoint rectangles, so each pixel is redrawn once.
class FrameDamage {
public:
    // Past this many rectangles the nearest are merged: each costs one more pass over the draws.
    static constexpr std::size_t MAX_RECTS = 12;

    void begin(const FrameSetting& setting);
    void add(const DrawKey& key, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices);
    // The rectangles to redraw, inside the surface; the whole surface when the last frame is
    // unknown or its setting differs. The frame becomes the one the next is compared with.
    std::vector<PixelRect> finish(bool cleared);
    // The surface no longer holds the last frame (drawn over by something else).
    void forget() { last_.valid = false; }
    unsigned getFramebuffer() const { return last_.setting.framebuffer; }

private:
    struct Draw {
        DrawKey key;
        std::uint64_t hash = 0;
        std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    };
    struct Frame {
        bool valid = false;
        FrameSetting setting;
        std::vector<Draw> draws;
        std::vector<Vertex> vertices;
        std::vector<std::uint16_t> indices;
    };

    static bool same(const Frame& a, const Draw& da, const Frame& b, const Draw& db);
    std::vector<PixelRect> changedBounds() const;

    Frame last_;
    Frame current_;
};

// Disjoint rectangles covering every given one: overlapping ones are merged, and past maxRects
// the pair whose merge adds the least area.
std::vector<PixelRect> coverDisjoint(const std::vector<PixelRect>& rects, std::size_t maxRects);
// Disjoint rectangles whose union is exactly that of the given ones: bands cut at every top and
// bottom edge, the spans each band covers, a span carried on down while the next band has it too.
std::vector<PixelRect> exactCover(const std::vector<PixelRect>& rects);

} // namespace engine::render
