#pragma once

#include "host/runner/TraceEvent.h"

#include <map>
#include <vector>

class WindowBase;

namespace host {

class TraceWriter;

// The game's own trace events: a "scene" event whenever the scene sequence's fields change, and
// "window" events (create, show, hide, remove) by comparing the window registry and the windows'
// visibility with the last look; and the final "state" event.
class GameTrace {
public:
    struct SceneFields {
        int current = -1;
        int previous = -1;
        int next = -1;
        int from = -1;
        bool operator==(const SceneFields&) const = default;
    };

    // Writes what changed since the last call (the first call compares with the game's state
    // before launch: no scene, no windows).
    void observe(TraceWriter& trace);

    // The final "state" event.
    static TraceEvent finalState();

    static SceneFields readSceneFields();

private:
    struct WindowSeen {
        const WindowBase* window = nullptr; // identity only; never dereferenced once unregistered
        bool visible = false;
    };

    void observeScene(TraceWriter& trace);
    void observeWindows(TraceWriter& trace);

    SceneFields scene_;
    std::map<int, WindowSeen> windows_;
};

} // namespace host
