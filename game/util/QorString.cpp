/*
 * Edits std::string values in place and builds the copying variants on top of that. The overloads
 * taking a modifiable string do the work; those taking a constant string copy it and hand the copy
 * on. Letters and digits are judged by plain character ranges, so the locale plays no part in
 * that.
 */
#include "game/util/QorString.h"

#include <algorithm>
#include <cstdio>

namespace {

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string orEmpty(const char* text)
{
    return text != nullptr ? std::string(text) : std::string();
}

} // namespace

bool QorString::isDigit(const std::string& s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string QorString::int2String(long long value)
{
    // The longest value, -9223372036854775808, takes 20 characters and a terminator.
    char text[32];
    std::snprintf(text, sizeof text, "%lld", value);
    return text;
}

std::string QorString::double2String(double value)
{
    // "%f" of a huge value has over 300 digits; ask for the length first.
    const int length = std::snprintf(nullptr, 0, "%f", value);
    if (length <= 0) {
        return {};
    }
    // One extra character takes the terminator snprintf writes; the resize below drops it, so 1.5
    // ends as the 8 characters of "1.500000".
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%f", value);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::string QorString::toUpper(const std::string& s)
{
    // A named modifiable copy selects the in-place overload; passing s itself would call this
    // function again without end.
    std::string copy = s;
    return toUpper(copy);
}

std::string& QorString::toUpper(std::string& s)
{
    std::transform(s.begin(), s.end(), s.begin(), upper);
    return s;
}

std::string QorString::toLower(const std::string& s)
{
    std::string copy = s;
    return toLower(copy);
}

std::string& QorString::toLower(std::string& s)
{
    std::transform(s.begin(), s.end(), s.begin(), lower);
    return s;
}

std::string QorString::ltrim(const std::string& s)
{
    std::string copy = s;
    return ltrim(copy);
}

std::string& QorString::ltrim(std::string& s)
{
    // An empty or all-space string gives npos; min turns that into the full length, so everything
    // goes.
    s.erase(0, std::min(s.find_first_not_of(' '), s.size()));
    return s;
}

std::string QorString::rtrim(const std::string& s)
{
    std::string copy = s;
    return rtrim(copy);
}

std::string& QorString::rtrim(std::string& s)
{
    const std::size_t last = s.find_last_not_of(' ');
    s.erase(last == std::string::npos ? 0 : last + 1);
    return s;
}

std::string QorString::trim(const std::string& s)
{
    std::string copy = s;
    return trim(copy);
}

std::string& QorString::trim(std::string& s)
{
    return ltrim(rtrim(s));
}

std::string& QorString::replace(std::string& s, const std::string& from, const std::string& to)
{
    // An empty from is found at every position, so the loop below would not end.
    if (from.empty()) {
        return s;
    }
    // With "a" to "aa", "aba" becomes "aaba", the search resumes at 2, and the result is "aabaa".
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
        s.replace(at, from.size(), to);
    }
    return s;
}

std::string& QorString::replace(std::string& s, const char* from, const char* to)
{
    // The copies also keep from and to intact when they point into s, which changes during the
    // call.
    return replace(s, orEmpty(from), orEmpty(to));
}

std::string QorString::replace(const std::string& s, const std::string& from, const std::string& to)
{
    std::string copy = s;
    return replace(copy, from, to);
}

std::string QorString::replace(const std::string& s, const char* from, const char* to)
{
    std::string copy = s;
    return replace(copy, orEmpty(from), orEmpty(to));
}
