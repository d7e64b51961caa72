#include "engine/render/detail/OpaqueMask.h"

#include <algorithm>

namespace engine::render {

namespace {

constexpr int BITS = 64;

// The bits first..last-1 of a word (0 <= first < last <= 64).
std::uint64_t bitRange(int first, int last)
{
    // Shifting by 64 is undefined, hence the separate case. For 2 and 5, binary 11111 without 11
    // leaves 11100.
    const std::uint64_t upTo = last == BITS ? ~std::uint64_t{0} : (std::uint64_t{1} << last) - 1;
    return upTo & ~((std::uint64_t{1} << first) - 1);
}

} // namespace

OpaqueMask::OpaqueMask(int width, int height, const std::vector<std::uint8_t>& rgba)
    : width_(width), height_(height), wordsPerRow_((width + BITS - 1) / BITS)
{
    if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * std::size_t(height) * 4) {
        // A 0x0 mask makes isOpaque answer false for every rectangle.
        width_ = height_ = wordsPerRow_ = 0;
        return;
    }
    bits_.assign(std::size_t(wordsPerRow_) * std::size_t(height), 0);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* pixel = rgba.data() + std::size_t(y) * std::size_t(width) * 4;
        std::uint64_t* row = bits_.data() + std::size_t(y) * std::size_t(wordsPerRow_);
        for (int word = 0; word < wordsPerRow_; ++word) {
            // A width of 100 takes two words, of 64 and 36 pixels; the unused high bits stay 0.
            const int count = std::min(BITS, width - word * BITS);
            // A branch-free inner loop the compiler turns into vector compares.
            std::uint64_t bits = 0;
            for (int i = 0; i < count; ++i) {
                bits |= std::uint64_t(pixel[i * 4 + 3] == 255) << i;
            }
            row[word] = bits;
            pixel += count * 4;
        }
    }
}

bool OpaqueMask::isOpaque(int x0, int y0, int x1, int y1) const
{
    if (x0 < 0 || y0 < 0 || x1 > width_ || y1 > height_ || x0 >= x1 || y0 >= y1) {
        return false;
    }
    if (!lastAnswer_ || lastAnswer_->x0 != x0 || lastAnswer_->y0 != y0 || lastAnswer_->x1 != x1 ||
        lastAnswer_->y1 != y1) {
        lastAnswer_ = Answer{x0, y0, x1, y1, scan(x0, y0, x1, y1)};
    }
    return lastAnswer_->opaque;
}

bool OpaqueMask::scan(int x0, int y0, int x1, int y1) const
{
    const int firstWord = x0 / BITS;
    const int lastWord = (x1 - 1) / BITS;
    for (int y = y0; y < y1; ++y) {
        const std::uint64_t* row = bits_.data() + std::size_t(y) * std::size_t(wordsPerRow_);
        for (int word = firstWord; word <= lastWord; ++word) {
            const int first = word == firstWord ? x0 % BITS : 0;
            const int last = word == lastWord ? (x1 - 1) % BITS + 1 : BITS;
            const std::uint64_t wanted = bitRange(first, last);
            if ((row[word] & wanted) != wanted) {
                return false;
            }
        }
    }
    return true;
}

} // namespace engine::render
