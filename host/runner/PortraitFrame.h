#pragma once

#include "engine/render/Image.h"

namespace host {

// The game is laid out for a portrait screen. A landscape device frame (a laptop's --size) plays it
// in the largest 2:3 portrait frame that fits, centred, with black bars left and right, as a window
// shows the game when it is made wider than the game.
struct PortraitFrame {
    int width = 0; // pixels of the frame the game draws
    int height = 0;

    // The game's frame inside a device frame of outerWidth x outerHeight pixels.
    static PortraitFrame inside(int outerWidth, int outerHeight);
    // The game's picture centred in a black outerWidth x outerHeight picture (top row first).
    static engine::render::Image letterbox(const engine::render::Image& game, int outerWidth, int outerHeight);
};

} // namespace host
