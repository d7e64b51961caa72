#include "game/component/GraphicsBoard.h"

#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "game/component/Utils.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using engine::BlendFunc;
using engine::Vec2;

// For colours already multiplied by alpha: the stamp is added in full and the paint below keeps 1
// - alpha of its value.
constexpr BlendFunc BRUSH_BLEND{BlendFunc::ONE, BlendFunc::ONE_MINUS_SRC_ALPHA};
constexpr BlendFunc ERASER_BLEND{BlendFunc::ZERO, BlendFunc::ONE_MINUS_SRC_ALPHA};
constexpr BlendFunc DISPLAY_BLEND{BlendFunc::ONE, BlendFunc::ONE_MINUS_SRC_ALPHA};
// Multiplies what is there by the drawn alpha.
constexpr BlendFunc SLOW_CLEAR_BLEND{BlendFunc::ZERO, BlendFunc::SRC_ALPHA};
// Into a cleared texture this copies the sprite as it is.
constexpr BlendFunc REPLACE_BLEND{BlendFunc::ONE, BlendFunc::SRC_ALPHA};
constexpr engine::Color4F TRANSPARENT{0, 0, 0, 0};
constexpr engine::Color4F OPAQUE_BLACK{0, 0, 0, 1};
// The fade takes away half the paint's strength a second.
constexpr float SLOW_CLEAR_RATE = 0.5f;
// Share of the scaled brush height between two stamps; below 1, so neighbouring stamps overlap
// into a line.
constexpr float BRUSH_SPACING = 0.3f;
constexpr float MIN_BRUSH_SPACING = 1.0f;
constexpr float DRAWNODE_RADIUS = 0.3f;

struct ShaderFiles {
    const char* vertex;
    const char* fragment;
};

ShaderFiles shaderFiles(EGraphicsBoardMode mode)
{
    switch (mode) {
    case EGraphicsBoardMode::ColorWithPalette:
        return {"Shaders/GraphicsBoard_ColorWithPalette.vsh", "Shaders/GraphicsBoard_ColorWithPalette.fsh"};
    case EGraphicsBoardMode::Stencil:
        return {"Shaders/GraphicsBoard_Stencil.vsh", "Shaders/GraphicsBoard_Stencil.fsh"};
    // Leaves the switch for the return below, which also catches a value outside the enumeration.
    case EGraphicsBoardMode::Color:
        break;
    }
    return {"Shaders/GraphicsBoard_Color.vsh", "Shaders/GraphicsBoard_Color.fsh"};
}

// An opaque black sprite of width x height, drawn with texture coordinates 0..1.
engine::Sprite* blackArea(int width, int height)
{
    engine::RenderTexture* area = engine::RenderTexture::create(std::max(width, 1), std::max(height, 1));
    if (!area) {
        return nullptr;
    }
    area->clear(OPAQUE_BLACK);
    return engine::Sprite::createWithTexture(area->getTexture());
}

engine::Sprite* spriteOfFrame(const std::string& frameName)
{
    engine::render::SpriteFrame* frame = Utils::getSpriteFrame(frameName);
    return frame ? engine::Sprite::createWithSpriteFrame(frame) : nullptr;
}

} // namespace

GraphicsBoard* GraphicsBoard::Create(const engine::Rect& rect, const std::string& brushFrameName,
                                     const engine::Color4B& colour)
{
    return createWith([&](GraphicsBoard& board) { return board.InitWithFile(rect, brushFrameName, colour); });
}

GraphicsBoard* GraphicsBoard::Create(const std::string& displayFrameName, const std::string& brushFrameName,
                                     EGraphicsBoardMode mode, const engine::Color4B& colour)
{
    return createWith(
        [&](GraphicsBoard& board) { return board.InitWithFile(displayFrameName, brushFrameName, mode, colour); });
}

GraphicsBoard* GraphicsBoard::createWith(const std::function<bool(GraphicsBoard&)>& initialise)
{
    return engine::createAutoreleased<GraphicsBoard>(initialise);
}

GraphicsBoard::~GraphicsBoard()
{
    // The scheduled lambdas capture this, so none may outlive the board.
    unscheduleAllCallbacks();
    if (display_) {
        removeChild(display_);
    }
}

