/*
 * Checks the QorCString functions that parse, test and rewrite C strings. The parsing and buffer
 * tests are tables of cases, and the buffer functions share one signature so that a single loop
 * can drive them. The rule behind the buffer tests is that the size counts the terminator and no
 * byte past it is written.
 */
#include "game/util/QorCString.h"

#include <climits>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

// Parsing stops at the first character that does not fit, so "12x3" gives 12, and an empty text
// gives 0. Values out of range stop at the int limits, even for string2Double. In "-1.05" the sign
// covers the fraction too, and its leading zero counts.
TEST(QorCStringTest, ParsesIntegersAndDecimals)
{
    struct Case {
        const char* text;
        int integer;
        double real;
    };
    const Case cases[] = {
        {"-42", -42, -42.0},
        {"", 0, 0.0},
        {"007", 7, 7.0},
        {"12x3", 12, 12.0},
        {"3.25", 3, 3.25},
        {"+.5", 0, 0.5},
        {"-1.05", -1, -1.05},
        {"99999999999999", INT_MAX, INT_MAX},
        {"-99999999999999", INT_MIN, INT_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QorCString::string2Int(c.text), c.integer) << c.text;
        EXPECT_NEAR(QorCString::string2Double(c.text), c.real, 1e-9) << c.text;
    }
    EXPECT_EQ(QorCString::string2Int(nullptr), 0);
}

TEST(QorCStringTest, PrefixSuffixAndWhiteSpace)
{
    EXPECT_FALSE(QorCString::isEndsWidth("abc", "xbc"));
    EXPECT_TRUE(QorCString::isEndsWidth("abc", "bc"));
    EXPECT_TRUE(QorCString::isEndsWidth("abc", ""));
    // The suffix is longer than the text, so a comparison from the end would start before the
    // text's first character.
    EXPECT_FALSE(QorCString::isEndsWidth("bc", "abc"));
    EXPECT_TRUE(QorCString::isStartsWidth("abc", "ab"));
    EXPECT_TRUE(QorCString::isStartsWidth("abc", ""));
    EXPECT_FALSE(QorCString::isStartsWidth("ab", "abc"));
    EXPECT_TRUE(QorCString::isWhiteSpace(" \t\r\n"));
    EXPECT_TRUE(QorCString::isWhiteSpace(""));
    EXPECT_FALSE(QorCString::isWhiteSpace(" x "));
}

using Producer = char* (*)(char*, std::size_t, const char*);

// Spaces are skipped before the cut, so "  abcdef" trimmed into 4 bytes gives "abc" and the
// terminator. A size of 1 leaves room for the terminator only.
TEST(QorCStringTest, ProducedTextIsCutToTheBufferAndAlwaysTerminated)
{
    struct Case {
        Producer produce;
        const char* source;
        std::size_t size;
        const char* expected;
    };
    const Case cases[] = {
        {&QorCString::toUpper, "cake!", 16, "CAKE!"},
        {&QorCString::toUpper, "cake", 3, "CA"},
        {&QorCString::toLower, "CaKe", 16, "cake"},
        {&QorCString::ltrim, "  ab  ", 16, "ab  "},
        {&QorCString::rtrim, "  ab  ", 16, "  ab"},
        {&QorCString::trim, "  ab  ", 16, "ab"},
        {&QorCString::trim, "  abcdef", 4, "abc"},
        {&QorCString::trim, "", 16, ""},
        {&QorCString::trim, "x", 1, ""},
    };
    for (const Case& c : cases) {
        char buffer[16];
        // The filler makes a stray write visible: the byte just past the given size must still be
        // '#'.
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(c.produce(buffer, c.size, c.source), buffer);
        EXPECT_STREQ(buffer, c.expected) << c.source << " in " << c.size;
        if (c.size < sizeof buffer) {
            EXPECT_EQ(buffer[c.size], '#') << "wrote past the buffer";
        }
    }
    char untouched[2] = {'#', '#'};
    // With size 0 there is no room even for a terminator, so nothing may be written.
    QorCString::toUpper(untouched, 0, "abc");
    EXPECT_EQ(untouched[0], '#');
}

TEST(QorCStringTest, ReplaceCopiesIntoTheBufferUntilItIsFull)
{
    char buffer[8];
    EXPECT_STREQ(QorCString::replace(buffer, sizeof buffer, "aba", "a", "aa"), "aabaa");
    // The full result would have 12 characters. Eight bytes hold seven of them and the terminator,
    // so the text ends after the third "a".
    EXPECT_STREQ(QorCString::replace(buffer, sizeof buffer, "abababab", "b", "XY"), "aXYaXYa");
    EXPECT_STREQ(QorCString::replace(buffer, sizeof buffer, "abc", "", "x"), "abc");

    // The source may be the buffer itself.
    std::strcpy(buffer, "a-b-c");
    EXPECT_STREQ(QorCString::replace(buffer, sizeof buffer, buffer, "-", "+"), "a+b+c");
}

} // namespace
