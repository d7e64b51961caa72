#pragma once

#include "engine/base/BlendFunc.h"
#include "engine/base/Color.h"
#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with one colour; the colour's alpha is the node's opacity.
class LayerColor : public Layer {
public:
    // The size of the visible canvas.
    static LayerColor* create(const Color4B& color);
    // Design units.
    static LayerColor* create(const Color4B& color, float width, float height);
    LayerColor() = default;
    bool init() override;
    bool init(const Color4B& color);
    bool init(const Color4B& color, float width, float height);

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    void draw(render::Renderer& renderer, const AffineTransform& worldTransform, std::uint8_t displayedOpacity,
              Color3B displayedColor) override;

private:
    BlendFunc blend_ = BlendFunc::alphaPremultiplied();
};

} // namespace engine
