#include "host/runner/MonkeyEvents.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/ui.h"
#include "host/runner/NodeFinder.h"

#include <cstdio>

namespace host {

namespace {

// Text beyond 127 characters is cut off, so this is for short lines only.
std::string format(const char* pattern, auto... values)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, pattern, values...);
    return buffer;
}

std::string line(const char* pattern, auto... values)
{
    return format(pattern, values...) + "\n";
}

// One decimal: the script replays exactly the point that was played.
std::string point(engine::Vec2 p)
{
    return format("%.1f %.1f", p.x, p.y);
}

void collectTargets(const engine::Node& node, std::vector<engine::Vec2>& targets)
{
    // A hidden node ends the walk for its whole subtree, since children of a hidden node cannot be
    // touched either.
    if (!node.isVisible()) {
        return;
    }
    const auto* widget = dynamic_cast<const engine::ui::Widget*>(&node);
    if ((widget && widget->isTouchEnabled()) || dynamic_cast<const engine::skeleton::SkeletonAnimation*>(&node)) {
        targets.push_back(NodeFinder::worldCentre(node));
    }
    for (const auto& child : node.getChildren()) {
        collectTargets(*child, targets);
    }
}

} // namespace

// The multiplication is in 64 bits and wraps, which sets neighbouring seeds far apart; seed 0
// starts from state 1.
MonkeyEvents::MonkeyEvents(unsigned seed, engine::Size canvas, int lastScene)
    : state_(seed * 0x9E3779B97F4A7C15ull + 1), canvas_(canvas), lastScene_(lastScene)
{
}

std::uint32_t MonkeyEvents::draw()
{
    // splitmix64: the same numbers from the same seed with any compiler and library.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

// A count of zero or less gives 0 without drawing, so the stream does not advance in that case.
int MonkeyEvents::below(int count)
{
    return count <= 0 ? 0 : static_cast<int>(draw() % static_cast<std::uint32_t>(count));
}

// Both ends can come up: the draw is one of 100001 even steps, from 0 to 100000.
float MonkeyEvents::between(float from, float to)
{
    return from + (to - from) * static_cast<float>(draw() % 100001u) / 100000.0f;
}

engine::Vec2 MonkeyEvents::anyPoint()
{
    // One point in ten lands up to 10 % outside the canvas.
    const float margin = below(10) == 0 ? 0.1f : 0.0f;
    const float x = between(-margin, 1 + margin) * canvas_.width;
    const float y = between(-margin, 1 + margin) * canvas_.height;
    return {x, y};
}

engine::Vec2 MonkeyEvents::targetOrAnyPoint(const std::vector<engine::Vec2>& targets, bool pushed)
{
    if (targets.empty() || below(pushed ? 10 : 3) == 0) {
        return anyPoint();
    }
    return targets[static_cast<std::size_t>(below(static_cast<int>(targets.size())))];
}

int MonkeyEvents::drawKind(const std::vector<engine::Vec2>& targets, bool pushed)
{
    if (!pushed) {
        // Where nothing can be touched (a step without its station) a child would soon be elsewhere.
        return targets.empty() && below(2) == 0 ? 75 : below(100);
    }
    // In the area the child chose, a screen with nothing to touch is waited through, and the back
    // key, the main loop's stop and a jump come half as often (a tap instead).
    if (targets.empty() && below(10) != 0) {
        return 80;
    }
    const int kind = below(100);
    return kind >= 63 && kind < 78 && below(2) != 0 ? 0 : kind;
}

std::string MonkeyEvents::next(const std::vector<engine::Vec2>& targets, bool pushed)
{
    // Every draw is its own statement: the order of draws inside one expression is the compiler's.
    std::string text;
    const int kind = drawKind(targets, pushed);
    if (kind < 40) {
        text = "tap " + point(targetOrAnyPoint(targets, pushed)) + "\n";
    } else if (kind < 55) {
        const engine::Vec2 from = targetOrAnyPoint(targets, pushed);
        const engine::Vec2 to = anyPoint();
        const float seconds = between(0.05f, 1.0f);
        text = "drag " + point(from) + " " + point(to) + line(" %.2f", seconds);
    } else if (kind < 63) {
        // Two fingers down, moving, and lifted in either order.
        const engine::Vec2 first = targetOrAnyPoint(targets, pushed);
        const int apart = below(4);
        const engine::Vec2 second = anyPoint();
        text = "down " + point(first) + "\n" + line("frames %d", apart) + "down " + point(second) + " 1\n";
        for (int moves = below(6); moves > 0; --moves) {
            const engine::Vec2 a = anyPoint();
            const engine::Vec2 b = anyPoint();
            text += "move " + point(a) + "\nmove " + point(b) + " 1\n" + line("frames %d", 1 + below(3));
        }
        const bool firstUpFirst = below(2) == 0;
        const engine::Vec2 a = anyPoint();
        const engine::Vec2 b = anyPoint();
        const int pause = below(3);
        text += firstUpFirst ? "up " + point(a) + "\nup " + point(b) + " 1\n"
                             : "up " + point(b) + " 1\n" + line("frames %d", pause) + "up " + point(a) + "\n";
    } else if (kind < 70) {
        text = "key back\n";
    } else if (kind < 73) {
        text = "background\n" + line("frames %d", below(30)) + "foreground\n";
    } else if (kind < 78) {
        // Now and then a touch is held through the jump.
        const bool held = below(4) == 0;
        const engine::Vec2 at = anyPoint();
        const int scene = below(lastScene_ + 3) - 1;
        const int heldFrames = below(10);
        text = line("goto-scene %d", scene);
        if (held) {
            text = "down " + point(at) + "\n" + text + line("frames %d", heldFrames) + "up " + point(at) + "\n";
        }
    } else if (kind < 88) {
        text = line("wait %.2f", between(0.2f, 3.0f));
    }
    return text + line("frames %d", below(20));
}

bool MonkeyEvents::inPushedScene()
{
    return engine::Director::getInstance().getSceneCount() > 1;
}

std::vector<engine::Vec2> MonkeyEvents::touchTargets()
{
    std::vector<engine::Vec2> targets;
    if (const engine::Scene* scene = engine::Director::getInstance().getRunningScene()) {
        collectTargets(*scene, targets);
    }
    return targets;
}

} // namespace host
