#pragma once

#include "engine/base/BlendFunc.h"
#include "engine/base/RefPtr.h"
#include "engine/render/ProgramState.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

#include <array>
#include <string>

namespace engine {

// A textured rectangle: a whole texture, a part of it, or a sprite frame (trimmed and rotated
// sheet cells included). The content size is the frame's original size; a trimmed frame is drawn
// at its offset inside it. The default blending is premultiplied alpha (ONE, ONE_MINUS_SRC_ALPHA).
//
// Failures: create(file) of a missing or broken picture logs once and gives an empty sprite that
// draws nothing (so a layout keeps its node); createWithSpriteFrameName of an unknown frame and
// createWithTexture(nullptr) give nullptr, as there is nothing sensible to show.
// A sprite without a texture but with a texture rect draws a plain rectangle in its colour.
class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    // rect: texels of the texture, origin top left.
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(render::Texture2D* texture);
    static Sprite* createWithTexture(render::Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(render::SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    Sprite() = default;
    bool init() override;
    bool init(const std::string& file);
    bool init(const std::string& file, const Rect& rect);
    bool init(render::Texture2D* texture);
    bool init(render::Texture2D* texture, const Rect& rect, bool rotated);
    bool init(render::SpriteFrame* frame);

    // The whole texture; nullptr leaves the sprite empty.
    void setTexture(render::Texture2D* texture);
    // Missing files log once and leave the sprite empty.
    void setTexture(const std::string& file);
    render::Texture2D* getTexture() const { return texture_.get(); }
    // Texels, origin top left, unrotated; the content size becomes the rect's size.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rotated_; }
    void setSpriteFrame(render::SpriteFrame* frame);
    // Unknown names are logged and change nothing.
    void setSpriteFrame(const std::string& frameName);
    // The frame shown (a frame made from the texture and rect when none was set).
    render::SpriteFrame* getSpriteFrame();
    bool isFrameDisplayed(const render::SpriteFrame* frame) const;
    // Design units from the content's bottom left to the drawn (trimmed) rectangle's.
    const Vec2& getOffsetPosition() const { return offsetPosition_; }

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    // Retained; nullptr = the default program.
    void setProgramState(render::ProgramState* state) { programState_ = state; }
    render::ProgramState* getProgramState() const { return programState_.get(); }

    void setContentSize(const Size& size) override;
    void draw(render::Renderer& renderer, const AffineTransform& worldTransform, std::uint8_t displayedOpacity,
              Color3B displayedColor) override;

private:
    void updateQuad();

    RefPtr<render::Texture2D> texture_;
    RefPtr<render::SpriteFrame> frame_;
    RefPtr<render::ProgramState> programState_;
    BlendFunc blend_ = BlendFunc::alphaPremultiplied();
    Rect rect_;
    bool rotated_ = false;
    Vec2 unflippedOffset_;
    Vec2 offsetPosition_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    // Node-space corners (bl, br, tl, tr) and their texture coordinates.
    std::array<Vec2, 4> cornerPositions_{};
    std::array<Vec2, 4> cornerTexCoords_{};
};

} // namespace engine
