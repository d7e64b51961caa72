/*
 * Offers parsing, tests and transformations on C strings. Input text passes through view, which
 * turns a null pointer into an empty text. The transformations let QorString build the whole
 * result, then store cuts it to the caller's buffer, terminates it and returns that buffer.
 */
#include "game/util/QorCString.h"

#include "game/util/QorString.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <string_view>

namespace {

std::string_view view(const char* s)
{
    // The text must be null-terminated, since its length is found by scanning.
    return s != nullptr ? std::string_view(s) : std::string_view();
}

bool isDigitChar(char c)
{
    return c >= '0' && c <= '9';
}

// The text, cut to fit; built apart first so that dst may be src.
char* store(char* dst, std::size_t size, std::string_view text)
{
    if (dst == nullptr || size == 0) {
        return dst;
    }
    // One byte is kept for the terminator: "hello" into a size of 4 stores "hel". A size of 0
    // would wrap around here, hence the test above.
    const std::size_t length = std::min(text.size(), size - 1);
    std::memmove(dst, text.data(), length);
    dst[length] = '\0';
    return dst;
}

} // namespace

bool QorCString::isDigit(const char* s)
{
    return QorString::isDigit(std::string(view(s)));
}

int QorCString::string2Int(const char* s)
{
    std::string_view text = view(s);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) {
        text.remove_prefix(1);
    }
    long long value = 0;
    for (char c : text) {
        // The first non-digit ends the number: "12ab" gives 12.
        if (!isDigitChar(c)) {
            break;
        }
        // Saturates instead of overflowing; the clamp below brings it into the int range.
        value = std::min(value * 10 + (c - '0'), static_cast<long long>(INT_MAX) + 1);
    }
    value = negative ? -value : value;
    // The saturation limit is one above INT_MAX, so -2147483648 is reached exactly while
    // 2147483648 is clamped to 2147483647.
    return static_cast<int>(std::clamp(value, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

double QorCString::string2Double(const char* s)
{
    std::string_view text = view(s);
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) {
        // Text without a point takes its range and clamping from string2Int.
        return string2Int(s);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    double value = 0.0;
    std::size_t at = 0;
    for (; at < text.size() && isDigitChar(text[at]); ++at) {
        value = value * 10.0 + (text[at] - '0');
    }
    if (at < text.size() && text[at] == '.') {
        double weight = 0.1;
        for (++at; at < text.size() && isDigitChar(text[at]); ++at) {
            // "-2.25" adds 2 * 0.1 and 5 * 0.01 to 2, and the sign is applied at the end.
            value += (text[at] - '0') * weight;
            weight /= 10.0;
        }
    }
    return negative ? -value : value;
}

char* QorCString::toUpper(char* dst, std::size_t size, const char* src)
{
    return store(dst, size, QorString::toUpper(std::string(view(src))));
}

char* QorCString::toLower(char* dst, std::size_t size, const char* src)
{
    return store(dst, size, QorString::toLower(std::string(view(src))));
}

bool QorCString::isWhiteSpace(const char* s)
{
    // Null and "" also give true, as they hold no other character.
    return view(s).find_first_not_of(" \t\n\r") == std::string_view::npos;
}

bool QorCString::isStartsWidth(const char* s, const char* prefix)
{
    // A null or empty prefix matches any text.
    return view(s).starts_with(view(prefix));
}

bool QorCString::isEndsWidth(const char* s, const char* suffix)
{
    return view(s).ends_with(view(suffix));
}

char* QorCString::ltrim(char* dst, std::size_t size, const char* src)
{
    return store(dst, size, QorString::ltrim(std::string(view(src))));
}

char* QorCString::rtrim(char* dst, std::size_t size, const char* src)
{
    return store(dst, size, QorString::rtrim(std::string(view(src))));
}

char* QorCString::trim(char* dst, std::size_t size, const char* src)
{
    return store(dst, size, QorString::trim(std::string(view(src))));
}

char* QorCString::replace(char* dst, std::size_t size, const char* src, const char* from, const char* to)
{
    // All three inputs are copied before store writes, so dst may overlap any of them; a result
    // that outgrows the buffer is cut.
    return store(dst, size, QorString::replace(std::string(view(src)), std::string(view(from)), std::string(view(to))));
}
