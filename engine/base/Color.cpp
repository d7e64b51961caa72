/*
 * Reads a hex colour two digits at a time, one byte per pair, and rejects the whole text at the
 * first character that is not a hex digit.
 */
#include "engine/base/Color.h"

namespace engine {

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

std::optional<Color4B> parseHexColor(std::string_view digits)
{
    if (digits.size() != 6 && digits.size() != 8) {
        return std::nullopt;
    }
    // Alpha keeps its 255 when only three pairs are given: "FF8000" becomes 255, 128 (8 * 16 + 0),
    // 0, 255.
    std::uint8_t channels[4] = {255, 255, 255, 255};
    for (std::size_t i = 0; i < digits.size() / 2; ++i) {
        const int high = hexDigit(digits[i * 2]);
        const int low = hexDigit(digits[i * 2 + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        channels[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Color4B{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace engine