bool GraphicsBoard::InitWithFile(const engine::Rect& rect, const std::string& brushFrameName,
                                 const engine::Color4B& colour)
{
    // The size loses its fraction here: a width of 100.7 gives 100 texels.
    engine::Sprite* display = blackArea(static_cast<int>(rect.size.width), static_cast<int>(rect.size.height));
    return InitWithFile(display, spriteOfFrame(brushFrameName), EGraphicsBoardMode::Color, colour);
}

bool GraphicsBoard::InitWithFile(const std::string& displayFrameName, const std::string& brushFrameName,
                                 EGraphicsBoardMode mode, const engine::Color4B& colour)
{
    return InitWithFile(spriteOfFrame(displayFrameName), spriteOfFrame(brushFrameName), mode, colour);
}

bool GraphicsBoard::InitWithFile()
{
    // Without a brush the drawing calls are refused by canDraw until SetBrush or SetEraser
    // supplies one.
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    return InitWithFile(blackArea(static_cast<int>(visible.width), static_cast<int>(visible.height)), nullptr,
                        EGraphicsBoardMode::Color, engine::Color4B{});
}

bool GraphicsBoard::InitWithFile(engine::Sprite* display, engine::Sprite* brush, EGraphicsBoardMode mode,
                                 const engine::Color4B& colour)
{
    if (!Node::init() || !display) {
        return false;
    }
    display_ = display;
    addChild(display_);
    display_->setBlendFunc(DISPLAY_BLEND);
    // The display's bottom left is the board's origin, where the paint's (0, 0) is.
    display_->setAnchorPoint(getAnchorPoint());
    display_->setPosition(Vec2{});
    setContentSize(display_->getContentSize());
    if (brush) {
        brush->setAnchorPoint({0.5f, 0.5f});
        brush->setPosition(Vec2{});
    }
    // A null brush is allowed: SetBrush then finds nothing to set up and returns.
    SetBrush(brush, colour);
    const engine::Size size = display_->getContentSize();
    // As large as the display, so one unit on the board is one texel of the paint. It has to exist
    // before SetShader, which does nothing without it.
    paint_ = engine::RenderTexture::create(std::max(1, static_cast<int>(size.width)),
                                           std::max(1, static_cast<int>(size.height)));
    if (!paint_) {
        return false;
    }
    paint_->clear(TRANSPARENT);
    SetShader(mode);
    return true;
}

void GraphicsBoard::SetShader(EGraphicsBoardMode mode)
{
    if (!display_ || !paint_) {
        return;
    }
    const ShaderFiles files = shaderFiles(mode);
    engine::render::Program* program =
        engine::render::ProgramCache::getInstance().getProgram(files.vertex, files.fragment);
    // The state is kept while the program stays the same; the uniforms below are written again in
    // either case.
    if (!programState_ || programState_->getProgram() != program) {
        programState_ = engine::render::ProgramState::create(program);
    }
    // The display may be one cell of a sheet: the shader maps the cell onto the whole paint.
    engine::Rect cell = display_->getTextureRect();
    engine::render::Texture2D* texture = display_->getTexture();
    const float sheetWidth = texture ? static_cast<float>(texture->getPixelsWide()) : 1.0f;
    const float sheetHeight = texture ? static_cast<float>(texture->getPixelsHigh()) : 1.0f;
    if (cell.size.width <= 0 || cell.size.height <= 0) {
        cell = engine::Rect{0, 0, sheetWidth, sheetHeight};
    }
    // The cell as fractions of its sheet: a 256 x 256 cell at (128, 64) in a 512 x 512 sheet gives
    // (0.25, 0.125, 0.5, 0.5). A cell without area was replaced above by the whole sheet, which
    // gives (0, 0, 1, 1).
    programState_->setUniformVec4("u_displayRect", {cell.origin.x / sheetWidth, cell.origin.y / sheetHeight,
                                                    cell.size.width / sheetWidth, cell.size.height / sheetHeight});
    programState_->setUniformTexture("u_texture1", paint_->getTexture());
    display_->setProgramState(programState_.get());
}

