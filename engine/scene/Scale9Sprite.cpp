/*
 * Draws one picture as a grid of nine quads whose cut lines depend on the node's size. The
 * factories turn a file, a texture, a frame or a cached name into a sprite frame and hand it to
 * init with the cap insets. No geometry is kept between draws: draw asks capSizes for the four
 * caps, runs cutAxis once per axis and builds the grid from the cuts. A new frame, inset or size
 * therefore shows at the next draw without any rebuild step.
 */
#include "engine/scene/Scale9Sprite.h"

#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
constexpr const char* LOG_TAG = "Scale9Sprite";
}

Scale9Sprite* Scale9Sprite::create()
{
    return createAutoreleased<Scale9Sprite>();
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets)
{
    RefPtr<render::SpriteFrame> frame = render::SpriteFrame::createWithFile(file);
    if (!frame) {
        platform::warn(LOG_TAG, "cannot load the picture '" + file + "'");
        return nullptr;
    }
    return createAutoreleased<Scale9Sprite>(frame.get(), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithTexture(render::Texture2D* texture, const Rect& capInsets)
{
    if (texture == nullptr) {
        platform::warn(LOG_TAG, "no texture to slice");
        return nullptr;
    }
    RefPtr<render::SpriteFrame> frame =
        render::SpriteFrame::create(texture, Rect(Vec2::zero(), texture->getContentSize()));
    return frame ? createAutoreleased<Scale9Sprite>(frame.get(), capInsets) : nullptr;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(render::SpriteFrame* frame, const Rect& capInsets)
{
    if (frame == nullptr) {
        platform::warn(LOG_TAG, "no sprite frame to slice");
        return nullptr;
    }
    return createAutoreleased<Scale9Sprite>(frame, capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets)
{
    render::SpriteFrame* frame = render::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    if (frame == nullptr) {
        platform::warn(LOG_TAG, "no sprite frame named '" + name + "'");
        return nullptr;
    }
    return createAutoreleased<Scale9Sprite>(frame, capInsets);
}

Scale9Sprite::Scale9Sprite() = default;
Scale9Sprite::~Scale9Sprite() = default;

bool Scale9Sprite::init()
{
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::anchorMiddle());
    return true;
}

// The insets are stored as given and clamped only in capSizes, so they may be set before or after
// the frame they belong to.
bool Scale9Sprite::init(render::SpriteFrame* frame, const Rect& capInsets)
{
    if (!init()) {
        return false;
    }
    capInsets_ = capInsets;
    setSpriteFrame(frame);
    return true;
}

void Scale9Sprite::setSpriteFrame(render::SpriteFrame* frame)
{
    frame_ = frame;
    if (!contentSizeSet_) {
        // Calls the base version because the override would set contentSizeSet_, and later frames
        // would then no longer bring their own size.
        Node::setContentSize(getOriginalSize());
    }
}

render::Texture2D* Scale9Sprite::getTexture() const
{
    return frame_ ? frame_->getTexture() : nullptr;
}

void Scale9Sprite::setCapInsets(const Rect& capInsets)
{
    capInsets_ = capInsets;
}

Size Scale9Sprite::getOriginalSize() const
{
    return frame_ ? frame_->getRect().size : Size();
}

void Scale9Sprite::setContentSize(const Size& size)
{
    // From here on the size belongs to the caller: setSpriteFrame stops changing it, and nothing
    // clears the flag again.
    contentSizeSet_ = true;
    Node::setContentSize(size);
}

std::array<float, 4> Scale9Sprite::capSizes() const
{
    const Size picture = getOriginalSize();
    // Taken literally, a zero rectangle would put the whole picture into the right and bottom
    // caps.
    if (capInsets_ == Rect()) {
        return {picture.width / 3.0f, picture.height / 3.0f, picture.width / 3.0f, picture.height / 3.0f};
    }
    // A 30 x 30 picture with insets at (10, 8) sized 12 x 10 gives left 10, top 8, right 30 - 22 =
    // 8 and bottom 30 - 18 = 12. Right and bottom are limited to what left and top leave over, so
    // two opposite caps never exceed the picture.
    const float left = std::clamp(capInsets_.getMinX(), 0.0f, picture.width);
    const float top = std::clamp(capInsets_.getMinY(), 0.0f, picture.height);
    const float right = std::clamp(picture.width - capInsets_.getMaxX(), 0.0f, picture.width - left);
    const float bottom = std::clamp(picture.height - capInsets_.getMaxY(), 0.0f, picture.height - top);
    return {left, top, right, bottom};
}

// Caps keep their length and the middle takes the rest. A picture length of 30 with caps of 10 is
// cut at 0, 10, 20, 30; on a node of 100 the cuts are 0, 10, 90, 100. On a node of 10 shrink is
// 0.5 and the cuts are 0, 5, 5, 10, which leaves the middle empty. The picture cuts never shrink.
Scale9Sprite::Cuts Scale9Sprite::cutAxis(float pictureLength, float startCap, float endCap, float nodeLength)
{
    const float caps = startCap + endCap;
    const float shrink = caps > nodeLength && caps > 0.0f ? nodeLength / caps : 1.0f;
    Cuts cuts;
    cuts.picture = {0.0f, startCap, pictureLength - endCap, pictureLength};
    cuts.node = {0.0f, startCap * shrink, nodeLength - endCap * shrink, nodeLength};
    return cuts;
}

void Scale9Sprite::draw(render::Renderer& renderer, const AffineTransform& worldTransform,
                        std::uint8_t displayedOpacity, Color3B displayedColor)
{
    render::Texture2D* texture = getTexture();
    const Size& size = getContentSize();
    // A null texture also covers a missing frame, so frame_ can be dereferenced below; the pixel
    // sizes are divisors further down.
    if (texture == nullptr || size.isEmpty() || texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0) {
        return;
    }
    const Rect& rect = frame_->getRect();
    const auto [left, top, right, bottom] = capSizes();
    // The start cap is the one at the node's low end: left on this axis, bottom on the vertical
    // one.
    const Cuts across = cutAxis(rect.size.width, left, right, size.width);
    // Upwards in the node; the picture's rows count from its top.
    const Cuts up = cutAxis(rect.size.height, bottom, top, size.height);

    const float alpha = displayedOpacity / 255.0f;
    // Premultiplies the colour by the opacity, as the default blend expects; adding 0.5 rounds to
    // the nearest value.
    const Color4B color(static_cast<std::uint8_t>(displayedColor.r * alpha + 0.5f),
                        static_cast<std::uint8_t>(displayedColor.g * alpha + 0.5f),
                        static_cast<std::uint8_t>(displayedColor.b * alpha + 0.5f), displayedOpacity);
    const float invWidth = 1.0f / static_cast<float>(texture->getPixelsWide());
    const float invHeight = 1.0f / static_cast<float>(texture->getPixelsHigh());
    const bool rotated = frame_->isRotated();

    std::array<render::Vertex, 16> vertices{};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const float px = across.picture[column];
            // The cuts count from the picture's bottom, texels from its top: with a height of 30
            // and a bottom cap of 12, row 1 reads at 18.
            const float py = rect.size.height - up.picture[row];
            // A rotated frame is stored turned clockwise: picture rows become sheet columns.
            const float tx = rect.getMinX() + (rotated ? rect.size.height - py : px);
            // The rect's size is that of the unrotated picture. The top right corner of a rotated
            // 30 x 20 picture (px 30, py 0) lies 20 texels right and 30 down from the cell's
            // origin.
            const float ty = rect.getMinY() + (rotated ? px : py);
            vertices[static_cast<std::size_t>(row * 4 + column)] = render::Vertex{
                worldTransform.apply({across.node[column], up.node[row]}), color, {tx * invWidth, ty * invHeight}};
        }
    }
    std::array<std::uint16_t, 54> indices{};
    std::size_t n = 0;
    for (std::uint16_t row = 0; row < 3; ++row) {
        for (std::uint16_t column = 0; column < 3; ++column) {
            // Vertices run row by row from the bottom left, four to a row: the cell in row 1,
            // column 2 uses 6, 7, 10 and 11.
            const auto bl = static_cast<std::uint16_t>(row * 4 + column);
            const auto br = static_cast<std::uint16_t>(bl + 1);
            const auto tl = static_cast<std::uint16_t>(bl + 4);
            const auto tr = static_cast<std::uint16_t>(bl + 5);
            // Two triangles share the br-tl diagonal and wind the same way. Nine cells of six
            // indices fill the 54 places exactly.
            for (std::uint16_t index : {bl, br, tl, tl, br, tr}) {
                indices[n++] = index;
            }
        }
    }
    renderer.drawTriangles(texture, nullptr, blend_, vertices, indices);
}

} // namespace engine
