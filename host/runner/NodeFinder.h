#pragma once

#include "engine/base/Vec2.h"

#include <optional>
#include <string>

namespace engine {
class Node;
}

namespace host {

// Finds nodes for the scripts' tap-node and drag-node: NAME matches a node's name, "#TAG" its tag.
class NodeFinder {
public:
    // World centre of the front-most (last drawn) node that matches and is visible with all its
    // ancestors, searching the scenes from the top of the stack down.
    static std::optional<engine::Vec2> findVisible(const std::string& pattern);
    // World centre of the first match in drawing order, visible or not.
    static std::optional<engine::Vec2> findAny(const std::string& pattern);
    static engine::Vec2 worldCentre(const engine::Node& node);
    static bool matches(const engine::Node& node, const std::string& pattern);
};

} // namespace host
