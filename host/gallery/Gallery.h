#pragma once

#include "host/runner/GameHooks.h"

namespace host {

// One screen per engine feature, for looking at the engine and for its screenshot tests:
// 0 sprites, 1 shapes and text, 2 widgets, 3 animation. A script moves between screens with
// goto-scene N.
class Gallery {
public:
    static constexpr int SCREEN_COUNT = 4;

    // Hooks that show screen 0 at launch and screen N on goto-scene N.
    static GameHooks makeHooks();
    // Replaces the running scene with the screen; out-of-range screens change nothing.
    static void showScreen(int screen);
    static int getCurrentScreen();
};

} // namespace host
