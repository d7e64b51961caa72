/*
 * Keeps a textured rectangle as four corner positions and four texture coordinates, worked out
 * when something changes rather than at each draw. Textures, rects and frames go through the
 * three-argument setTextureRect, which stores the rect and rotation, sets the content size and
 * calls updateQuad; flips and setContentSize call updateQuad too. It reads the texture, rect,
 * rotation, offset and flip flags, so a setter has to store these first. draw then only transforms
 * the corners and adds colour and blending.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/render/detail/LogOnce.h"

#include <utility>

namespace engine {

Sprite* Sprite::create()
{
    return createAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& file)
{
    return createAutoreleased<Sprite>(file);
}

Sprite* Sprite::create(const std::string& file, const Rect& rect)
{
    return createAutoreleased<Sprite>(file, rect);
}

Sprite* Sprite::createWithTexture(render::Texture2D* texture)
{
    return createAutoreleased<Sprite>(texture);
}

Sprite* Sprite::createWithTexture(render::Texture2D* texture, const Rect& rect, bool rotated)
{
    return createAutoreleased<Sprite>(texture, rect, rotated);
}

Sprite* Sprite::createWithSpriteFrame(render::SpriteFrame* frame)
{
    return createAutoreleased<Sprite>(frame);
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName)
{
    render::SpriteFrame* frame = render::SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (!frame) {
        // The key is the one setSpriteFrame uses for names, so both share one report per missing
        // name.
        render::logOnce("frame:" + frameName, "sprite frame not found: " + frameName);
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

bool Sprite::init()
{
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::anchorMiddle());
    return true;
}

bool Sprite::init(const std::string& file)
{
    if (!init()) {
        return false;
    }
    // A missing picture leaves an empty sprite (the cache logged it once).
    setTexture(file);
    return true;
}

bool Sprite::init(const std::string& file, const Rect& rect)
{
    if (!init()) {
        return false;
    }
    // The rect is applied only with a texture: draw fills a rect without one in plain colour, so a
    // missing picture would show as a solid box.
    if (render::Texture2D* texture = render::TextureCache::getInstance().addImage(file)) {
        texture_ = texture;
        setTextureRect(rect);
    }
    return true;
}

bool Sprite::init(render::Texture2D* texture)
{
    // Tested here as well as in the overload below, because the texture's size is read before that
    // call.
    if (!texture) {
        return false;
    }
    return init(texture, Rect{Vec2{}, texture->getContentSize()}, false);
}

bool Sprite::init(render::Texture2D* texture, const Rect& rect, bool rotated)
{
    if (!texture || !init()) {
        return false;
    }
    texture_ = texture;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::init(render::SpriteFrame* frame)
{
    if (!frame || !init()) {
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

void Sprite::setTexture(render::Texture2D* texture)
{
    // The frame and its offset go before the quad is rebuilt; an offset left from a trimmed frame
    // would shift the new picture. With a null texture the rect becomes empty, which makes draw
    // return early.
    frame_ = RefPtr<render::SpriteFrame>();
    texture_ = texture;
    unflippedOffset_ = Vec2{};
    setTextureRect(texture ? Rect{Vec2{}, texture->getContentSize()} : Rect{});
}

void Sprite::setTexture(const std::string& file)
{
    setTexture(render::TextureCache::getInstance().addImage(file));
}

void Sprite::setTextureRect(const Rect& rect)
{
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize)
{
    rect_ = rect;
    rotated_ = rotated;
    // The override would run updateQuad a second time, so the base version is called and the quad
    // is built once, after the rect, rotation and size are all in place.
    Node::setContentSize(untrimmedSize);
    updateQuad();
}

// A null frame leaves the present picture as it is, unlike setTexture(nullptr), which empties the
// sprite.
void Sprite::setSpriteFrame(render::SpriteFrame* frame)
{
    if (!frame) {
        return;
    }
    // Holds a reference for the whole call, so nothing released on the way can free the frame
    // while it is still being read.
    const RefPtr<render::SpriteFrame> keep(frame);
    texture_ = frame->getTexture();
    // Must be stored before setTextureRect, since updateQuad places the trimmed picture with it.
    unflippedOffset_ = frame->getOffset();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    frame_ = keep;
}

void Sprite::setSpriteFrame(const std::string& frameName)
{
    render::SpriteFrame* frame = render::SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (!frame) {
        render::logOnce("frame:" + frameName, "sprite frame not found: " + frameName);
        return;
    }
    setSpriteFrame(frame);
}

// Makes the frame on first demand and keeps it in frame_. The current content size goes in as the
// frame's original size; without a frame or a texture the result is null.
render::SpriteFrame* Sprite::getSpriteFrame()
{
    if (!frame_ && texture_) {
        frame_ = render::SpriteFrame::create(texture_.get(), rect_, rotated_, unflippedOffset_, getContentSize());
    }
    return frame_.get();
}

bool Sprite::isFrameDisplayed(const render::SpriteFrame* frame) const
{
    // Compares by value, so a different frame object that shows the same cell with the same offset
    // also counts. The original size is not compared.
    return frame && frame->getTexture() == texture_.get() && frame->getRect() == rect_ &&
           frame->isRotated() == rotated_ && frame->getOffset() == unflippedOffset_;
}

void Sprite::setFlippedX(bool flipped)
{
    if (flippedX_ != flipped) {
        flippedX_ = flipped;
        updateQuad();
    }
}

void Sprite::setFlippedY(bool flipped)
{
    if (flippedY_ != flipped) {
        flippedY_ = flipped;
        updateQuad();
    }
}

// Does not scale the picture: the drawn rectangle keeps the size of rect_ and is only placed anew.
// A rect 40 wide without offset in a content 100 wide runs from x = 30 to 70.
void Sprite::setContentSize(const Size& size)
{
    Node::setContentSize(size);
    updateQuad();
}

void Sprite::updateQuad()
{
    const Size content = getContentSize();
    // The trimmed picture sits at its offset from the centre of the original; flipping mirrors it.
    const Vec2 offset{flippedX_ ? -unflippedOffset_.x : unflippedOffset_.x,
                      flippedY_ ? -unflippedOffset_.y : unflippedOffset_.y};
    // A 40 x 60 cell of a 100 x 100 original with offset (10, -5) starts at (10 + 30, -5 + 20) =
    // (40, 15). Flipped in x it starts at -10 + 30 = 20, which was the margin on its right.
    offsetPosition_ = {offset.x + (content.width - rect_.size.width) * 0.5f,
                       offset.y + (content.height - rect_.size.height) * 0.5f};
    const float x0 = offsetPosition_.x, x1 = x0 + rect_.size.width;
    const float y0 = offsetPosition_.y, y1 = y0 + rect_.size.height;
    cornerPositions_ = {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x0, y1}, Vec2{x1, y1}};

    // The positions are already set, so a rect without a texture can still be drawn; all its
    // corners sample the middle of the white texture that draw puts in.
    if (!texture_) {
        cornerTexCoords_.fill(Vec2{0.5f, 0.5f});
        return;
    }
    const float width = float(texture_->getPixelsWide());
    const float height = float(texture_->getPixelsHigh());
    // Texels are counted from the top left of the sheet; v = 0 is the top row.
    const float sheetWidth = rotated_ ? rect_.size.height : rect_.size.width;
    // rect_ holds the unrotated size, so a rotated 30 x 20 picture covers 20 x 30 texels of the
    // sheet.
    const float sheetHeight = rotated_ ? rect_.size.width : rect_.size.height;
    const float left = rect_.origin.x / width;
    const float right = (rect_.origin.x + sheetWidth) / width;
    const float top = rect_.origin.y / height;
    const float bottom = (rect_.origin.y + sheetHeight) / height;
    Vec2& bl = cornerTexCoords_[0];
    Vec2& br = cornerTexCoords_[1];
    Vec2& tl = cornerTexCoords_[2];
    Vec2& tr = cornerTexCoords_[3];
    if (rotated_) {
        // Stored turned 90 degrees clockwise: the picture's top edge runs down the cell's right side.
        bl = {left, top};
        br = {left, bottom};
        tl = {right, top};
        tr = {right, bottom};
    } else {
        bl = {left, bottom};
        br = {right, bottom};
        tl = {left, top};
        tr = {right, top};
    }
    // Flips swap texture coordinates and leave the corner positions in order. Coming after the
    // rotation, they act on the picture's own axes, not the sheet's.
    if (flippedX_) {
        std::swap(bl, br);
        std::swap(tl, tr);
    }
    if (flippedY_) {
        std::swap(bl, tl);
        std::swap(br, tr);
    }
}

void Sprite::draw(render::Renderer& renderer, const AffineTransform& worldTransform, std::uint8_t displayedOpacity,
                  Color3B displayedColor)
{
    // Catches the empty sprite, whose rect was never set or was cleared by setTexture.
    if (rect_.size.width <= 0.0f || rect_.size.height <= 0.0f) {
        return;
    }
    // Invisible under the usual blend; other blends (an eraser) may still change pixels.
    if (displayedOpacity == 0 && blend_ == BlendFunc::alphaPremultiplied()) {
        return;
    }
    // Premultiplies in whole numbers, rounding down: 200 at opacity 127 gives 25400 / 255 = 99. At
    // 255 the colour is unchanged.
    const unsigned opacity = displayedOpacity;
    const Color4B color{std::uint8_t(displayedColor.r * opacity / 255), std::uint8_t(displayedColor.g * opacity / 255),
                        std::uint8_t(displayedColor.b * opacity / 255), std::uint8_t(opacity)};
    std::array<render::Vertex, 4> corners;
    for (std::size_t i = 0; i < 4; ++i) {
        corners[i] = {worldTransform.apply(cornerPositions_[i]), color, cornerTexCoords_[i]};
    }
    render::Texture2D* texture = texture_ ? texture_.get() : renderer.getWhiteTexture();
    renderer.drawQuad(texture, programState_.get(), blend_, corners);
}

} // namespace engine
