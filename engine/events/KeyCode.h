#pragma once

namespace engine {

// Keys the game listens to. BACK is the platform back key, code 6, the value game code compares
// with; the window host maps Escape and Backspace to it.
enum class KeyCode {
    NONE = 0,
    BACK = 6,
    TAB = 9,
    ENTER = 13,
    SPACE = 32,
    MENU = 100,
    LEFT_ARROW,
    RIGHT_ARROW,
    UP_ARROW,
    DOWN_ARROW,
};

} // namespace engine
