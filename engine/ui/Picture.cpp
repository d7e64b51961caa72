/*
 * Holds a named picture and the scene node that draws it, either a plain sprite or a nine-part
 * one. load finds the frame and rebuildNode makes the node; switching mode or cap insets rebuilds
 * the node from the kept frame without loading again. draw fits the node to the requested size on
 * each call.
 */
#include "engine/ui/detail/Picture.h"

#include "engine/platform/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

namespace engine::ui {

Picture::Picture() = default;
Picture::~Picture() = default;

bool Picture::load(const std::string& name, TextureResType type)
{
    name_ = name;
    type_ = type;
    // The old picture goes first, so a failed load shows nothing. An empty name counts as success
    // without a picture.
    frame_ = nullptr;
    node_ = nullptr;
    originalSize_ = Size{};
    if (name.empty()) {
        return true;
    }
    render::SpriteFrame* frame = type == TextureResType::PLIST
                                     ? render::SpriteFrameCache::getInstance().getSpriteFrameByName(name)
                                     : render::SpriteFrame::createWithFile(name);
    if (!frame) {
        platform::warn("ui", std::string("picture not found: ") +
                                 (type == TextureResType::PLIST ? "sprite frame " : "file ") + name);
        return false;
    }
    frame_ = frame;
    originalSize_ = frame->getOriginalSize();
    rebuildNode();
    return true;
}

void Picture::copyFrom(const Picture& other)
{
    // Mode and insets are set before load, so the node is built once, with the right settings.
    scale9_ = other.scale9_;
    capInsets_ = other.capInsets_;
    load(other.name_, other.type_);
}

void Picture::setScale9Enabled(bool enabled)
{
    if (enabled != scale9_) {
        scale9_ = enabled;
        rebuildNode();
    }
}

void Picture::setCapInsets(const Rect& insets)
{
    capInsets_ = insets;
    rebuildNode();
}

void Picture::rebuildNode()
{
    node_ = nullptr;
    if (!frame_) {
        return;
    }
    Node* node = scale9_ ? static_cast<Node*>(Scale9Sprite::createWithSpriteFrame(frame_.get(), capInsets_))
                         : static_cast<Node*>(Sprite::createWithSpriteFrame(frame_.get()));
    if (node) {
        // Matches draw, which places the node at the centre of the target area.
        node->setAnchorPoint(Vec2::anchorMiddle());
        node_ = node;
    }
}

void Picture::draw(render::Renderer& renderer, const AffineTransform& worldTransform, const Size& size,
                   std::uint8_t opacity, Color3B color)
{
    if (!node_ || originalSize_.isEmpty()) {
        return;
    }
    node_->setPosition(Vec2{size.width * 0.5f, size.height * 0.5f});
    if (scale9_) {
        // The nine-part node takes the target size itself, and is resized only when that size has
        // changed.
        if (node_->getContentSize() != size) {
            node_->setContentSize(size);
        }
    } else {
        // A plain sprite is scaled instead: a picture 50 wide drawn 100 wide gets a factor of 2.
        node_->setScale(size.width / originalSize_.width, size.height / originalSize_.height);
    }
    node_->visit(renderer, worldTransform, opacity, color);
}

} // namespace engine::ui
