/*
 * Finds a node in the running scene by a pattern and gives the world point to touch it at.
 * findVisible() and findAny() walk the tree in drawing order with the same visitor template and
 * differ in which match they keep; both then hand the node to worldCentre(). Without a running
 * scene or a match they return nothing.
 */
#include "host/runner/NodeFinder.h"

#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonBounds.h"
#include "engine/ui/Widget.h"

#include <charconv>

namespace host {

namespace {

// Visits in drawing order: negative z children, the node, then the others.
template <class Visitor> void visitInDrawingOrder(const engine::Node& node, bool ancestorsVisible, Visitor& visitor)
{
    // Visibility is passed down, so a visible node under a hidden ancestor counts as hidden.
    const bool visible = ancestorsVisible && node.isVisible();
    const auto& children = node.getChildren();
    // The index carries on from the first loop to the second. This relies on the children being
    // sorted by z order: with -2, -1, 0, 3 the first two come before the node and the rest after
    // it.
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        visitInDrawingOrder(*children[i], visible, visitor);
    }
    visitor(node, visible);
    for (; i < children.size(); ++i) {
        visitInDrawingOrder(*children[i], visible, visitor);
    }
}

// The skeleton a node shows: the node itself, or for an actor without a size of its own (a
// sprite that carries its skeleton as a child) the first skeleton among its descendants.
const engine::skeleton::SkeletonAnimation* skeletonOf(const engine::Node& node)
{
    if (const auto* skeleton = dynamic_cast<const engine::skeleton::SkeletonAnimation*>(&node)) {
        return skeleton;
    }
    const engine::Size size = node.getContentSize();
    // A node with a size of its own is aimed at by its rectangle. The recursion applies this to
    // children too, so a sized child that is not a skeleton closes its branch.
    if (size.width > 0.0f && size.height > 0.0f) {
        return nullptr;
    }
    for (const engine::Node* child : node.getChildren()) {
        if (const engine::skeleton::SkeletonAnimation* skeleton = skeletonOf(*child)) {
            return skeleton;
        }
    }
    return nullptr;
}

// Centre of the touch outline (bounding box "001") as posed now, else of the drawn attachments;
// skeleton node coordinates. Empty when the skeleton shows nothing.
std::optional<engine::Vec2> skeletonCentre(const engine::skeleton::SkeletonAnimation& skeleton)
{
    engine::skeleton::SkeletonBounds bounds;
    bounds.update(skeleton.getSkeleton());
    engine::Rect area;
    if (const engine::skeleton::Polygon* outline = bounds.getPolygonForSlot(NodeFinder::TOUCH_OUTLINE)) {
        area = outline->getBounds();
    } else {
        area = skeleton.getSkeletonBoundingBox();
    }
    // Empty only if both sides are zero: an outline 0 wide and 50 high still has a centre to aim
    // at.
    if (area.size.width <= 0.0f && area.size.height <= 0.0f) {
        return std::nullopt;
    }
    return engine::Vec2{area.getMidX(), area.getMidY()};
}

} // namespace

bool NodeFinder::matches(const engine::Node& node, const std::string& pattern)
{
    // OUTER/INNER: the node matches INNER and one of its ancestors matches OUTER.
    if (const auto slash = pattern.rfind('/'); slash != std::string::npos && slash > 0) {
        // The split is at the last slash, so INNER never holds one while OUTER may. For "a/b/c"
        // the node must match "c" and some ancestor "a/b", that is, a "b" with an "a" above it. A
        // slash in first place does not split, and the pattern is then compared as a name.
        if (!matches(node, pattern.substr(slash + 1))) {
            return false;
        }
        const std::string outer = pattern.substr(0, slash);
        for (const engine::Node* ancestor = node.getParent(); ancestor != nullptr; ancestor = ancestor->getParent()) {
            if (matches(*ancestor, outer)) {
                return true;
            }
        }
        return false;
    }
    if (pattern.size() > 1 && pattern[0] == '#') {
        int tag = 0;
        const char* end = pattern.data() + pattern.size();
        const auto [ptr, ec] = std::from_chars(pattern.data() + 1, end, tag);
        // The digits must fill the rest of the pattern: "#12" matches tag 12, while "#12a" matches
        // nothing and is not tried as a name. A lone "#" is a name.
        return ec == std::errc{} && ptr == end && node.getTag() == tag;
    }
    return node.getName() == pattern;
}

engine::Vec2 NodeFinder::worldCentre(const engine::Node& node)
{
    // Widgets are left out here even when they hold a skeleton, so they are aimed at by their
    // rectangle.
    if (dynamic_cast<const engine::ui::Widget*>(&node) == nullptr) {
        if (const engine::skeleton::SkeletonAnimation* skeleton = skeletonOf(node)) {
            if (const std::optional<engine::Vec2> centre = skeletonCentre(*skeleton)) {
                // The centre is in the skeleton's own coordinates, so the skeleton converts it,
                // not the node, which may be its ancestor.
                return skeleton->convertToWorldSpace(*centre);
            }
        }
    }
    const engine::Size size = node.getContentSize();
    return node.convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
}

std::optional<engine::Vec2> NodeFinder::findVisible(const std::string& pattern)
{
    const engine::Node* found = nullptr;
    auto visitor = [&](const engine::Node& node, bool visible) {
        if (visible && matches(node, pattern)) {
            // Each later match replaces the one before, which leaves the last drawn, the one in
            // front.
            found = &node;
        }
    };
    if (engine::Scene* scene = engine::Director::getInstance().getRunningScene()) {
        visitInDrawingOrder(*scene, true, visitor);
    }
    if (!found) {
        return std::nullopt;
    }
    return worldCentre(*found);
}

std::optional<engine::Vec2> NodeFinder::findAny(const std::string& pattern)
{
    const engine::Node* found = nullptr;
    auto visitor = [&](const engine::Node& node, bool) {
        // Once a match is found the rest of the walk changes nothing, so the first in drawing
        // order stays.
        if (!found && matches(node, pattern)) {
            found = &node;
        }
    };
    if (engine::Scene* scene = engine::Director::getInstance().getRunningScene()) {
        visitInDrawingOrder(*scene, true, visitor);
    }
    if (!found) {
        return std::nullopt;
    }
    return worldCentre(*found);
}

} // namespace host
