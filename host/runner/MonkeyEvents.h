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
    // units) of what can be touched now, in drawing order.
    std::string next(const std::vector<engine::Vec2>& targets);

    // The touchable widgets and skeletons of the running scene that are visible, in drawing order.
    static std::vector<engine::Vec2> touchTargets();

private:
    std::uint32_t draw();
    // 0 .. count - 1
    int below(int count);
    // from .. to
    float between(float from, float to);
    // Anywhere on the canvas, and now and then a little outside it.
    engine::Vec2 anyPoint();
    engine::Vec2 targetOrAnyPoint(const std::vector<engine::Vec2>& targets);

    std::uint64_t state_;
    engine::Size canvas_;
    int lastScene_;
};

} // namespace host