// A null sprite keeps the current picture and changes just its colour and opacity. Either way the
// brush blend is set, which also ends eraser mode.
void GraphicsBoard::SetBrush(engine::Sprite* sprite, const engine::Color4B& colour)
{
    if (sprite) {
        brush_ = sprite;
        brush_->setLocalZOrder(1);
        // The stamp is a copy made from the old brush's frame; dropping it makes stampSprite build
        // one from the new picture.
        stamp_ = nullptr;
    }
    if (!brush_) {
        return;
    }
    brush_->setBlendFunc(BRUSH_BLEND);
    brush_->setColor({colour.r, colour.g, colour.b});
    brush_->setOpacity(colour.a);
}

// A null sprite turns the current brush into the eraser. Its opacity stays as it was and decides
// how much one stamp takes away.
void GraphicsBoard::SetEraser(engine::Sprite* sprite, bool clear)
{
    if (sprite) {
        brush_ = sprite;
        stamp_ = nullptr;
    }
    if (brush_) {
        brush_->setBlendFunc(ERASER_BLEND);
    }
    // Fills the paint with opaque black, so that erasing has something to cut holes into.
    if (clear && paint_) {
        paint_->clear(OPAQUE_BLACK);
    }
}

bool GraphicsBoard::canDraw(const char* operation, int line) const
{
    // The order matters: the brush is tested before its texture is asked for. Callers rely on this
    // check, since stampSprite and paintHeight use the brush and the paint without testing them.
    if (paint_ && brush_ && brush_->getTexture()) {
        return true;
    }
    engine::platform::logf(LOG_TAG, "%s: %s needs a paint texture and a brush picture (line %d)", LOG_TAG, operation,
                           line);
    return false;
}

// A second sprite with the brush's frame, so that placing and scaling stamps leaves the brush
// itself alone. It keeps the values of its last use, which is why callers set colour, opacity,
// scale and blend each time.
engine::Sprite* GraphicsBoard::stampSprite()
{
    if (!stamp_) {
        stamp_ = engine::Sprite::createWithSpriteFrame(brush_->getSpriteFrame());
    }
    return stamp_.get();
}

// One node serves both the line drawing and the slow clearing. It is emptied on each call, so a
// caller has to draw it into the paint before anyone asks for it again.
engine::DrawNode* GraphicsBoard::paintDrawNode()
{
    if (!drawNode_) {
        drawNode_ = engine::DrawNode::create();
    }
    drawNode_->clear();
    return drawNode_.get();
}

float GraphicsBoard::paintHeight() const
{
    return static_cast<float>(paint_->getPixelsHigh());
}

void GraphicsBoard::renderBrush(engine::Sprite* sprite, const Vec2& point)
{
    if (!sprite || !paint_) {
        return;
    }
    // The paint is upside down relative to the board, so y is mirrored: in a paint 960 high, y 100
    // becomes 860. To be called between begin and end of the paint.
    sprite->setPosition(Vec2{point.x, paintHeight() - point.y});
    paint_->visitNode(*sprite);
}

void GraphicsBoard::BrushClick(const Vec2& point)
{
    if (!canDraw("BrushClick", __LINE__)) {
        return;
    }
    const Vec2 origin = getPosition();
    const engine::Rect board{origin.x, origin.y, static_cast<float>(paint_->getPixelsWide()), paintHeight()};
    paint_->begin();
    // The point is in the space of the board's position: with the board at (100, 50), a click at
    // (130, 90) is stamped at (30, 40). A click outside leaves the paint unchanged.
    if (board.containsPoint(point)) {
        engine::Sprite* stamp = stampSprite();
        // A click stamps the picture in its own colours at full strength and natural size,
        // whatever SetBrush or SetEraser chose.
        stamp->setColor(engine::Color3B::white());
        stamp->setOpacity(255);
        stamp->setScale(1.0f);
        stamp->setBlendFunc(BlendFunc::alphaPremultiplied());
        renderBrushBefore();
        renderBrush(stamp, point - origin);
        renderBrushAfter();
    }
    paint_->end();
}

