#include "engine/render/Renderer.h"

#include "engine/platform/detail/CpuTime.h"
#include "engine/render/Image.h"
#include "engine/render/Program.h"
#include "engine/render/ProgramState.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/FrameDamage.h"
#include "engine/render/detail/GLHandle.h"
#include "engine/render/detail/LogOnce.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

namespace engine::render {

namespace {

using Mat4 = std::array<float, 16>;

struct BufferDeleter {
    void operator()(unsigned name) const { glDeleteBuffers(1, &name); }
};

// One entry of the target stack: where pixels go and how design units map to them. The scissor
// list is a stack too; pushScissor intersects a new rectangle with the one before it, so the last
// entry alone is the clip in force.
struct Target {
    unsigned framebuffer = 0;
    PixelRect viewport;
    Rect viewportExact; // the viewport before rounding, to map design units to pixels
    Rect designRect;
    Mat4 projection{};
    std::vector<PixelRect> scissors;

    // No value means unclipped. An empty rectangle is different: it lets nothing through.
    std::optional<PixelRect> scissor() const
    {
        return scissors.empty() ? std::nullopt : std::optional(scissors.back());
    }
};

// A 16-bit index runs from 0 to 65535, hence one more vertex than its largest value.
constexpr std::size_t MAX_BATCH_VERTICES = std::numeric_limits<std::uint16_t>::max() + std::size_t(1);
// Corners come as bottom left, bottom right, top left, top right; the two triangles share the edge
// between 1 and 2.
constexpr std::array<std::uint16_t, 6> QUAD_INDICES{0, 1, 2, 2, 1, 3};

// Maps the rectangle to clip space, -1 to 1 on both axes, column by column as GL stores it. With
// origin x 100 and width 200, m[0] is 0.01 and m[12] is -2, so x 100 lands on -1 and x 300 on 1. A
// zero side counts as 1 to avoid a division by zero.
Mat4 orthographic(const Rect& r)
{
    const float w = r.size.width != 0.0f ? r.size.width : 1.0f;
    const float h = r.size.height != 0.0f ? r.size.height : 1.0f;
    Mat4 m{};
    m[0] = 2.0f / w;
    m[5] = 2.0f / h;
    m[10] = -1.0f;
    m[12] = -1.0f - 2.0f * r.origin.x / w;
    m[13] = -1.0f - 2.0f * r.origin.y / h;
    m[15] = 1.0f;
    return m;
}

// Rounds the edges, not the size, so rectangles that share an edge still meet: spans 0 to 10.5 and
// 10.5 to 21 become 0 to 11 and 11 to 21, with no gap or overlap.
PixelRect roundRect(const Rect& r)
{
    const int x0 = int(std::lround(r.getMinX()));
    const int y0 = int(std::lround(r.getMinY()));
    const int x1 = int(std::lround(r.getMaxX()));
    const int y1 = int(std::lround(r.getMaxY()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Rect toRect(const PixelRect& r)
{
    return {float(r.x), float(r.y), float(r.width), float(r.height)};
}

Target makeTarget(unsigned framebuffer, const Rect& viewport, const Rect& designRect)
{
    Target target;
    target.framebuffer = framebuffer;
    target.viewportExact = viewport;
    target.viewport = roundRect(viewport);
    target.designRect = designRect;
    target.projection = orthographic(designRect);
    return target;
}

Target currentGLTarget()
{
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const Rect rect{float(viewport[0]), float(viewport[1]), float(viewport[2]), float(viewport[3])};
    return makeTarget(unsigned(framebuffer), rect, rect);
}

} // namespace

struct Renderer::Impl {
    RefPtr<Program> defaultProgram;
    RefPtr<Texture2D> white;
    GLHandle<BufferDeleter> vertexBuffer;
    GLHandle<BufferDeleter> indexBuffer;

    // Everything drawn since the last flush: one vertex and index upload, then one draw call per
    // run of equal texture, program state and blending.
    struct Batch {
        RefPtr<Texture2D> texture;
        RefPtr<ProgramState> state;
        BlendFunc blend;
        bool opaque = false; // drawn without blending: it hides what lies beneath
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        PixelRect bounds; // what its draws may touch; kept only while redrawing changes
    };
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    std::vector<Batch> batches;

    // Counts gather in current and move to last at endFrame, so drawing done between frames is
    // counted with the next one.
    FrameStats current;
    FrameStats last;
    bool inFrame = false;
    // When false, draws to the frame's own target are counted but not sent.
    bool rasterising = true;
    // The frame's clear waits for its first draw: a full-screen opaque picture makes it needless.
    std::optional<Color4F> pendingClear;
    bool canvasFillsSurface = false;
    bool drewOnFrameTarget = false;
    // Inside a frame the first entry is the frame's own target and pushed ones follow. Outside,
    // the list is empty until something asks for a target.
    std::vector<Target> targets;

    // Redrawing only what changed: the frame's own draws are kept, in runs of one scissor, until
    // its end shows where it differs from the last frame; then the runs are drawn there only.
    struct Run {
        std::vector<Vertex> vertices;
        std::vector<std::uint16_t> indices;
        std::vector<Batch> batches;
        std::optional<PixelRect> scissor;
    };
    bool redrawingChanges = false;
    std::vector<Run> runs;
    FrameDamage damage;
    PixelRect surfaceRect;

    // A lone entry outside a frame is the host's binding, not a frame, hence the test of inFrame.
    bool onFrameTarget() const { return inFrame && targets.size() == 1; }

    void applyTarget(const Target& target) const
    {
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glViewport(target.viewport.x, target.viewport.y, target.viewport.width, target.viewport.height);
        applyScissor(target);
    }

    static void applyScissor(const Target& target)
    {
        if (target.scissors.empty()) {
            glDisable(GL_SCISSOR_TEST);
            return;
        }
        const PixelRect& r = target.scissors.back();
        glEnable(GL_SCISSOR_TEST);
        glScissor(r.x, r.y, r.width, r.height);
    }

    // The reference points into the vector and must not be held across a push or pop of targets.
    Target& currentTarget()
    {
        if (targets.empty()) {
            // Drawing outside a frame (into a render texture from an update callback): start from
            // whatever the host has bound.
            targets.push_back(currentGLTarget());
        }
        return targets.back();
    }

    Program* programFor(ProgramState* state) const
    {
        Program* program = state ? state->getProgram() : nullptr;
        return program && program->isValid() ? program : defaultProgram.get();
    }

    // The program must already be in use, since glUniform calls write to the current one.
    void setUniforms(Program& program, ProgramState* state, const Mat4& projection) const
    {
        glUniformMatrix4fv(program.getUniformLocation("u_projection"), 1, GL_FALSE, projection.data());
        glUniform1i(program.getUniformLocation("u_texture"), 0);
        if (!state) {
            return;
        }
        for (const auto& [name, value] : state->getUniforms()) {
            const int location = program.getUniformLocation(name);
            // A state may hold values the program does not declare or the shader compiler dropped;
            // those are passed over.
            if (location < 0) {
                continue;
            }
            std::visit(
                [location](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, float>) {
                        glUniform1f(location, v);
                    } else if constexpr (std::is_same_v<T, Vec2>) {
                        glUniform2f(location, v.x, v.y);
                    } else if constexpr (std::is_same_v<T, ProgramState::Vec3>) {
                        glUniform3f(location, v[0], v[1], v[2]);
                    } else if constexpr (std::is_same_v<T, ProgramState::Vec4>) {
                        glUniform4f(location, v[0], v[1], v[2], v[3]);
                    } else if constexpr (std::is_same_v<T, int>) {
                        glUniform1i(location, v);
                    } else {
                        glUniformMatrix4fv(location, 1, GL_FALSE, v.data());
                    }
                },
                value);
        }
        int unit = 1;
        for (const ProgramState::Sampler& sampler : state->getSamplers()) {
            // Units follow the sampler's place in the list, used or not, so one unknown name does
            // not shift the ones after it. White stands in for a missing texture.
            const int location = program.getUniformLocation(sampler.name);
            glActiveTexture(GLenum(GL_TEXTURE0 + unit));
            glBindTexture(GL_TEXTURE_2D, sampler.texture ? sampler.texture->getName() : white->getName());
            if (location >= 0) {
                glUniform1i(location, unit);
            }
            ++unit;
        }
        glActiveTexture(GL_TEXTURE0);
    }

    void clearIfPending()
    {
        // The clear is the frame's own target's: a render texture drawn meanwhile leaves it waiting.
        if (!pendingClear || !onFrameTarget()) {
            return;
        }
        // A frame drawn without pixels has nothing to clear (render textures are always drawn).
        if (!rasterising) {
            pendingClear.reset();
            return;
        }
        const double started = platform::threadCpuMilliseconds();
        // glClear obeys the scissor, so the test is switched off to reach the whole surface and
        // then set back to the target's own.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(pendingClear->r, pendingClear->g, pendingClear->b, pendingClear->a);
        glClear(GL_COLOR_BUFFER_BIT);
        applyScissor(currentTarget());
        pendingClear.reset();
        current.driverCpuMs += platform::threadCpuMilliseconds() - started;
    }

    // A quad of the default program that covers the whole canvas of the target with opaque texels
    // (one texel around them too, which smooth sampling reaches) hides everything beneath it.
    bool hidesTheCanvas(Texture2D* texture, ProgramState* state, BlendFunc blend, const std::array<Vertex, 4>& corners)
    {
        // With either of these two blends, a source alpha of 1 replaces the pixel beneath
        // entirely. A custom program could output some other alpha, so a state rules the shortcut
        // out.
        if (state || (blend != BlendFunc::alphaPremultiplied() && blend != BlendFunc::alphaNonPremultiplied())) {
            return false;
        }
        const Target& target = currentTarget();
        if (!target.scissors.empty()) {
            return false;
        }
        const Vertex& bottomLeft = corners[0];
        const Vertex& topRight = corners[3];
        const bool upright =
            corners[1].position.y == bottomLeft.position.y && corners[2].position.x == bottomLeft.position.x &&
            corners[1].position.x == topRight.position.x && corners[2].position.y == topRight.position.y;
        const Rect& canvas = target.designRect;
        const float x0 = std::min(bottomLeft.position.x, topRight.position.x);
        const float x1 = std::max(bottomLeft.position.x, topRight.position.x);
        const float y0 = std::min(bottomLeft.position.y, topRight.position.y);
        const float y1 = std::max(bottomLeft.position.y, topRight.position.y);
        if (!upright || x0 > canvas.getMinX() || y0 > canvas.getMinY() || x1 < canvas.getMaxX() ||
            y1 < canvas.getMaxY()) {
            return false;
        }
        if (std::any_of(corners.begin(), corners.end(), [](const Vertex& v) { return v.color.a != 255; })) {
            return false;
        }
        Texture2D* source = texture ? texture : white.get();
        // Texture coordinates become whole texels, rounded outward and widened by one. On a
        // texture 100 texels wide, u from 0.25 to 0.5 gives 24 and 51.
        const float w = float(source->getPixelsWide());
        const float h = float(source->getPixelsHigh());
        const auto [uMin, uMax] =
            std::minmax({corners[0].texCoord.x, corners[1].texCoord.x, corners[2].texCoord.x, corners[3].texCoord.x});
        const auto [vMin, vMax] =
            std::minmax({corners[0].texCoord.y, corners[1].texCoord.y, corners[2].texCoord.y, corners[3].texCoord.y});
        // Texels past the texture's edge repeat the edge (clamped sampling), so the margin stops there.
        const int tx0 = std::max(0, int(std::floor(uMin * w)) - 1);
        const int ty0 = std::max(0, int(std::floor(vMin * h)) - 1);
        const int tx1 = std::min(int(w), int(std::ceil(uMax * w)) + 1);
        const int ty1 = std::min(int(h), int(std::ceil(vMax * h)) + 1);
        return source->isOpaqueIn(tx0, ty0, tx1, ty1);
    }

    bool isUsable() const { return vertexBuffer.get() != 0 && defaultProgram && defaultProgram->getName() != 0; }

    void flush()
    {
        // While changes are tracked, draws on the frame's own target are put aside for endFrame;
        // those on a pushed target go out at once.
        if (redrawingChanges && onFrameTarget()) {
            keepRun();
            return;
        }
        // Ahead of the empty check, so a frame without draws is still cleared.
        clearIfPending();
        if (batches.empty()) {
            return;
        }
        if (currentTarget().framebuffer == damage.getFramebuffer()) {
            damage.forget(); // drawn over from outside the frame: the kept frame is gone
        }
        if (isUsable() && !rasterising && onFrameTarget()) {
            countDrawCalls();
        } else if (isUsable()) {
            const double started = platform::threadCpuMilliseconds();
            upload(vertices, indices);
            drawBatches(batches, currentTarget().projection, std::nullopt);
            countDrawCalls();
            current.driverCpuMs += platform::threadCpuMilliseconds() - started;
        }
        // Dropped even when nothing could be drawn; otherwise the lists would keep growing.
        vertices.clear();
        indices.clear();
        batches.clear();
    }

    // within: only the batches that may touch it (it is the scissor).
    void drawBatches(const std::vector<Batch>& list, const Mat4& projection, std::optional<PixelRect> within)
    {
        glEnable(GL_BLEND);
        Program* boundProgram = nullptr;
        const ProgramState* boundState = nullptr;
        std::optional<BlendFunc> boundBlend;
        bool blending = true;
        for (const Batch& batch : list) {
            if (within && intersect(batch.bounds, *within).isEmpty()) {
                continue;
            }
            Texture2D* texture = batch.texture ? batch.texture.get() : white.get();
            const unsigned textureName = texture->getName();
            Program* program = programFor(batch.state.get());
            // A texture or program whose context is gone draws nothing rather than garbage.
            if (textureName == 0 || program->getName() == 0) {
                continue;
            }
            // GL keeps uniform values in the program, so two states sharing one program still need
            // their uniforms sent anew when they alternate.
            if (program != boundProgram || batch.state.get() != boundState) {
                glUseProgram(program->getName());
                setUniforms(*program, batch.state.get(), projection);
                boundProgram = program;
                boundState = batch.state.get();
            }
            // True when the current setting is the wrong one: blending is on and the batch opaque,
            // or off and the batch not.
            if (blending == batch.opaque) {
                blending = !batch.opaque;
                (blending ? glEnable : glDisable)(GL_BLEND);
            }
            if (boundBlend != batch.blend) {
                glBlendFunc(batch.blend.src, batch.blend.dst);
                boundBlend = batch.blend;
            }
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, textureName);
            // With an index buffer bound, the pointer argument is a byte offset: a firstIndex of 6
            // becomes 12.
            glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_SHORT,
                           reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint16_t)));
        }
        glEnable(GL_BLEND);
    }

    // Moves the pending work into a run together with its scissor, which must still be the one the
    // draws were made under; pushScissor and popScissor therefore flush before they change it.
    void keepRun()
    {
        if (batches.empty()) {
            return;
        }
        countDrawCalls();
        runs.push_back({std::move(vertices), std::move(indices), std::move(batches), currentTarget().scissor()});
        vertices.clear();
        indices.clear();
        batches.clear();
    }

    // Draws the kept runs where the frame differs from the last one, over what the surface kept.
    void redrawChanges()
    {
        keepRun();
        // A clear still pending at this point was not made needless by an opaque picture, so the
        // changed parts need it.
        const bool cleared = pendingClear.has_value();
        const std::vector<PixelRect> rects = damage.finish(cleared);
        const double started = platform::threadCpuMilliseconds();
        glEnable(GL_SCISSOR_TEST);
        if (cleared) {
            glClearColor(pendingClear->r, pendingClear->g, pendingClear->b, pendingClear->a);
            for (const PixelRect& r : rects) {
                glScissor(r.x, r.y, r.width, r.height);
                glClear(GL_COLOR_BUFFER_BIT);
            }
            pendingClear.reset();
        }
        if (isUsable()) {
            // Runs form the outer loop, so a run is uploaded once and the drawing order holds
            // within a rectangle.
            for (const Run& run : runs) {
                upload(run.vertices, run.indices);
                for (const PixelRect& r : rects) {
                    const PixelRect clip = run.scissor ? intersect(*run.scissor, r) : r;
                    if (clip.isEmpty()) {
                        continue;
                    }
                    glScissor(clip.x, clip.y, clip.width, clip.height);
                    drawBatches(run.batches, targets.front().projection, clip);
                }
            }
        }
        long long redrawn = 0;
        for (const PixelRect& r : rects) {
            redrawn += r.area();
            current.redrawn.push_back(toRect(r));
        }
        // One rectangle of 100 by 50 on a surface of 1000 by 500 gives 5000 / 500000, a share of
        // 0.01.
        current.redrawnShare = surfaceRect.isEmpty() ? 1.0 : double(redrawn) / double(surfaceRect.area());
        runs.clear();
        current.driverCpuMs += platform::threadCpuMilliseconds() - started;
    }

    // The pixels a draw may touch: its corners' box, a pixel wider for rounding, inside clip.
    PixelRect pixelBounds(std::span<const Vertex> drawn, const PixelRect& clip) const
    {
        // The frame's own draws are measured against its target, with the unrounded viewport. At
        // two pixels per unit and no offset, x from 10 to 20 spans pixels 20 to 40 and is widened
        // to 19 and 41.
        const Target& target = targets.front();
        const float sx = target.viewportExact.size.width / target.designRect.size.width;
        const float sy = target.viewportExact.size.height / target.designRect.size.height;
        float x0 = drawn[0].position.x, x1 = x0, y0 = drawn[0].position.y, y1 = y0;
        for (const Vertex& v : drawn) {
            x0 = std::min(x0, v.position.x);
            x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y);
            y1 = std::max(y1, v.position.y);
        }
        const auto toX = [&](float x) { return target.viewportExact.origin.x + (x - target.designRect.origin.x) * sx; };
        const auto toY = [&](float y) { return target.viewportExact.origin.y + (y - target.designRect.origin.y) * sy; };
        // Far outside the surface a box is only the clip (and stays clear of int overflow).
        constexpr float LIMIT = 1e8f;
        const float px0 = std::clamp(std::floor(std::min(toX(x0), toX(x1))) - 1, -LIMIT, LIMIT);
        const float py0 = std::clamp(std::floor(std::min(toY(y0), toY(y1))) - 1, -LIMIT, LIMIT);
        const float px1 = std::clamp(std::ceil(std::max(toX(x0), toX(x1))) + 1, -LIMIT, LIMIT);
        const float py1 = std::clamp(std::ceil(std::max(toY(y0), toY(y1))) + 1, -LIMIT, LIMIT);
        if (!(px0 <= px1 && py0 <= py1)) {
            return clip; // not a number somewhere: assume it may touch all
        }
        return intersect({int(px0), int(py0), int(px1 - px0), int(py1 - py0)}, clip);
    }

    // The draw calls a whole frame sends for the batches (whether or not they are sent).
    void countDrawCalls()
    {
        for (const Batch& batch : batches) {
            Texture2D* texture = batch.texture ? batch.texture.get() : white.get();
            if (texture->isDrawable() && programFor(batch.state.get())->getName() != 0) {
                ++current.drawCalls;
            }
        }
    }

    void upload(const std::vector<Vertex>& someVertices, const std::vector<std::uint16_t>& someIndices) const
    {
        // Replaces the contents of both buffers. The attribute pointers are set again each time
        // because GL ties them to the array buffer bound at that moment.
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.get());
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(someVertices.size() * sizeof(Vertex)), someVertices.data(),
                     GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.get());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(someIndices.size() * sizeof(std::uint16_t)),
                     someIndices.data(), GL_STREAM_DRAW);
        glEnableVertexAttribArray(Program::ATTRIBUTE_POSITION);
        glEnableVertexAttribArray(Program::ATTRIBUTE_COLOR);
        glEnableVertexAttribArray(Program::ATTRIBUTE_TEXCOORD);
        glVertexAttribPointer(Program::ATTRIBUTE_POSITION, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, position)));
        glVertexAttribPointer(Program::ATTRIBUTE_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, color)));
        glVertexAttribPointer(Program::ATTRIBUTE_TEXCOORD, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, texCoord)));
    }

    // Describes a draw to damage, which compares it with the last frame. append must have chosen
    // the batch first, since the bounds are joined to the last one. The indices are passed as they
    // were given, before append shifts them, so a draw looks the same wherever it lands in the
    // vertex list.
    void keepForComparing(Texture2D* texture, ProgramState* state, BlendFunc blend, bool opaque,
                          std::span<const Vertex> drawn, std::span<const std::uint16_t> drawnIndices)
    {
        const Target& target = targets.front();
        DrawKey key;
        key.texture = (texture ? texture : white.get())->getContentId();
        if (state) {
            key.program = state->getContentId();
            const auto& samplers = state->getSamplers();
            // The key has room for a limited number of samplers; a state with more cannot be
            // compared in full and is marked as changed.
            key.alwaysChanged = samplers.size() > key.samplers.size();
            for (std::size_t i = 0; i < samplers.size() && i < key.samplers.size(); ++i) {
                key.samplers[i] = samplers[i].texture ? samplers[i].texture->getContentId() : 0;
            }
        }
        key.blend = blend;
        key.opaque = opaque;
        key.clip = intersect(target.scissor().value_or(target.viewport), surfaceRect);
        key.bounds = pixelBounds(drawn, key.clip);
        damage.add(key, drawn, drawnIndices);
        batches.back().bounds = unite(batches.back().bounds, key.bounds);
    }

    // Shared end of drawQuad and drawTriangles. Expects indices below the number of new vertices
    // and in groups of three; drawTriangles checks this for its callers. A flush has to come first
    // because it empties the lists that the batch and base are taken from.
    void append(Texture2D* texture, ProgramState* state, BlendFunc blend, std::span<const Vertex> newVertices,
                std::span<const std::uint16_t> newIndices, bool opaque = false)
    {
        // 16-bit indices reach 65536 vertices; past that the pending work goes out first.
        if (vertices.size() + newVertices.size() > MAX_BATCH_VERTICES) {
            flush();
        }
        // The first picture of the frame: where it hides the whole surface, clearing it is needless.
        if (onFrameTarget()) {
            // An opaque quad covers the canvas only, so the clear can go if the canvas also fills
            // the surface; borders around it would otherwise keep old pixels.
            if (pendingClear && !drewOnFrameTarget && opaque && canvasFillsSurface) {
                pendingClear.reset();
            }
            drewOnFrameTarget = true;
        }
        // Only the last batch is looked at: joining an earlier one would change the order in which
        // overlapping draws appear.
        const bool sameBatch = !batches.empty() && batches.back().texture.get() == texture &&
                               batches.back().state.get() == state && batches.back().blend == blend &&
                               batches.back().opaque == opaque;
        if (!sameBatch) {
            batches.push_back(
                {RefPtr<Texture2D>(texture), RefPtr<ProgramState>(state), blend, opaque, indices.size(), 0, {}});
        }
        if (redrawingChanges && onFrameTarget()) {
            keepForComparing(texture, state, blend, opaque, newVertices, newIndices);
        }
        // Moves the draw's own indices to where its vertices land. With 4 vertices waiting, a
        // quad's 0 1 2 2 1 3 becomes 4 5 6 6 5 7.
        const auto base = std::uint16_t(vertices.size());
        vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
        for (const std::uint16_t index : newIndices) {
            indices.push_back(std::uint16_t(base + index));
        }
        batches.back().indexCount += newIndices.size();
        current.triangles += newIndices.size() / 3;
    }
};

