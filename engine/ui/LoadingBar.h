#pragma once

#include "engine/base/RefPtr.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine::render {
class SpriteFrame;
}

namespace engine::ui {

// A progress bar: the part of its picture that the percentage uncovers, growing from the left
// (LEFT, the default) or from the right (RIGHT). Content size follows the picture unless
// ignoreContentAdaptWithSize(false) was set; then the picture is stretched over it.
class LoadingBar : public Widget {
public:
    enum class Direction { LEFT, RIGHT };

    static LoadingBar* create();
    static LoadingBar* create(const std::string& name, TextureResType type = TextureResType::LOCAL,
                              float percent = 100.0f);
    LoadingBar();
    ~LoadingBar() override;
    bool init() override;
    bool init(const std::string& name, TextureResType type, float percent);

    void loadTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    const std::string& getTextureName() const { return textureName_; }
    TextureResType getTextureType() const { return textureType_; }
    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    // 0..100, clamped (not a number counts as 0).
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    // The picture's own size, design units.
    Size getVirtualRendererSize() const;

    void ignoreContentAdaptWithSize(bool ignore) override;

    void draw(render::Renderer& renderer, const AffineTransform& worldTransform, std::uint8_t displayedOpacity,
              Color3B displayedColor) override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    void adaptSizeToPicture();

    std::string textureName_;
    TextureResType textureType_ = TextureResType::LOCAL;
    Direction direction_ = Direction::LEFT;
    float percent_ = 100.0f;
    RefPtr<render::SpriteFrame> frame_;
};

} // namespace engine::ui
