#pragma once

#include "game/util/GameContext.h"

#include <memory>

// Connects the game's folders and the shell's units where a lower one needs a higher one, through
// the callbacks the lower ones offer: the window classes and the message box behind the registry,
// the scene sequence and the registry for the windows, the title scene and the emptying of the
// ingredient registry for the scene sequence, the mini-game hub's list and loading screen for the
// screens it makes, the host bridge for the utilities' native-ad rectangles, the scene sequence for
// the sound manager's music choice. Start-up installs it once; a test that builds windows installs
// it too.
//
// It also makes the game context the managers live in, and knows the order they die in.
class GameAssembly {
public:
    static void install();

    // A fresh context, the current one until it is ended. Nothing of an earlier game is in it.
    static std::unique_ptr<qor::GameContext> makeContext();
    // Ends the game: the scenes first (their windows and actors reach the managers as they go),
    // then the managers, while the engine's director that they use is still there. Null after.
    static void endContext(std::unique_ptr<qor::GameContext>& context);
};
