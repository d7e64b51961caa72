#include "engine/ui/Helper.h"

#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {
template <class Matches> Widget* seek(Node* node, const Matches& matches)
{
    if (!node) {
        return nullptr;
    }
    if (auto* widget = dynamic_cast<Widget*>(node); widget && matches(*widget)) {
        return widget;
    }
    // The node's own children (a scroll view's inner container among them), not a view's forwarding.
    for (Node* child : node->Node::getChildren()) {
        if (Widget* found = seek(child, matches)) {
            return found;
        }
    }
    return nullptr;
}
} // namespace

Widget* Helper::seekWidgetByName(Node* root, const std::string& name)
{
    return seek(root, [&name](const Widget& widget) { return widget.getName() == name; });
}

Widget* Helper::seekWidgetByTag(Node* root, int tag)
{
    return seek(root, [tag](const Widget& widget) { return widget.getTag() == tag; });
}

} // namespace engine::ui
