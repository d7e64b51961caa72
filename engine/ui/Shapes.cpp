/*
 * Multiplies colours and draws a flat coloured rectangle through the renderer, as small helpers
 * that keep no state between calls.
 */
#include "engine/ui/detail/Shapes.h"

#include "engine/render/Renderer.h"

#include <array>

namespace engine::ui {

Color3B multiplyColors(Color3B a, Color3B b)
{
    // Channels are scaled as fractions of 255 and rounded down, so 255 leaves the other colour
    // unchanged, and 128 with 128 gives 16384 / 255 = 64.
    return {static_cast<std::uint8_t>(a.r * b.r / 255), static_cast<std::uint8_t>(a.g * b.g / 255),
            static_cast<std::uint8_t>(a.b * b.b / 255)};
}

void drawSolidRect(render::Renderer& renderer, const AffineTransform& worldTransform, const Rect& rect, Color4B color)
{
    if (color.a == 0 || rect.size.isEmpty()) {
        return;
    }
    // The renderer blends premultiplied colours.
    const Color4B premultiplied{static_cast<std::uint8_t>(color.r * color.a / 255),
                                static_cast<std::uint8_t>(color.g * color.a / 255),
                                static_cast<std::uint8_t>(color.b * color.a / 255), color.a};
    const auto corner = [&](float x, float y) {
        // Each corner samples the same texture point, the middle, so the quad gets one flat
        // colour.
        return render::Vertex{worldTransform.apply(Vec2{x, y}), premultiplied, Vec2{0.5f, 0.5f}};
    };
    const std::array<render::Vertex, 4> corners{
        corner(rect.getMinX(), rect.getMinY()), corner(rect.getMaxX(), rect.getMinY()),
        corner(rect.getMinX(), rect.getMaxY()), corner(rect.getMaxX(), rect.getMaxY())};
    renderer.drawQuad(renderer.getWhiteTexture(), nullptr, BlendFunc::alphaPremultiplied(), corners);
}

} // namespace engine::ui