void GraphicsBoard::BrushMove(const Vec2& from, const Vec2& to)
{
    if (!canDraw("BrushMove", __LINE__)) {
        return;
    }
    const float distance = from.distance(to);
    if (distance < 1.0f) {
        return;
    }
    // A brush of no height would stamp without end.
    const float spacing =
        std::max(MIN_BRUSH_SPACING, brush_->getContentSize().height * brush_->getScale() * BRUSH_SPACING);
    // A brush 40 high at scale 1 gives a spacing of 12, so a move of 100 gets 8 stamps, 12.5
    // apart. Being rounded down, the count never puts stamps closer together than the spacing.
    const int count = static_cast<int>(distance / spacing);
    engine::Sprite* stamp = stampSprite();
    stamp->setColor(brush_->getColor());
    stamp->setOpacity(brush_->getOpacity());
    stamp->setBlendFunc(brush_->getBlendFunc());
    stamp->setScale(brush_->getScale());
    const Vec2 origin = getPosition();
    paint_->begin();
    renderBrushBefore();
    for (int i = 0; i < count; ++i) {
        // Runs from 0 to just below 1: the start is stamped, the end is not, so a stroke continued
        // from there does not stamp that point twice.
        const float t = static_cast<float>(i) / static_cast<float>(count);
        renderBrush(stamp, from + (to - from) * t - origin);
    }
    renderBrushAfter();
    paint_->end();
}

void GraphicsBoard::BrushMoveByDrawnode(const Vec2& from, const Vec2& to)
{
    if (!canDraw("BrushMoveByDrawnode", __LINE__)) {
        return;
    }
    const float height = paintHeight();
    engine::DrawNode* line = paintDrawNode();
    line->setLineWidth(2.0f);
    line->setBlendFunc(brush_->getBlendFunc());
    const engine::Color3B colour = brush_->getColor();
    // One solid segment instead of stamps: the brush gives its colour, blend and width (40 wide
    // gives a radius of 12), but its picture, scale and opacity play no part. The y values are
    // mirrored here because renderBrush is not involved.
    line->drawSegment(Vec2{from.x, height - from.y}, Vec2{to.x, height - to.y},
                      brush_->getContentSize().width * DRAWNODE_RADIUS,
                      engine::Color4F{colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, 1.0f});
    paint_->begin();
    paint_->visitNode(*line);
    paint_->end();
}

void GraphicsBoard::BrushMoveIntelligent(const Vec2& from, const Vec2& to)
{
    if (!canDraw("BrushMoveIntelligent", __LINE__)) {
        return;
    }
    float remaining = from.distance(to);
    if (remaining < 1.0f) {
        return;
    }
    // A short stroke is drawn at once only when nothing waits; otherwise it joins the queue, so
    // strokes keep their order.
    if (remaining <= INTELLIGENT_PIECE && strokeQueue_.empty()) {
        BrushMove(from, to);
        return;
    }
    Vec2 start = from;
    while (remaining > INTELLIGENT_PIECE) {
        // The rest of the way shrinks with each round, so the fraction grows. For a stroke of 2.5
        // pieces it is 1/2.5 = 0.4, then 1/1.5 = 0.67, and the half piece left over is queued
        // after the loop.
        const Vec2 end = start + (to - start) * (INTELLIGENT_PIECE / remaining);
        strokeQueue_.push_back({start.x, start.y, end.x, end.y});
        start = end;
        remaining -= INTELLIGENT_PIECE;
    }
    if (start.distance(to) > 0.0f) {
        strokeQueue_.push_back({start.x, start.y, to.x, to.y});
    }
    // One callback serves all strokes. It stays scheduled when the queue runs empty, so later
    // strokes only add their pieces.
    if (!isScheduled(INTELLIGENT_KEY)) {
        schedule([this](float) { brushMoveIntelligentUpdate(); }, 0.0f, INTELLIGENT_KEY);
    }
}

void GraphicsBoard::brushMoveIntelligentUpdate()
{
    if (strokeQueue_.empty()) {
        return;
    }
    // Copied before pop_front destroys the element. The piece is drawn with the brush and board
    // position of this moment, not those of the time it was queued.
    const Segment piece = strokeQueue_.front();
    strokeQueue_.pop_front();
    BrushMove(Vec2{piece[0], piece[1]}, Vec2{piece[2], piece[3]});
}

void GraphicsBoard::BrushPicture(const Vec2& point)
{
    BrushPicture(point, 1.0f, 0.0f);
}

