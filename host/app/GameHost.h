#pragma once

#include "game/util/GameContext.h"
#include "host/app/GameTrace.h"
#include "host/runner/GameHooks.h"

#include <memory>
#include <optional>

namespace host {

class DesktopHost;
class Runner;

// Runs the game in the host: the app's launch and its background/foreground handlers, the
// scripts' goto-scene and wait-scene through the scene sequence, the game's trace events after
// every frame and its final state.
class GameHost {
public:
    // Both must outlive the session. The game's context is made here and ended with the session.
    GameHost(Runner& runner, DesktopHost& desktop);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    GameHooks makeHooks();

    // The title window is on screen, with no mini-game pushed over it.
    static bool isTitleShown();

private:
    void launch();
    // The final state, read while the game still runs; then the game's scenes and its context end.
    TraceEvent endSession();
    void afterFrame(TraceWriter& trace);
    // The scripts' goto-scene; out of the mini-game area it first leaves the area.
    void gotoScene(int scene);

    // The game's managers, for the session: made before the launch, ended after the final state.
    std::unique_ptr<qor::GameContext> context_;
    Runner& runner_;
    DesktopHost& desktop_;
    GameTrace trace_;
    // A jump asked for while the mini-game area was open, made once the cake game is on top again.
    std::optional<int> pendingScene_;
};

} // namespace host
