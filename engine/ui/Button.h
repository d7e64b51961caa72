#pragma once

#include "engine/base/RefPtr.h"
#include "engine/ui/Widget.h"
#include "engine/ui/detail/Picture.h"

namespace engine {
class Label;
}

namespace engine::ui {

// A button with a normal, a pressed and a disabled picture and an optional title. It shows the
// pressed picture while a touch it took is held inside it (the normal one when there is no pressed
// picture) and the disabled picture while it is disabled or not bright (the normal one dimmed when
// there is none). It does not zoom by itself. Touch is on by default.
// Content size follows the normal picture unless ignoreContentAdaptWithSize(false) was set.
class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "",
                          TextureResType type = TextureResType::LOCAL);
    Button();
    ~Button() override;
    bool init() override;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled, TextureResType type);

    // "" leaves that picture out.
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);
    const std::string& getNormalTextureName() const { return normal_.getName(); }
    const std::string& getPressedTextureName() const { return pressed_.getName(); }
    const std::string& getDisabledTextureName() const { return disabled_.getName(); }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return normal_.isScale9Enabled(); }
    // Texels, for all three pictures.
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return normal_.getCapInsets(); }
    // The normal picture's size, design units.
    Size getVirtualRendererSize() const { return normal_.getOriginalSize(); }

    // The title is drawn centred on the button.
    void setTitleText(const std::string& text);
    const std::string& getTitleText() const { return titleText_; }
    // Design units.
    void setTitleFontSize(float size);
    float getTitleFontSize() const { return titleFontSize_; }
    void setTitleColor(const Color3B& color);
    const Color3B& getTitleColor() const { return titleColor_; }
    // A font file path; "" = the engine's default font.
    void setTitleFontName(const std::string& fontName);
    const std::string& getTitleFontName() const { return titleFontName_; }

    void ignoreContentAdaptWithSize(bool ignore) override;

    void draw(render::Renderer& renderer, const AffineTransform& worldTransform, std::uint8_t displayedOpacity,
              Color3B displayedColor) override;

    // The dimming applied to the normal picture when there is no disabled picture.
    static constexpr Color3B DIM_COLOR{150, 150, 150};

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    void adaptSizeToPicture();
    void rebuildTitle();

    Picture normal_;
    Picture pressed_;
    Picture disabled_;
    std::string titleText_;
    float titleFontSize_ = 28.0f;
    Color3B titleColor_ = Color3B::fromHex(0x3D2C2E);
    std::string titleFontName_;
    RefPtr<Label> title_;
};

} // namespace engine::ui
