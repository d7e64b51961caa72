/*
 * Wraps the ordinary node visit in a scissor rectangle taken from the node's content size, so the
 * limit holds for the whole subtree and is lifted before siblings draw.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create()
{
    return createAutoreleased<ClippingNode>();
}

ClippingNode* ClippingNode::create(const Size& size)
{
    return createAutoreleased<ClippingNode>(size);
}

bool ClippingNode::init()
{
    return Node::init();
}

bool ClippingNode::init(const Size& size)
{
    if (!Node::init()) {
        return false;
    }
    setContentSize(size);
    return true;
}

void ClippingNode::visit(render::Renderer& renderer, const AffineTransform& parentTransform, std::uint8_t parentOpacity,
                         Color3B parentColor)
{
    if (!isVisible()) {
        return;
    }
    if (!clippingEnabled_) {
        Node::visit(renderer, parentTransform, parentOpacity, parentColor);
        return;
    }
    const AffineTransform world = parentTransform * getNodeToParentTransform();
    const Size& size = getContentSize();
    // Only the scissor needs the world transform; Node::visit still gets the parent's. Each push
    // here must meet its pop below, or later nodes stay clipped.
    renderer.pushScissor(world.apply(Rect{0.0f, 0.0f, size.width, size.height}));
    Node::visit(renderer, parentTransform, parentOpacity, parentColor);
    renderer.popScissor();
}

} // namespace engine
