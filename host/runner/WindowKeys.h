#pragma once

namespace host {

// What a key does in the desktop window. F11 switches fullscreen; Escape first leaves fullscreen
// and only then is the back key, so a child in fullscreen never ends the game by it; Backspace
// and the keyboard's own back key are the back key.
enum class WindowKeyAction { NONE, BACK, TOGGLE_FULLSCREEN, LEAVE_FULLSCREEN };

// key: an SDL key code; released: a key-up (false for a key-down); repeated: a held key's repeat.
WindowKeyAction windowKeyAction(int key, bool released, bool repeated, bool fullscreen);

} // namespace host