// Makes the buffers, the default program and the white texture. If the vertex buffer or the
// default program cannot be made, isUsable is false and flush sends no draws.
Renderer::Renderer() : impl_(std::make_unique<Impl>())
{
    // The precondition is a current context; a host that did not announce it gets it announced.
    if (!isGLContextAvailable()) {
        notifyGLContextCreated();
    }
    GLuint buffers[2] = {0, 0};
    glGenBuffers(2, buffers);
    impl_->vertexBuffer = GLHandle<BufferDeleter>(buffers[0]);
    impl_->indexBuffer = GLHandle<BufferDeleter>(buffers[1]);
    impl_->defaultProgram =
        Program::createWithSource(Program::defaultVertexSource(), Program::defaultFragmentSource(), "default textured");
    Image white;
    // One white texel stands in for a missing texture, since multiplying by it leaves the vertex
    // colour as it is.
    white.initWithRawData(1, 1, {255, 255, 255, 255}, true);
    impl_->white = Texture2D::createWithImage(white);
    if (!impl_->defaultProgram || !impl_->vertexBuffer.get()) {
        logRender("the renderer has no usable GL ES 2.0 context; nothing will be drawn");
    }
}

Renderer::~Renderer() = default;

// Sets up the frame's own target from whatever framebuffer the host has bound and decides whether
// changes will be tracked. No pixel of the new frame is cleared yet: its clear waits in
// pendingClear. Work left from before is flushed first, while its target is still on the stack.
void Renderer::beginFrame(const Rect& viewport, const Size& design, Color4F clearColor, Size surface,
                          bool surfaceKeepsPixels)
{
    impl_->flush();
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    impl_->targets.clear();
    impl_->targets.push_back(makeTarget(unsigned(framebuffer), viewport, Rect{Vec2{}, design}));
    // Draws appear in the order they are made, so depth plays no part, and mirrored quads would be
    // lost to culling.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    impl_->applyTarget(impl_->targets.back());
    // The whole frame, borders included, starts from the clear colour, unless its first picture covers it.
    const PixelRect& pixels = impl_->targets.back().viewport;
    impl_->canvasFillsSurface = !surface.isEmpty() && pixels.x <= 0 && pixels.y <= 0 &&
                                float(pixels.x + pixels.width) >= surface.width &&
                                float(pixels.y + pixels.height) >= surface.height;
    impl_->pendingClear = clearColor;
    impl_->inFrame = true;
    impl_->drewOnFrameTarget = false;
    impl_->surfaceRect = {0, 0, int(std::lround(surface.width)), int(std::lround(surface.height))};
    // Tracking relies on the last frame's pixels still being there, on draws being sent, and on a
    // known surface size.
    impl_->redrawingChanges = surfaceKeepsPixels && impl_->rasterising && !impl_->surfaceRect.isEmpty();
    if (impl_->redrawingChanges) {
        impl_->damage.begin({unsigned(framebuffer), impl_->surfaceRect, viewport, design, clearColor});
    } else if (unsigned(framebuffer) == impl_->damage.getFramebuffer()) {
        impl_->damage.forget();
    }
}