void GraphicsBoard::BrushPicture(const Vec2& point, float scale, float rotation)
{
    if (!canDraw("BrushPicture", __LINE__)) {
        return;
    }
    // A fresh sprite rather than the shared stamp, because the flip and the rotation would
    // otherwise stay on it for later strokes. The brush's colour, opacity and blend are not
    // carried over, and the point counts from the paint's own corner, without the board's position
    // taken off.
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrame(brush_->getSpriteFrame());
    if (!picture) {
        return;
    }
    picture->setFlippedY(true);
    picture->setScale(scale);
    // Flipped, a clockwise turn in the texture shows anticlockwise.
    picture->setRotation(-rotation);
    paint_->begin();
    renderBrush(picture, point);
    paint_->end();
}

void GraphicsBoard::ClearRenderTexture()
{
    if (paint_) {
        paint_->clear(TRANSPARENT);
    }
}

void GraphicsBoard::ClearRenderTextureSlowly()
{
    if (!paint_) {
        return;
    }
    // Calling this during a fade starts the factor at 1 again.
    clearAlpha_ = 1.0f;
    schedule([this](float dt) { clearSlowlyStep(dt); }, 0.0f, SLOW_CLEAR_KEY);
}

void GraphicsBoard::clearSlowlyStep(float dt)
{
    // The factor falls from 1 to 0 in two seconds and multiplies what earlier steps left. With
    // steps of half a second the factors are 0.75, 0.5, 0.25 and 0, leaving 0.75, 0.375, 0.09 and
    // nothing.
    clearAlpha_ -= dt * SLOW_CLEAR_RATE;
    const float width = static_cast<float>(paint_->getPixelsWide());
    // The whole texture, corners included, is multiplied by the factor.
    engine::DrawNode* veil = paintDrawNode();
    veil->setBlendFunc(SLOW_CLEAR_BLEND);
    veil->drawSolidRect(Vec2{}, Vec2{width, paintHeight()}, engine::Color4F{0, 0, 0, std::max(clearAlpha_, 0.0f)});
    paint_->begin();
    paint_->visitNode(*veil);
    paint_->end();
    // The step that reaches zero has already wiped the paint, so the fade can end itself.
    if (clearAlpha_ <= 0.0f) {
        unschedule(SLOW_CLEAR_KEY);
    }
}

// Replaces the content of the paint; the display sprite stays as it is. A null sprite just empties
// the paint. The given sprite is centred at its own scale, and its anchor, position and blend are
// changed for good.
void GraphicsBoard::ReplaceDisplay(engine::Sprite* sprite)
{
    if (!paint_) {
        return;
    }
    // Needed for the replacing blend: it keeps old paint in proportion to the sprite's alpha, so
    // leftovers would show through.
    paint_->clear(TRANSPARENT);
    if (!sprite) {
        return;
    }
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->setPosition(Vec2{paint_->getPixelsWide() / 2.0f, paintHeight() / 2.0f});
    sprite->setBlendFunc(REPLACE_BLEND);
    paint_->begin();
    paint_->visitNode(*sprite);
    paint_->end();
}

void GraphicsBoard::SaveBlendTex()
{
    if (!paint_) {
        return;
    }
    std::string path = engine::platform::FileUtils::getInstance().getWritablePath();
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    // The callback captures nothing, so it does not need the board to be alive when it runs. The
    // file name is fixed, so each save goes to the same path.
    paint_->saveToFile(path + "cc.png", engine::render::Image::Format::PNG, [](bool ok, const std::string& file) {
        if (!ok) {
            engine::platform::log(LOG_TAG, "the paint could not be saved to " + file);
        }
    });
}

void GraphicsBoard::setPosition(const Vec2& position)
{
    Node::setPosition(position);
    if (paint_) {
        const engine::Size size = getContentSize();
        // The paint is placed by its centre in world space: a board whose corner is at (100, 50)
        // and whose size is 200 x 100 puts it at (200, 100). This is worked out only when the
        // position is set.
        paint_->setPosition(convertToWorldSpace(Vec2{}) + Vec2{size.width / 2.0f, size.height / 2.0f});
    }
}

void GraphicsBoard::setAnchorPoint(const Vec2& anchor)
{
    Node::setAnchorPoint(anchor);
    // Keeps the display's anchor equal to the board's, as it was at the start. Before
    // initialisation there is no display yet.
    if (display_) {
        display_->setAnchorPoint(anchor);
    }
}
