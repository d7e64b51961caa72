/*
 * Draws a panel as two layers, colour below picture, both over the content size and both dimmed by
 * the opacity handed down from the parents. Clipping is a scissor put around the base class's
 * visit, so it covers the panel's own layers as well as its children.
 */
#include "engine/ui/Layout.h"

#include "engine/render/Renderer.h"
#include "engine/ui/detail/Shapes.h"

namespace engine::ui {

Layout* Layout::create()
{
    return createAutoreleased<Layout>();
}

Layout::Layout()
{
    setAnchorPoint(Vec2::zero());
}

bool Layout::init()
{
    return Widget::init();
}

void Layout::setBackGroundColor(const Color3B& color)
{
    backGroundColor_ = color;
    backGroundColorType_ = BackGroundColorType::SOLID;
}

void Layout::setBackGroundImage(const std::string& name, TextureResType type)
{
    backGroundImage_.load(name, type);
}

void Layout::visit(render::Renderer& renderer, const AffineTransform& parentTransform, std::uint8_t parentOpacity,
                   Color3B parentColor)
{
    if (!isVisible()) {
        return;
    }
    if (!clippingEnabled_) {
        Widget::visit(renderer, parentTransform, parentOpacity, parentColor);
        return;
    }
    // The base visit takes the parent's transform, so the panel's own is multiplied in here just
    // for the scissor rectangle.
    const AffineTransform world = parentTransform * getNodeToParentTransform();
    const Size& size = getContentSize();
    renderer.pushScissor(world.apply(Rect{0, 0, size.width, size.height}));
    Widget::visit(renderer, parentTransform, parentOpacity, parentColor);
    // Each push needs its pop, or the clip would stay on for whatever is drawn next.
    renderer.popScissor();
}

void Layout::draw(render::Renderer& renderer, const AffineTransform& worldTransform, std::uint8_t displayedOpacity,
                  Color3B displayedColor)
{
    const Size& size = getContentSize();
    if (backGroundColorType_ == BackGroundColorType::SOLID) {
        const Color3B color = multiplyColors(backGroundColor_, displayedColor);
        // The product is computed as int, so it can't overflow a byte: 128 * 128 / 255 gives 64.
        const auto alpha = static_cast<std::uint8_t>(backGroundColorOpacity_ * displayedOpacity / 255);
        drawSolidRect(renderer, worldTransform, Rect{0, 0, size.width, size.height}, Color4B{color, alpha});
    }
    backGroundImage_.draw(renderer, worldTransform, size, displayedOpacity, displayedColor);
}

Widget* Layout::createCloneInstance() const
{
    return Layout::create();
}

void Layout::copySpecialProperties(const Widget* model)
{
    if (const auto* layout = dynamic_cast<const Layout*>(model)) {
        // Fields are copied directly because setBackGroundColor would turn SOLID on even for a
        // model set to NONE.
        clippingEnabled_ = layout->clippingEnabled_;
        backGroundColorType_ = layout->backGroundColorType_;
        backGroundColor_ = layout->backGroundColor_;
        backGroundColorOpacity_ = layout->backGroundColorOpacity_;
        backGroundImage_.copyFrom(layout->backGroundImage_);
    }
}

} // namespace engine::ui
