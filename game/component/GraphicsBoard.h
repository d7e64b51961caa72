#pragma once

#include "engine/base/base.h"
#include "engine/render/render.h"
#include "engine/scene/scene.h"

#include <array>
#include <deque>
#include <functional>
#include <string>

// The shader pair a board shows its paint through.
enum class EGraphicsBoardMode {
    // The paint's colours and transparency over the display area.
    Color = 0,
    // The display picture's colours where paint covers it (a colouring-in look).
    ColorWithPalette = 1,
    // The display picture everywhere the paint does not cover.
    Stencil = 2,
};

// A drawing surface: a display sprite shown through a shader that also samples a hidden paint
// texture. Brush stamps, strokes and whole pictures are drawn into the paint texture on the GPU.
//
// Points are in the board's own space (origin bottom left, design units), except BrushClick and
// BrushMove, which take them in the board's parent space. A point (x, y) lands in the paint
// texture at (x, H - y) and pictures are drawn flipped, so the paint is stored upside down and
// the shader reads it with the display sprite's own texture coordinates.
class GraphicsBoard : public engine::Node {
public:
    static constexpr const char* LOG_TAG = "Classes/Component/GraphicsBoard";
    // Autoreleased; null when the display cannot be made. The board is an opaque black area of
    // the rect's size (the origin is not used), with the named brush frame.
    static GraphicsBoard* Create(const engine::Rect& rect, const std::string& brushFrameName,
                                 const engine::Color4B& colour);
    static GraphicsBoard* Create(const std::string& displayFrameName, const std::string& brushFrameName,
                                 EGraphicsBoardMode mode, const engine::Color4B& colour);

    GraphicsBoard() = default;
    ~GraphicsBoard() override;
    using engine::Node::init;
    // The engine's two-phase creation runs one of the InitWithFile forms through this.
    bool init(const std::function<bool(GraphicsBoard&)>& initialise) { return initialise(*this); }

    bool InitWithFile(const engine::Rect& rect, const std::string& brushFrameName, const engine::Color4B& colour);
    bool InitWithFile(const std::string& displayFrameName, const std::string& brushFrameName, EGraphicsBoardMode mode,
                      const engine::Color4B& colour);
    // A black area the size of the visible screen, without a brush.
    bool InitWithFile();
    // The display sprite is required; the brush may be null (no drawing until one is set).
    bool InitWithFile(engine::Sprite* display, engine::Sprite* brush, EGraphicsBoardMode mode,
                      const engine::Color4B& colour);

    void SetShader(EGraphicsBoardMode mode);
    // sprite (retained; null keeps the current brush) becomes the brush, painting in `colour`.
    void SetBrush(engine::Sprite* sprite, const engine::Color4B& colour);
    // The brush removes coverage in proportion to its alpha; clear: the paint becomes opaque black.
    void SetEraser(engine::Sprite* sprite, bool clear);

    // One stamp of the brush picture at the point, when it lies on the board.
    void BrushClick(const engine::Vec2& point);
    // Stamps every 0.3 brush heights from `from` towards `to` (the end is left for the next stroke).
    void BrushMove(const engine::Vec2& from, const engine::Vec2& to);
    // One round-ended segment in the brush's colour, 0.3 brush widths either side.
    void BrushMoveByDrawnode(const engine::Vec2& from, const engine::Vec2& to);
    // BrushMove spread over frames in pieces of at most 100 units, one piece a frame, in order.
    void BrushMoveIntelligent(const engine::Vec2& from, const engine::Vec2& to);
    bool IsBrushIntelligentDone() const { return strokeQueue_.empty(); }
    // The whole brush picture at the point; rotation in degrees, clockwise as shown.
    void BrushPicture(const engine::Vec2& point);
    void BrushPicture(const engine::Vec2& point, float scale, float rotation);

    // Draws `sprite` at (x, H - y) into the render target the caller has begun.
    virtual void renderBrush(engine::Sprite* sprite, const engine::Vec2& point);
    virtual void renderBrushBefore() {}
    virtual void renderBrushAfter() {}

    void ClearRenderTexture();
    // Fades the paint out over about 2 s.
    void ClearRenderTextureSlowly();
    // The paint becomes exactly the sprite, centred.
    void ReplaceDisplay(engine::Sprite* sprite);
    // Writes the paint as "cc.png" in the writable folder, in the background.
    void SaveBlendTex();

    void setPosition(const engine::Vec2& position) override;
    void setAnchorPoint(const engine::Vec2& anchor) override;

    engine::Sprite* native_sprite() const { return display_; }
    engine::Sprite* graphics_sprite() const { return brush_.get(); }
    engine::RenderTexture* render_texture() const { return paint_.get(); }

private:
    using Segment = std::array<float, 4>;
    static constexpr float INTELLIGENT_PIECE = 100.0f;
    static constexpr const char* INTELLIGENT_KEY = "GraphicsBoard.intelligent";
    static constexpr const char* SLOW_CLEAR_KEY = "GraphicsBoard.slowClear";

    static GraphicsBoard* createWith(const std::function<bool(GraphicsBoard&)>& initialise);
    // False, with a log line naming the operation and line, when drawing is impossible.
    bool canDraw(const char* operation, int line) const;
    // A sprite of the brush's picture (its frame, not its whole sheet), reused for every stamp.
    engine::Sprite* stampSprite();
    engine::DrawNode* paintDrawNode();
    void brushMoveIntelligentUpdate();
    void clearSlowlyStep(float dt);
    float paintHeight() const;

    engine::Sprite* display_ = nullptr;
    engine::RefPtr<engine::Sprite> brush_;
    engine::RefPtr<engine::RenderTexture> paint_;
    engine::RefPtr<engine::render::ProgramState> programState_;
    engine::RefPtr<engine::Sprite> stamp_;
    engine::RefPtr<engine::DrawNode> drawNode_;
    float clearAlpha_ = 1.0f;
    std::deque<Segment> strokeQueue_;
};
