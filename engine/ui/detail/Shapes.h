#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"

namespace engine::render {
class Renderer;
}

namespace engine::ui {

Color3B multiplyColors(Color3B a, Color3B b);

// Fills the rectangle (node space) with a straight-alpha colour, through the renderer's white texture.
void drawSolidRect(render::Renderer& renderer, const AffineTransform& worldTransform, const Rect& rect, Color4B color);

} // namespace engine::ui
