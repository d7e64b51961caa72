#pragma once

#include "host/runner/TraceEvent.h"

#include <functional>
#include <optional>

namespace host {

class TraceWriter;

// What the program running in the host gives it. Every member may be empty.
struct GameHooks {
    // Builds the first scene and runs it (the app's launch); the view and renderer exist by then.
    std::function<void()> launch;
    // The app goes to the background / comes back (the host stops / restarts the main loop itself).
    std::function<void()> enterBackground;
    std::function<void()> enterForeground;
    // The script's goto-scene and wait-scene.
    std::function<void(int scene)> gotoScene;
    std::function<int()> currentScene;
    // The highest scene number, for the monkey's jumps (-1: no scenes).
    int lastScene = -1;
    // The windows on screen, for the monkey's check that no step leaves the child with nothing.
    std::function<int()> windowCount;
    // Called after every frame, to write the program's own trace events.
    std::function<void(TraceWriter&)> afterFrame;
    // The fields of the final "state" event.
    std::function<TraceEvent()> finalState;
};

} // namespace host
