#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/detail/Picture.h"

namespace engine::ui {

// A picture. By default its content size follows the picture; after ignoreContentAdaptWithSize(false)
// (or a size from a layout file) the picture is stretched, or nine-sliced, over the content size.
class ImageView : public Widget {
public:
    static ImageView* create();
    // A missing picture is logged; the image view is made anyway and draws nothing.
    static ImageView* create(const std::string& name, TextureResType type = TextureResType::LOCAL);
    ImageView();
    bool init() override;
    bool init(const std::string& name, TextureResType type);

    // Replaces the picture (at run time too); "" clears it.
    void loadTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    const std::string& getTextureName() const { return picture_.getName(); }
    TextureResType getTextureType() const { return picture_.getType(); }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return picture_.isScale9Enabled(); }
    // Texels of the picture; a zero rectangle means the middle third.
    void setCapInsets(const Rect& insets) { picture_.setCapInsets(insets); }
    const Rect& getCapInsets() const { return picture_.getCapInsets(); }
    // The picture's own size, design units.
    Size getVirtualRendererSize() const { return picture_.getOriginalSize(); }

    void ignoreContentAdaptWithSize(bool ignore) override;

    void draw(render::Renderer& renderer, const AffineTransform& worldTransform, std::uint8_t displayedOpacity,
              Color3B displayedColor) override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    void adaptSizeToPicture();

    Picture picture_;
};

} // namespace engine::ui
