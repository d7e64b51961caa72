#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/detail/Picture.h"

namespace engine::ui {

// A panel: a rectangle that holds other widgets, with an optional solid background colour, an
// optional background picture and optional clipping of its children to its rectangle.
// Anchor (0, 0) by default.
class Layout : public Widget {
public:
    enum class BackGroundColorType { NONE, SOLID };

    static Layout* create();
    Layout();
    bool init() override;

    // Children drawn outside the panel's rectangle are cut off; touches outside it do not reach them.
    void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }
    bool isClippingEnabled() const { return clippingEnabled_; }

    // NONE by default (nothing drawn); setting a colour turns SOLID on.
    void setBackGroundColorType(BackGroundColorType type) { backGroundColorType_ = type; }
    BackGroundColorType getBackGroundColorType() const { return backGroundColorType_; }
    void setBackGroundColor(const Color3B& color);
    const Color3B& getBackGroundColor() const { return backGroundColor_; }
    // 0..255, 255 by default.
    void setBackGroundColorOpacity(std::uint8_t opacity) { backGroundColorOpacity_ = opacity; }
    std::uint8_t getBackGroundColorOpacity() const { return backGroundColorOpacity_; }

    // A picture stretched over the whole panel, drawn above the background colour; "" removes it.
    void setBackGroundImage(const std::string& name, TextureResType type = TextureResType::LOCAL);
    const std::string& getBackGroundImageName() const { return backGroundImage_.getName(); }
    void setBackGroundImageScale9Enabled(bool enabled) { backGroundImage_.setScale9Enabled(enabled); }
    bool isBackGroundImageScale9Enabled() const { return backGroundImage_.isScale9Enabled(); }
    // Texels of the picture.
    void setBackGroundImageCapInsets(const Rect& insets) { backGroundImage_.setCapInsets(insets); }
    const Rect& getBackGroundImageCapInsets() const { return backGroundImage_.getCapInsets(); }

    void visit(render::Renderer& renderer, const AffineTransform& parentTransform, std::uint8_t parentOpacity,
               Color3B parentColor) override;
    void draw(render::Renderer& renderer, const AffineTransform& worldTransform, std::uint8_t displayedOpacity,
              Color3B displayedColor) override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    bool isClippingChildren() const override { return clippingEnabled_; }

private:
    bool clippingEnabled_ = false;
    BackGroundColorType backGroundColorType_ = BackGroundColorType::NONE;
    Color3B backGroundColor_ = Color3B::white();
    std::uint8_t backGroundColorOpacity_ = 255;
    Picture backGroundImage_;
};

} // namespace engine::ui