// Checks the input before it reaches the shared lists and drops a bad draw whole. Without the
// index test a stray index could, once shifted by append, pick vertices of another draw.
void Renderer::drawTriangles(Texture2D* texture, ProgramState* programState, BlendFunc blend,
                             std::span<const Vertex> vertices, std::span<const std::uint16_t> indices)
{
    if (vertices.empty() || indices.size() < 3) {
        return;
    }
    if (vertices.size() > MAX_BATCH_VERTICES) {
        logOnce("renderer:too-many-vertices", "a draw of more than 65536 vertices was dropped");
        return;
    }
    const bool indicesInRange =
        std::all_of(indices.begin(), indices.end(), [&](std::uint16_t i) { return i < vertices.size(); });
    if (!indicesInRange) {
        logOnce("renderer:bad-index", "a draw with indices past its vertices was dropped");
        return;
    }
    // Leftover indices that make no full triangle are cut: 8 become 6.
    impl_->append(texture, programState, blend, vertices, indices.first(indices.size() - indices.size() % 3));
}

// corners must follow the order QUAD_INDICES expects. A quad found to hide the canvas is drawn
// with blending off, and may also make the frame's clear needless.
void Renderer::drawQuad(Texture2D* texture, ProgramState* programState, BlendFunc blend,
                        const std::array<Vertex, 4>& corners)
{
    impl_->append(texture, programState, blend, corners, QUAD_INDICES,
                  impl_->hidesTheCanvas(texture, programState, blend, corners));
    ++impl_->current.quads;
}

