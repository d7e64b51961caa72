#include "host/runner/NodeFinder.h"

#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <charconv>

namespace host {

namespace {

// Visits in drawing order: negative z children, the node, then the others.
template <class Visitor>
void visitInDrawingOrder(const engine::Node& node, bool ancestorsVisible, Visitor& visitor)
{
    const bool visible = ancestorsVisible && node.isVisible();
    const auto& children = node.getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        visitInDrawingOrder(*children[i], visible, visitor);
    }
    visitor(node, visible);
    for (; i < children.size(); ++i) {
        visitInDrawingOrder(*children[i], visible, visitor);
    }
}

} // namespace

bool NodeFinder::matches(const engine::Node& node, const std::string& pattern)
{
    if (pattern.size() > 1 && pattern[0] == '#') {
        int tag = 0;
        const char* end = pattern.data() + pattern.size();
        const auto [ptr, ec] = std::from_chars(pattern.data() + 1, end, tag);
        return ec == std::errc{} && ptr == end && node.getTag() == tag;
    }
    return node.getName() == pattern;
}

engine::Vec2 NodeFinder::worldCentre(const engine::Node& node)
{
    const engine::Size size = node.getContentSize();
    return node.convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
}

std::optional<engine::Vec2> NodeFinder::findVisible(const std::string& pattern)
{
    const engine::Node* found = nullptr;
    auto visitor = [&](const engine::Node& node, bool visible) {
        if (visible && matches(node, pattern)) {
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
