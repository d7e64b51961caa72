#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/render/Texture2D.h"

namespace engine::render {

// A picture inside a texture (a sprite-sheet cell).
//  rect: texels in the sheet, origin top left, the size as the picture stands (unrotated);
//  rotated: stored turned 90 degrees clockwise, so it covers rect.height x rect.width texels;
//  offset: design units from the centre of the original picture to the centre of the trimmed one,
//          y up;
//  originalSize: the untrimmed picture's size, design units (the sprite's content size).
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);
    // The whole texture of a picture file through the TextureCache; nullptr when it cannot load.
    static SpriteFrame* createWithFile(const std::string& path);
    SpriteFrame() = default;
    bool init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize);

    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }
    SpriteFrame* clone() const;

private:
    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

} // namespace engine::render
