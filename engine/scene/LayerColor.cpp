/*
 * Draws a node as one solid rectangle. The colour is split into node colour and opacity at init;
 * draw receives the displayed values, transforms the four corners and sends one quad with the
 * renderer's white texture, so the vertex colour decides what is seen.
 */
#include "engine/scene/LayerColor.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

LayerColor* LayerColor::create(const Color4B& color)
{
    return createAutoreleased<LayerColor>(color);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height)
{
    return createAutoreleased<LayerColor>(color, width, height);
}

bool LayerColor::init()
{
    return init(Color4B{0, 0, 0, 0});
}

bool LayerColor::init(const Color4B& color)
{
    const Size visible = Director::getInstance().getVisibleSize();
    return init(color, visible.width, visible.height);
}

bool LayerColor::init(const Color4B& color, float width, float height)
{
    if (!Layer::init()) {
        return false;
    }
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    // Layer::init has just set the visible size, so the requested size must come after it or it
    // would be overwritten.
    setContentSize({width, height});
    return true;
}

void LayerColor::draw(render::Renderer& renderer, const AffineTransform& worldTransform, std::uint8_t displayedOpacity,
                      Color3B displayedColor)
{
    const Size size = getContentSize();
    if (size.isEmpty()) {
        return;
    }
    // The colour is premultiplied in whole numbers: a channel of 200 at opacity 128 gives 25600 /
    // 255, cut to 100.
    const unsigned opacity = displayedOpacity;
    const Color4B color{std::uint8_t(displayedColor.r * opacity / 255), std::uint8_t(displayedColor.g * opacity / 255),
                        std::uint8_t(displayedColor.b * opacity / 255), std::uint8_t(opacity)};
    const Vec2 uv{0.5f, 0.5f};
    const std::array<render::Vertex, 4> corners{
        render::Vertex{worldTransform.apply(Vec2{0, 0}), color, uv},
        render::Vertex{worldTransform.apply(Vec2{size.width, 0}), color, uv},
        render::Vertex{worldTransform.apply(Vec2{0, size.height}), color, uv},
        render::Vertex{worldTransform.apply(Vec2{size.width, size.height}), color, uv},
    };
    renderer.drawQuad(renderer.getWhiteTexture(), nullptr, blend_, corners);
}

} // namespace engine
