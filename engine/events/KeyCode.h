#pragma once

namespace engine {

// Keys the game listens to. BACK is the platform back key; the window host maps Escape and
// Backspace to it.
enum class KeyCode {
    NONE,
    BACK,
    MENU,
    ENTER,
    SPACE,
    TAB,
    LEFT_ARROW,
    RIGHT_ARROW,
    UP_ARROW,
    DOWN_ARROW,
};

} // namespace engine