void Renderer::flush()
{
    impl_->flush();
}

// Sends what is left, restores the frame's target without scissors and publishes the statistics.
// The target stack ends empty, so later drawing outside a frame asks for the host's binding again.
void Renderer::endFrame()
{
    // Leave the frame's own target bound, whatever a caller forgot to pop.
    if (impl_->targets.size() > 1) {
        // Flushed before the stack is cut, since the pending draws belong to the pushed target.
        impl_->flush();
        logOnce("renderer:unbalanced-target", "a render target was still pushed at the end of a frame");
        impl_->targets.resize(1);
        impl_->applyTarget(impl_->targets.front());
    }
    if (impl_->redrawingChanges && impl_->onFrameTarget()) {
        impl_->redrawChanges();
    } else {
        if (impl_->rasterising && impl_->onFrameTarget()) {
            impl_->current.redrawnShare = 1.0;
            const PixelRect& all = impl_->surfaceRect.isEmpty() ? impl_->targets.front().viewport : impl_->surfaceRect;
            impl_->current.redrawn = {toRect(all)};
        }
        impl_->flush();
    }
    impl_->redrawingChanges = false;
    if (!impl_->targets.empty()) {
        // Scissors a caller forgot to pop end here, and applyTarget switches off the scissor test
        // that redrawChanges left on.
        impl_->targets.front().scissors.clear();
        impl_->applyTarget(impl_->targets.front());
    }
    impl_->targets.clear();
    impl_->inFrame = false;
    impl_->canvasFillsSurface = false;
    impl_->last = impl_->current;
    impl_->current = {};
}

