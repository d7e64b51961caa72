#pragma once

#include <cstddef>

// ASCII helpers for zero-terminated strings. A null string counts as "". The operations that
// produce text write into dst of `size` bytes, always NUL-terminated, cut to size - 1 characters
// (nothing is written when size is 0); dst may be src. They return dst.
class QorCString {
public:
    // True when every character is '0'..'9' (also for "").
    static bool isDigit(const char* s);
    // Decimal digits after an optional '-', up to the first other character; "" gives 0. Values
    // beyond the int range are clamped.
    static int string2Int(const char* s);
    // Without a '.', as string2Int; with one, an optional sign, integer digits (maybe none), a
    // '.', fraction digits.
    static double string2Double(const char* s);

    static char* toUpper(char* dst, std::size_t size, const char* src);
    static char* toLower(char* dst, std::size_t size, const char* src);

    // True when s holds only space, tab, line feed and carriage return (also for "").
    static bool isWhiteSpace(const char* s);
    // An empty prefix or suffix matches; a suffix longer than s does not.
    static bool isStartsWidth(const char* s, const char* prefix);
    static bool isEndsWidth(const char* s, const char* suffix);

    // Only the space character ' ' is trimmed.
    static char* ltrim(char* dst, std::size_t size, const char* src);
    static char* rtrim(char* dst, std::size_t size, const char* src);
    static char* trim(char* dst, std::size_t size, const char* src);

    // src with every occurrence of from replaced by to, resuming after the replaced text; an
    // empty from copies src unchanged.
    static char* replace(char* dst, std::size_t size, const char* src, const char* from, const char* to);
};
