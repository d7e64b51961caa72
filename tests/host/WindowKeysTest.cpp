/*
 * Checks windowKeyAction as a pure mapping from a key code, its press state and the fullscreen
 * flag to one action, using SDL's key constants without opening a window.
 */
#include "host/runner/WindowKeys.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace host {
namespace {

TEST(WindowKeys, EscapeLeavesFullscreenBeforeItIsTheBackKey)
{
    // F11 acts on the first press, the back keys on release. Of the two keys tested for back in
    // fullscreen, Escape leaves fullscreen while Backspace still goes back, so only Escape's
    // result depends on that flag here.
    const struct {
        int key;
        bool released, repeated, fullscreen;
        WindowKeyAction action;
    } cases[] = {
        {SDLK_F11, false, false, false, WindowKeyAction::TOGGLE_FULLSCREEN},
        {SDLK_F11, false, false, true, WindowKeyAction::TOGGLE_FULLSCREEN},
        {SDLK_F11, false, true, true, WindowKeyAction::NONE}, // a held F11 switches once
        {SDLK_F11, true, false, true, WindowKeyAction::NONE},
        {SDLK_ESCAPE, true, false, true, WindowKeyAction::LEAVE_FULLSCREEN},
        {SDLK_ESCAPE, true, false, false, WindowKeyAction::BACK},
        {SDLK_ESCAPE, false, false, false, WindowKeyAction::NONE}, // the back key acts on release
        {SDLK_BACKSPACE, true, false, true, WindowKeyAction::BACK},
        {SDLK_AC_BACK, true, false, false, WindowKeyAction::BACK},
        {SDLK_a, true, false, false, WindowKeyAction::NONE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(windowKeyAction(c.key, c.released, c.repeated, c.fullscreen), c.action)
            << "key " << c.key << " released " << c.released << " fullscreen " << c.fullscreen;
    }
}

} // namespace
} // namespace host