void Renderer::setRasterising(bool rasterising)
{
    impl_->rasterising = rasterising;
}

bool Renderer::isRasterising() const
{
    return impl_->rasterising;
}

const FrameStats& Renderer::getFrameStats() const
{
    return impl_->last;
}

const FrameStats& Renderer::getCurrentFrameStats() const
{
    return impl_->current;
}

Texture2D* Renderer::getWhiteTexture()
{
    return impl_->white.get();
}

// Converts design units to pixels, then rounds. With a viewport at x 100 and two pixels per unit,
// world x 10 and width 50 give pixel 120 and width 100. Nested scissors can only shrink the clip,
// and the flush sends earlier draws under the old one.
void Renderer::pushScissor(const Rect& worldRect)
{
    impl_->flush();
    Target& target = impl_->currentTarget();
    const float sx = target.viewportExact.size.width / target.designRect.size.width;
    const float sy = target.viewportExact.size.height / target.designRect.size.height;
    const Rect pixels{target.viewportExact.origin.x + (worldRect.origin.x - target.designRect.origin.x) * sx,
                      target.viewportExact.origin.y + (worldRect.origin.y - target.designRect.origin.y) * sy,
                      worldRect.size.width * sx, worldRect.size.height * sy};
    PixelRect clip = roundRect(pixels);
    if (!target.scissors.empty()) {
        clip = intersect(clip, target.scissors.back());
    }
    target.scissors.push_back(clip);
    Impl::applyScissor(target);
}

