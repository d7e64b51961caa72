#pragma once

#include "engine/base/BlendFunc.h"
#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <array>
#include <string>

namespace engine {

namespace render {
class Texture2D;
}

// A nine-slice picture: the corners keep their size, the edges stretch along one axis and the
// middle along both, so a panel or a rope can take any content size. The cap insets are the
// rectangle of the middle slice in texels of the picture, origin at its top left; a zero
// rectangle takes the middle third. When the content size is smaller than the two caps of an
// axis, the caps shrink in proportion. Pictures in sheets may be rotated; trimmed frames are
// sliced as they are stored (pack nine-slice pictures without trimming).
class Scale9Sprite : public Node {
public:
    // An empty sprite that draws nothing until it gets a frame.
    static Scale9Sprite* create();
    // A picture file through the texture cache; nullptr (logged) when it cannot load.
    static Scale9Sprite* create(const std::string& file, const Rect& capInsets = Rect());
    static Scale9Sprite* createWithTexture(render::Texture2D* texture, const Rect& capInsets = Rect());
    static Scale9Sprite* createWithSpriteFrame(render::SpriteFrame* frame, const Rect& capInsets = Rect());
    // A frame of the sprite-frame cache; nullptr (logged) when the name is unknown.
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect());
    Scale9Sprite();
    ~Scale9Sprite() override;
    bool init() override;
    bool init(render::SpriteFrame* frame, const Rect& capInsets);

    // Keeps the content size when one was set, else takes the frame's size.
    void setSpriteFrame(render::SpriteFrame* frame);
    render::SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    // Null without a frame.
    render::Texture2D* getTexture() const;
    // Texels of the picture, origin top left; a zero rectangle is the middle third.
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return capInsets_; }
    // The picture's size in design units (texels).
    Size getOriginalSize() const;

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void setContentSize(const Size& size) override;
    void draw(render::Renderer& renderer, const AffineTransform& worldTransform, std::uint8_t displayedOpacity,
              Color3B displayedColor) override;

private:
    // Cut positions along one axis: in the node (design units) and in the picture (texels).
    struct Cuts {
        std::array<float, 4> node{};
        std::array<float, 4> picture{};
    };

    // The insets as (left, top, right, bottom) cap sizes, clamped into the picture.
    std::array<float, 4> capSizes() const;
    static Cuts cutAxis(float pictureLength, float startCap, float endCap, float nodeLength);

    RefPtr<render::SpriteFrame> frame_;
    Rect capInsets_;
    bool contentSizeSet_ = false;
    BlendFunc blend_ = BlendFunc::alphaPremultiplied();
};

} // namespace engine
