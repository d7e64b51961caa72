#pragma once

// What a child can touch on the screen now, window by window: the buttons, tappable pictures and
// skeleton touch outlines of every window the scene sequence shows (looked up through
// Config/UIPaths.json, so new stations are found as they arrive).
#include "engine/core/core.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/ui.h"
#include "game/data/ConfigManager.h"
#include "game/data/WindowsPathTbl.h"
#include "game/shell/WindowBase.h"
#include "game/shell/WindowsManager.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace shell_test {

// The screens the game is played on: a small phone, a tall phone and a tablet (device pixels).
inline const std::vector<engine::Size> SCREENS{{640, 960}, {1080, 1920}, {1536, 2048}};

// The pixels a screen's stations are drawn at: they are laid out and touched in design units of
// the screen's canvas, so at a quarter of its pixels they are the same and a test several times
// quicker.
inline engine::Size drawnPixels(const engine::Size& screen)
{
    return {screen.width / 4, screen.height / 4};
}

// A screen as a test name: "1080x1920".
inline std::string screenName(const engine::Size& screen)
{
    return std::to_string(int(screen.width)) + "x" + std::to_string(int(screen.height));
}

// As at start-up: every table, the sheets the menu overlay and the message box keep loaded, and
// an empty running scene for the scene sequence to show its steps in.
inline void startAsTheGameDoes()
{
    ConfigManager::getInstance()->loadConfig();
    WindowsPathTbl* paths = WindowsPathTbl::getInstance();
    for (EWINDOW_INDEX index : {EWINDOW_MENU, EWINDOW_MESSAGE_BOX}) {
        paths->loadImgByWindowIndex(index);
    }
    engine::Director::getInstance().runWithScene(engine::Scene::create());
}

struct Touchable {
    int window;
    std::string name;
    engine::Rect rect;                      // world, design units
    engine::skeleton::Polygon outline = {}; // a skeleton's touch outline, world; empty for a widget
};

inline engine::Rect worldRect(const engine::Node& node)
{
    const engine::Size size = node.getContentSize();
    const engine::Vec2 a = node.convertToWorldSpace({0, 0});
    const engine::Vec2 b = node.convertToWorldSpace({size.width, size.height});
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

// The touch outline of a skeleton the child drags or taps (an ingredient, the start button): the
// bounding box in slot "001" as posed now, in world coordinates.
inline std::optional<engine::skeleton::Polygon> touchOutline(const engine::Node& node)
{
    const auto* skeleton = dynamic_cast<const engine::skeleton::SkeletonAnimation*>(&node);
    if (skeleton == nullptr) {
        return std::nullopt;
    }
    engine::skeleton::SkeletonBounds bounds;
    bounds.update(skeleton->getSkeleton());
    const engine::skeleton::Polygon* outline = bounds.getPolygonForSlot("001");
    if (outline == nullptr || outline->vertices.size() < 3) {
        return std::nullopt;
    }
    engine::skeleton::Polygon world;
    for (const engine::Vec2& vertex : outline->vertices) {
        world.vertices.push_back(skeleton->convertToWorldSpace(vertex));
    }
    return world;
}

// The part of `rect` inside `clip`; empty when they do not meet.
inline engine::Rect clipped(const engine::Rect& rect, const engine::Rect& clip)
{
    const float left = std::max(rect.getMinX(), clip.getMinX());
    const float bottom = std::max(rect.getMinY(), clip.getMinY());
    const float right = std::min(rect.getMaxX(), clip.getMaxX());
    const float top = std::min(rect.getMaxY(), clip.getMaxY());
    return right > left && top > bottom ? engine::Rect(left, bottom, right - left, top - bottom) : engine::Rect();
}

// Buttons, tappable pictures and touch outlines a touch can reach now. clip: the world rectangle
// the clipping panels above leave (touches outside it do not reach the widgets in them).
inline void collect(const engine::Node& node, int window, std::vector<Touchable>& out,
                    std::optional<engine::Rect> clip = std::nullopt)
{
    if (!node.isVisible()) {
        return;
    }
    if (std::optional<engine::skeleton::Polygon> outline = touchOutline(node)) {
        const engine::Node* owner = node.getParent() != nullptr && node.getName().empty() ? node.getParent() : &node;
        const engine::Rect box = outline->getBounds();
        out.push_back({window, "skeleton " + owner->getName() + " #" + std::to_string(owner->getTag()), box,
                       std::move(*outline)});
    }
    const auto* widget = dynamic_cast<const engine::ui::Widget*>(&node);
    const bool tappable = dynamic_cast<const engine::ui::Button*>(&node) != nullptr ||
                          dynamic_cast<const engine::ui::ImageView*>(&node) != nullptr;
    if (widget != nullptr && tappable && widget->isTouchEnabled() && widget->isEnabled()) {
        const engine::Rect rect = clip ? clipped(worldRect(node), *clip) : worldRect(node);
        if (rect.size.width > 0 && rect.size.height > 0) {
            out.push_back({window, node.getName().empty() ? "(a button made in code)" : node.getName(), rect});
        }
    }
    const auto* panel = dynamic_cast<const engine::ui::Layout*>(&node);
    if (panel != nullptr && panel->isClippingEnabled()) {
        clip = clip ? clipped(worldRect(node), *clip) : worldRect(node);
    }
    for (const engine::Node* child : node.getChildren()) {
        collect(*child, window, out, clip);
    }
}

// The registered windows of the rows of Config/UIPaths.json, by index.
inline std::vector<std::pair<int, const WindowBase*>> windowsOnScreen()
{
    std::vector<std::pair<int, const WindowBase*>> found;
    for (int index = 0; index <= EWINDOW_MESSAGE_BOX; ++index) {
        if (WindowsPathTbl::getInstance()->getWindowInfo(static_cast<EWINDOW_INDEX>(index)) == nullptr) {
            continue;
        }
        if (const WindowBase* window = WindowsManager::getInstance()->findWindow(index)) {
            found.emplace_back(index, window);
        }
    }
    return found;
}

inline std::vector<Touchable> touchablesOnScreen()
{
    std::vector<Touchable> found;
    for (const auto& [index, window] : windowsOnScreen()) {
        collect(*window, index, found);
    }
    return found;
}

} // namespace shell_test
