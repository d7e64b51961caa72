#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine::render {

// Which texels of a picture are fully opaque, one bit each: tells the renderer where a picture
// hides what lies beneath, so it may skip blending (and clearing) there.
class OpaqueMask {
public:
    OpaqueMask() = default;
    // width x height RGBA8 pixels, top row first.
    OpaqueMask(int width, int height, const std::vector<std::uint8_t>& rgba);
    // True when every texel of columns x0..x1-1 and rows y0..y1-1 (top row 0) is opaque; false for
    // an empty rectangle or one that leaves the picture. The last answer is kept: a background
    // asks about the same rectangle every frame, and a full screen's mask is long to scan.
    bool isOpaque(int x0, int y0, int x1, int y1) const;

private:
    struct Answer {
        int x0, y0, x1, y1;
        bool opaque;
    };

    bool scan(int x0, int y0, int x1, int y1) const;

    int width_ = 0;
    int height_ = 0;
    int wordsPerRow_ = 0;
    std::vector<std::uint64_t> bits_;
    mutable std::optional<Answer> lastAnswer_;
};

} // namespace engine::render
