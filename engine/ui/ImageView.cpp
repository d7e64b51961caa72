/*
 * Forwards loading, nine-slicing and drawing to a single Picture held by the widget. While the
 * widget follows its picture, the picture's own size flows back into the content size after a load
 * or a change of that mode, and drawing then stretches the picture over whatever the content size
 * is.
 */
#include "engine/ui/ImageView.h"

namespace engine::ui {

ImageView* ImageView::create()
{
    return createAutoreleased<ImageView>();
}

ImageView* ImageView::create(const std::string& name, TextureResType type)
{
    return createAutoreleased<ImageView>(name, type);
}

ImageView::ImageView()
{
    // Sets the base's mode alone; there is no picture yet whose size could be taken over.
    Widget::ignoreContentAdaptWithSize(true);
}

bool ImageView::init()
{
    return Widget::init();
}

bool ImageView::init(const std::string& name, TextureResType type)
{
    if (!init()) {
        return false;
    }
    loadTexture(name, type);
    return true;
}

void ImageView::loadTexture(const std::string& name, TextureResType type)
{
    picture_.load(name, type);
    adaptSizeToPicture();
}

void ImageView::setScale9Enabled(bool enabled)
{
    picture_.setScale9Enabled(enabled);
}

void ImageView::ignoreContentAdaptWithSize(bool ignore)
{
    Widget::ignoreContentAdaptWithSize(ignore);
    // Turning the mode on replaces a size set earlier with the picture's size at once; turning it
    // off leaves the current size standing.
    adaptSizeToPicture();
}

void ImageView::adaptSizeToPicture()
{
    if (isIgnoreContentAdaptWithSize()) {
        setContentSize(picture_.getOriginalSize());
    }
}

void ImageView::draw(render::Renderer& renderer, const AffineTransform& worldTransform, std::uint8_t displayedOpacity,
                     Color3B displayedColor)
{
    picture_.draw(renderer, worldTransform, getContentSize(), displayedOpacity, displayedColor);
}

Widget* ImageView::createCloneInstance() const
{
    return ImageView::create();
}

void ImageView::copySpecialProperties(const Widget* model)
{
    if (const auto* image = dynamic_cast<const ImageView*>(model)) {
        picture_.copyFrom(image->picture_);
        // The model's size stands, whether it followed the picture or not.
        setContentSize(image->getContentSize());
    }
}

} // namespace engine::ui
