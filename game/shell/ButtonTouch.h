#pragma once

#include "engine/ui/ui.h"

// How the game's buttons answer a touch: the click as the finger goes down, the button's action
// as it is lifted on the button. A finger that slides off and lifts elsewhere (CANCELED) has heard
// the click and does nothing.
class ButtonTouch {
public:
    // Plays the click when the touch begins; true then.
    static bool pressed(engine::ui::TouchEventType type);
    // Plays the click when the touch begins; true when the finger is lifted on the button.
    static bool clicked(engine::ui::TouchEventType type);
    // The click alone, for what sees a tap some other way (a thumbnail, a digit, a swipe).
    static void playClick();

    static bool isBegan(engine::ui::TouchEventType type);
    static bool isEnded(engine::ui::TouchEventType type);
    // The finger left the screen, on the button or off it.
    static bool isLifted(engine::ui::TouchEventType type);
};
