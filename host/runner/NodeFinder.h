#pragma once

#include "engine/base/Vec2.h"

#include <optional>
#include <string>

namespace engine {
class Node;
}

namespace host {

// Finds nodes for the scripts' tap-node and drag-node: NAME matches a node's name, "#TAG" its tag,
// "OUTER/INNER" a node matching INNER somewhere inside one matching OUTER ("#4/#9": tag 9 in window 4).
// A node is aimed at where a child would touch it: a widget at its rectangle's centre; a skeleton
// (or an actor showing one) at the centre of its touch outline, else of its drawn bounds; any
// other node at the centre of its content rectangle.
class NodeFinder {
public:
    // The slot of a skeleton's touch outline.
    static constexpr const char* TOUCH_OUTLINE = "001";

    // World centre of the front-most (last drawn) node that matches and is visible with all its
    // ancestors, searching the scenes from the top of the stack down.
    static std::optional<engine::Vec2> findVisible(const std::string& pattern);
    // World centre of the first match in drawing order, visible or not.
    static std::optional<engine::Vec2> findAny(const std::string& pattern);
    // Where a child would touch the node, in world coordinates.
    static engine::Vec2 worldCentre(const engine::Node& node);
    static bool matches(const engine::Node& node, const std::string& pattern);
};

} // namespace host
