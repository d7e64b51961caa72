#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace engine::render {

// A fast path for the pictures the content pipeline writes: 8-bit RGBA PNGs, not interlaced. It
// inflates the whole picture at once and undoes the row filters in the same buffer, so a picture
// costs one allocation of its own size. Anything else (another colour type or depth, interlacing,
// damaged data) is refused, and the general decoder reads it.
class PngReader {
public:
    // Called once a row holds its final RGBA8 pixels and no later row needs it: rows 0..height-1
    // in order, `pixels` the row's width * 4 bytes, free to change in place.
    using RowDone = std::function<void(int row, std::span<std::uint8_t> pixels)>;

    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba; // top row first
    };

    // False when the bytes are not a picture this reader takes (nothing is called then).
    static bool read(std::span<const std::uint8_t> bytes, Picture& picture, const RowDone& rowDone);
};

} // namespace engine::render
