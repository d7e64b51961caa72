#pragma once

#include "host/app/GameTrace.h"
#include "host/runner/GameHooks.h"

#include <optional>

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
    // The scripts' goto-scene; out of the mini-game area it first leaves the area.
    void gotoScene(int scene);

    Runner& runner_;
    DesktopHost& desktop_;
    GameTrace trace_;
    // A jump asked for while the mini-game area was open, made once the cake game is on top again.
    std::optional<int> pendingScene_;
};

} // namespace host