// The flush comes before the pop so that pending draws keep the scissor they were made under. The
// enclosing clip, or none, is then applied again.
void Renderer::popScissor()
{
    impl_->flush();
    Target& target = impl_->currentTarget();
    if (target.scissors.empty()) {
        logOnce("renderer:scissor-underflow", "popScissor without a matching pushScissor");
        return;
    }
    target.scissors.pop_back();
    Impl::applyScissor(target);
}

// The new target starts without scissors; those below it stay on their own entry and return with
// popRenderTarget.
void Renderer::pushRenderTarget(unsigned framebuffer, const Size& pixelSize, const Rect& designRect)
{
    impl_->flush();
    // Called for its effect: outside a frame it records the host's binding as the base entry,
    // which popRenderTarget needs to return to.
    impl_->currentTarget();
    impl_->targets.push_back(makeTarget(framebuffer, Rect{0, 0, pixelSize.width, pixelSize.height}, designRect));
    impl_->applyTarget(impl_->targets.back());
}

void Renderer::popRenderTarget()
{
    impl_->flush();
    if (impl_->targets.size() < 2) {
        logOnce("renderer:target-underflow", "popRenderTarget without a matching pushRenderTarget");
        return;
    }
    impl_->targets.pop_back();
    impl_->applyTarget(impl_->targets.back());
    // Outside a frame the base entry was only borrowed from the host's binding; ask again next time.
    if (impl_->targets.size() == 1 && !impl_->inFrame) {
        impl_->targets.clear();
    }
}

} // namespace engine::render
