#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/BlendFunc.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {
}

namespace engine::render {

// position: world design units; color premultiplied by the caller; texCoord 0..1, v = 0 at the
// texture's first (top) row.
struct Vertex {
    Vec2 position;
    Color4B color;
    Vec2 texCoord;
};

struct FrameStats {
    // Those the frame's batches take when drawn whole (a frame that redraws only what changed
    // may send fewer, and one without pixels sends none).
    std::size_t drawCalls = 0;
    std::size_t quads = 0;
    std::size_t triangles = 0;
    // Milliseconds of the main thread's CPU spent in GL calls: the driver's share of the frame.
    double driverCpuMs = 0;
    // The share of the surface's pixels the frame drew: 1 for a whole frame, less where only what
    // changed was redrawn, 0 for a frame without pixels.
    double redrawnShare = 0;
    // Where the frame drew: pixels of the surface, origin bottom left (the whole surface for a
    // frame drawn whole, nothing for a frame without pixels).
    std::vector<Rect> redrawn;
};

class Texture2D;
class ProgramState;

// Batches triangles into one dynamic vertex/index buffer and draws them with GL ES 2.0.
class Renderer {
public:
    Renderer(); // a GL ES 2.0 context must be current
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the bound frame buffer and draws the design canvas (design units, origin bottom left)
    // into `viewport` (frame buffer pixels) with an orthographic projection. surface: the frame
    // buffer's pixels; where it is given and the frame's first picture is opaque and covers it all,
    // the clear is spared. surfaceKeepsPixels: the frame buffer still holds the last frame drawn
    // into it (a preserved window buffer, an off-screen frame); then the frame's draws wait for
    // endFrame and only the pixels where the frame differs from the last one are drawn again.
    void beginFrame(const Rect& viewport, const Size& design, Color4F clearColor = {0, 0, 0, 1}, Size surface = {},
                    bool surfaceKeepsPixels = false);
    // Consecutive calls with the same texture, program state and blend function batch into one
    // draw call. programState nullptr = default textured program; texture nullptr = white.
    void drawTriangles(Texture2D* texture, ProgramState* programState, BlendFunc blend,
                       std::span<const Vertex> vertices, std::span<const std::uint16_t> indices);
    // corners: bottom-left, bottom-right, top-left, top-right
    void drawQuad(Texture2D* texture, ProgramState* programState, BlendFunc blend,
                  const std::array<Vertex, 4>& corners);
    void flush();
    void endFrame();
    // false: the frame's own target gets no pixels (no clear, no draw calls sent to GL); the
    // draw list is still built, batched and counted, and render textures still draw. Default true.
    void setRasterising(bool rasterising);
    bool isRasterising() const;
    const FrameStats& getFrameStats() const; // of the last ended frame
    // Counters of the frame in progress.
    const FrameStats& getCurrentFrameStats() const;
    Texture2D* getWhiteTexture(); // 1x1 white, for untextured shapes (DrawNode, LayerColor)

    // Rectangular clipping in world design units; nested pushes intersect.
    void pushScissor(const Rect& worldRect);
    void popScissor();

    // Draw into a frame buffer (RenderTexture); nested pushes work; pop restores the previous
    // target and projection. designRect: the design-unit area that maps onto the whole target.
    void pushRenderTarget(unsigned framebuffer, const Size& pixelSize, const Rect& designRect);
    void popRenderTarget();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine::render
