/*
 * Maps one key event to an action: F11 acts on its first press and the other keys on release, so
 * holding a key down gives no more than one action.
 */
#include "host/runner/WindowKeys.h"

#include <SDL.h>

namespace host {

WindowKeyAction windowKeyAction(int key, bool released, bool repeated, bool fullscreen)
{
    if (key == SDLK_F11) {
        return !released && !repeated ? WindowKeyAction::TOGGLE_FULLSCREEN : WindowKeyAction::NONE;
    }
    if (!released) {
        return WindowKeyAction::NONE;
    }
    if (key == SDLK_ESCAPE) {
        return fullscreen ? WindowKeyAction::LEAVE_FULLSCREEN : WindowKeyAction::BACK;
    }
    return key == SDLK_BACKSPACE || key == SDLK_AC_BACK ? WindowKeyAction::BACK : WindowKeyAction::NONE;
}

} // namespace host
