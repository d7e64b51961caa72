#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

#include <cstdint>
#include <string>
#include <vector>

namespace host {

// The seeded stream of random input of the monkey mode, as script text: taps and drags (on the
// widgets a child can touch, and anywhere, outside the screen included), two-finger touches, the
// back key, background and foreground, jumps to any scene (and a few that do not exist), and
// pauses between them. The same seed and the same targets give the same text on every machine.
class MonkeyEvents {
public:
    // canvas: the running scene's size in design units; lastScene: the highest scene number.
    MonkeyEvents(unsigned seed, engine::Size canvas, int lastScene);

    // The script lines of the next event, each ending in a newline. targets: world centres (design
    // units) of what can be touched now, in drawing order. pushed: the running scene is pushed over
    // the step's scene (the mini-game area): the child chose to play there, so it waits through a
    // screen with nothing to touch (a loading screen), touches what is there far more often and
    // leaves (the back key, a jump) seldom, and each game gets started and played.
    std::string next(const std::vector<engine::Vec2>& targets, bool pushed = false);

    // The touchable widgets and skeletons of the running scene that are visible, in drawing order.
    static std::vector<engine::Vec2> touchTargets();
    // Whether a scene is pushed over another.
    static bool inPushedScene();

private:
    std::uint32_t draw();
    // 0 .. count - 1
    int below(int count);
    // from .. to
    float between(float from, float to);
    // Anywhere on the canvas, and now and then a little outside it.
    engine::Vec2 anyPoint();
    // Nine touches in ten on a target in a pushed scene, two in three elsewhere.
    engine::Vec2 targetOrAnyPoint(const std::vector<engine::Vec2>& targets, bool pushed);
    // The kind of the next event, 0-99: 0-39 a tap, 40-54 a drag, 55-62 two fingers, 63-69 the
    // back key, 70-72 background and foreground, 73-77 a jump, 78-87 a pause, 88-99 nothing.
    int drawKind(const std::vector<engine::Vec2>& targets, bool pushed);

    std::uint64_t state_;
    engine::Size canvas_;
    int lastScene_;
};

} // namespace host
