#pragma once

#include <string>

namespace engine {
class Node;
}

namespace engine::ui {

class Widget;

// Searches of widget trees.
class Helper {
public:
    // The root itself or the first widget below it (depth first, in drawing order) with the name;
    // nullptr when there is none.
    static Widget* seekWidgetByName(Node* root, const std::string& name);
    static Widget* seekWidgetByTag(Node* root, int tag);
};

} // namespace engine::ui
