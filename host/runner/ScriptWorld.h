#pragma once

#include "engine/base/Vec2.h"

#include <optional>
#include <string>

namespace host {

enum class TouchPhase { Down, Move, Up };

// What a script can do to the running program; the runner implements it over the director.
class ScriptWorld {
public:
    virtual ~ScriptWorld() = default;

    // A finger's touch (0 the first, 1 a second one held at the same time) at a point in design
    // units.
    virtual void touch(TouchPhase phase, engine::Vec2 at, int finger) = 0;
    virtual void backKey() = 0;
    virtual void background() = 0;
    virtual void foreground() = 0;
    // Saves what is on screen now (the last drawn frame); false when it cannot.
    virtual bool screenshot(const std::string& path) = 0;
    // World centre of the front-most visible node named `node` (or "#TAG").
    virtual std::optional<engine::Vec2> findVisibleNode(const std::string& node) = 0;
    // World centre of the first node that matches, visible or not.
    virtual std::optional<engine::Vec2> findAnyNode(const std::string& node) = 0;
    // False when the program has no scene sequence to ask.
    virtual bool gotoScene(int scene) = 0;
    // Empty when the program has no scene sequence.
    virtual std::optional<int> currentScene() = 0;
};

} // namespace host
