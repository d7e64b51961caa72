#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Shows its children (and itself) only inside its content rectangle, as it lies on the screen:
// list views and clipping panels hold their scrolling content in one. The clip is the
// axis-aligned bounds of the transformed rectangle, so a rotated clipping node clips to the box
// around it. Nested clipping nodes clip to the intersection.
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    // size: the clip rectangle in the node's own units.
    static ClippingNode* create(const Size& size);
    bool init() override;
    bool init(const Size& size);

    // Off: the children draw unclipped.
    void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }
    bool isClippingEnabled() const { return clippingEnabled_; }

    void visit(render::Renderer& renderer, const AffineTransform& parentTransform, std::uint8_t parentOpacity,
               Color3B parentColor) override;

private:
    bool clippingEnabled_ = true;
};

} // namespace engine
