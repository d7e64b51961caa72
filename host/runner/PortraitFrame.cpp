/*
 * Works out the portrait area of a device frame and pads the finished picture back out to the
 * device's size. inside() picks the size the game is drawn at, and letterbox() later puts that
 * drawing in the middle of the full frame.
 */
#include "host/runner/PortraitFrame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace host {

PortraitFrame PortraitFrame::inside(int outerWidth, int outerHeight)
{
    if (outerWidth <= outerHeight) {
        return {outerWidth, outerHeight};
    }
    // Even widths keep the bars the same on both sides.
    const int width = std::max(2, 2 * static_cast<int>(std::lround(outerHeight / 3.0)));
    // A 1920 x 1080 frame gives 2 * lround(360) = 720 pixels across; the min() matters just for
    // tiny frames, where the floor of 2 could exceed the outer width.
    return {std::min(width, outerWidth), outerHeight};
}

engine::render::Image PortraitFrame::letterbox(const engine::render::Image& game, int outerWidth, int outerHeight)
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(outerWidth) * outerHeight * 4, 0);
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 255;
    }
    const int copyWidth = std::min(game.getWidth(), outerWidth);
    const int copyHeight = std::min(game.getHeight(), outerHeight);
    const int left = (outerWidth - copyWidth) / 2;
    const int top = (outerHeight - copyHeight) / 2;
    for (int y = 0; y < copyHeight; ++y) {
        const std::uint8_t* from = game.getData().data() + static_cast<std::size_t>(y) * game.getWidth() * 4;
        std::uint8_t* to = pixels.data() + (static_cast<std::size_t>(y + top) * outerWidth + left) * 4;
        std::memcpy(to, from, static_cast<std::size_t>(copyWidth) * 4);
    }
    engine::render::Image framed;
    framed.initWithRawData(outerWidth, outerHeight, std::move(pixels), game.hasPremultipliedAlpha());
    return framed;
}

} // namespace host
