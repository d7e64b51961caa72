#pragma once

#include "host/app/GameTrace.h"
#include "host/runner/GameHooks.h"

namespace host {

class DesktopHost;
class Runner;

// Runs the game in the host: the app's launch and its background/foreground handlers, the
// scripts' goto-scene and wait-scene through the scene sequence, the game's trace events after
// every frame and its final state.
class GameHost {
public:
    // Both must outlive the session.
    GameHost(Runner& runner, DesktopHost& desktop);

    GameHooks makeHooks();

    // The title window is on screen, with no mini-game pushed over it.
    static bool isTitleShown();

private:
    void launch();
    // The final state, read while the game still runs; then the game's scenes end.
    static TraceEvent endSession();
    void afterFrame(TraceWriter& trace);

    Runner& runner_;
    DesktopHost& desktop_;
    GameTrace trace_;
};

} // namespace host
