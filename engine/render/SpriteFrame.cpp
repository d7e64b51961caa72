/*
 * Builds the frames that tie a texture to the rectangle of one picture in it. The factories pass
 * on their arguments, and init stores them together with a reference to the texture, so a frame
 * holds its texture for as long as it lives.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/TextureCache.h"

namespace engine::render {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect)
{
    return createAutoreleased<SpriteFrame>(texture, rect, false, Vec2{}, rect.size);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize)
{
    return createAutoreleased<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

SpriteFrame* SpriteFrame::createWithFile(const std::string& path)
{
    Texture2D* texture = TextureCache::getInstance().addImage(path);
    if (!texture) {
        return nullptr;
    }
    const Rect whole{Vec2{}, texture->getContentSize()};
    return create(texture, whole);
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize)
{
    if (!texture) {
        return false;
    }
    texture_ = texture;
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
    return true;
}

// The copy has its own geometry but shares the texture, so no pixels are duplicated.
SpriteFrame* SpriteFrame::clone() const
{
    return create(texture_.get(), rect_, rotated_, offset_, originalSize_);
}

} // namespace engine::render
