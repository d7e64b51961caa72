/*
 * Shows a percentage as a horizontal slice of one sprite frame, drawn as a single textured quad.
 * loadTexture resolves a name to a frame and, while the content size is tied to the picture,
 * resizes the widget to it. draw works out the slice from the frame, percentage, direction and
 * content size on each call, so changing the percentage or direction needs no rebuild.
 */
#include "engine/ui/LoadingBar.h"

#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <array>

namespace engine::ui {

LoadingBar* LoadingBar::create()
{
    return createAutoreleased<LoadingBar>();
}

LoadingBar* LoadingBar::create(const std::string& name, TextureResType type, float percent)
{
    return createAutoreleased<LoadingBar>(name, type, percent);
}

LoadingBar::LoadingBar()
{
    // Names the base version so that this class's override, which also resizes to the picture,
    // does not run before there is one.
    Widget::ignoreContentAdaptWithSize(true);
}

LoadingBar::~LoadingBar() = default;

bool LoadingBar::init()
{
    return Widget::init();
}

bool LoadingBar::init(const std::string& name, TextureResType type, float percent)
{
    if (!init()) {
        return false;
    }
    loadTexture(name, type);
    setPercent(percent);
    return true;
}

void LoadingBar::loadTexture(const std::string& name, TextureResType type)
{
    textureName_ = name;
    textureType_ = type;
    // Dropped first, so a failed load leaves no old picture behind: draw then returns early, and a
    // size tied to the picture becomes zero.
    frame_ = nullptr;
    if (!name.empty()) {
        frame_ = type == TextureResType::PLIST ? render::SpriteFrameCache::getInstance().getSpriteFrameByName(name)
                                               : render::SpriteFrame::createWithFile(name);
        if (!frame_) {
            platform::warn("ui", "picture not found: " + name);
        }
    }
    adaptSizeToPicture();
}

void LoadingBar::setPercent(float percent)
{
    percent_ = percent >= 0.0f ? std::min(percent, 100.0f) : 0.0f; // NaN fails the comparison
}

Size LoadingBar::getVirtualRendererSize() const
{
    return frame_ ? frame_->getOriginalSize() : Size{};
}

void LoadingBar::ignoreContentAdaptWithSize(bool ignore)
{
    Widget::ignoreContentAdaptWithSize(ignore);
    adaptSizeToPicture();
}

void LoadingBar::adaptSizeToPicture()
{
    if (isIgnoreContentAdaptWithSize()) {
        setContentSize(getVirtualRendererSize());
    }
}

void LoadingBar::draw(render::Renderer& renderer, const AffineTransform& worldTransform, std::uint8_t displayedOpacity,
                      Color3B displayedColor)
{
    if (!frame_ || !frame_->getTexture() || percent_ <= 0.0f) {
        return;
    }
    const Size original = frame_->getOriginalSize();
    const Rect& rect = frame_->getRect(); // texels, top-left origin, unrotated size
    if (original.isEmpty() || rect.size.isEmpty()) {
        return;
    }
    // The trimmed picture's box inside the original picture (y up).
    const Vec2 trimmedOrigin{(original.width - rect.size.width) * 0.5f + frame_->getOffset().x,
                             (original.height - rect.size.height) * 0.5f + frame_->getOffset().y};
    // The percentage is measured over the untrimmed width. At 25 % of a 200 wide picture, shown is
    // 50: LEFT uncovers 0..50, RIGHT 150..200.
    const float shown = original.width * percent_ / 100.0f;
    const float visibleMin = direction_ == Direction::LEFT ? 0.0f : original.width - shown;
    const float visibleMax = direction_ == Direction::LEFT ? shown : original.width;
    // Only the part that lies inside the trimmed box has texels. If that box starts at 60 and only
    // 0..50 is uncovered, x1 = 50 is below x0 = 60 and nothing is drawn.
    const float x0 = std::max(visibleMin, trimmedOrigin.x);
    const float x1 = std::min(visibleMax, trimmedOrigin.x + rect.size.width);
    if (x1 <= x0) {
        return;
    }
    const float y0 = trimmedOrigin.y;
    const float y1 = trimmedOrigin.y + rect.size.height;

    render::Texture2D* texture = frame_->getTexture();
    const float texWidth = static_cast<float>(texture->getPixelsWide());
    const float texHeight = static_cast<float>(texture->getPixelsHigh());
    // A point of the original picture (y up) to texture coordinates (v = 0 on the top row).
    const auto texCoord = [&](float x, float y) {
        const float px = x - trimmedOrigin.x;                    // from the trimmed picture's left
        const float py = trimmedOrigin.y + rect.size.height - y; // from its top
        if (frame_->isRotated()) {
            // Stored turned 90 degrees clockwise: the picture's top row is the cell's right column.
            return Vec2{(rect.origin.x + rect.size.height - py) / texWidth, (rect.origin.y + px) / texHeight};
        }
        return Vec2{(rect.origin.x + px) / texWidth, (rect.origin.y + py) / texHeight};
    };

    const Size& size = getContentSize();
    // Corners are computed in picture units and scaled only for the vertex position, so stretching
    // the widget leaves the texture coordinates unchanged.
    const float scaleX = size.width / original.width;
    const float scaleY = size.height / original.height;
    // The blend function expects premultiplied colour, so each channel is scaled by the opacity:
    // 200 at opacity 128 becomes 100.
    const Color4B color{static_cast<std::uint8_t>(displayedColor.r * displayedOpacity / 255),
                        static_cast<std::uint8_t>(displayedColor.g * displayedOpacity / 255),
                        static_cast<std::uint8_t>(displayedColor.b * displayedOpacity / 255), displayedOpacity};
    const auto corner = [&](float x, float y) {
        return render::Vertex{worldTransform.apply(Vec2{x * scaleX, y * scaleY}), color, texCoord(x, y)};
    };
    // Corner order is bottom-left, bottom-right, top-left, top-right.
    const std::array<render::Vertex, 4> corners{corner(x0, y0), corner(x1, y0), corner(x0, y1), corner(x1, y1)};
    renderer.drawQuad(texture, nullptr, BlendFunc::alphaPremultiplied(), corners);
}

Widget* LoadingBar::createCloneInstance() const
{
    return LoadingBar::create();
}

void LoadingBar::copySpecialProperties(const Widget* model)
{
    if (const auto* bar = dynamic_cast<const LoadingBar*>(model)) {
        loadTexture(bar->textureName_, bar->textureType_);
        direction_ = bar->direction_;
        percent_ = bar->percent_;
        // Comes after loadTexture, which may have resized this bar to the picture; the model's
        // size has to win.
        setContentSize(bar->getContentSize());
    }
}

} // namespace engine::ui
