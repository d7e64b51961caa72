/*
 * Checks the QorString functions, which work on std::string. Case mapping, trimming and replacing
 * come in two forms: one returns a new string and the other changes its argument in place. The
 * argument picks the form, so the tests pass a const string or a temporary for the first and a
 * plain variable for the second.
 */
#include "game/util/QorString.h"

#include "game/util/QorCString.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct TextCase {
    const char* input;
    const char* expected;
};

TEST(QorStringTest, NumbersAndDigitsAsText)
{
    // The smallest 64-bit value is written as a subtraction because 9223372036854775808 alone does
    // not fit a long long.
    EXPECT_EQ(QorString::int2String(-9223372036854775807LL - 1), "-9223372036854775808");
    EXPECT_EQ(QorString::int2String(42), "42");
    EXPECT_EQ(QorString::double2String(1.5), "1.500000");
    // 1e300 has 301 digits before the point, and the point with six decimals adds 7, so the text
    // must not be cut to a small buffer.
    EXPECT_EQ(QorString::double2String(1e300).size(), 301u + 7u);
    // An empty text counts as digits, while a sign or a space does not. QorCString must give the
    // same answers.
    for (const auto& [text, digits] :
         {std::pair{"", true}, {"0123456789", true}, {"12a", false}, {"-1", false}, {" 1", false}}) {
        EXPECT_EQ(QorString::isDigit(text), digits) << text;
        EXPECT_EQ(QorCString::isDigit(text), digits) << text;
    }
}

TEST(QorStringTest, CaseMappingTouchesOnlyAsciiLetters)
{
    // The last two bytes are one accented letter in UTF-8, and changing either would damage it.
    const std::string mixed = "aZ9 _\xc3\xa9";
    EXPECT_EQ(QorString::toUpper(mixed), "AZ9 _\xc3\xa9");
    EXPECT_EQ(QorString::toLower(mixed), "az9 _\xc3\xa9");

    std::string changed = "Cake";
    QorString::toUpper(changed);
    EXPECT_EQ(changed, "CAKE");
    QorString::toLower(changed);
    EXPECT_EQ(changed, "cake");
}

// Tabs are not spaces here: "\t a \t" has a tab at each end, which shields the inner spaces, so it
// stays whole.
TEST(QorStringTest, TrimmingRemovesOnlySpaces)
{
    const TextCase cases[] = {
        {"  a b  ", "a b"}, {"\t a \t", "\t a \t"}, {"    ", ""}, {"", ""}, {"x", "x"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(QorString::trim(std::string(c.input)), c.expected) << '"' << c.input << '"';
        std::string changed = c.input;
        QorString::trim(changed);
        EXPECT_EQ(changed, c.expected);
    }
    EXPECT_EQ(QorString::ltrim(std::string("  a  ")), "a  ");
    EXPECT_EQ(QorString::rtrim(std::string("  a  ")), "  a");
}

// The search moves on past each insertion: "aaaa" with "aa" to "a" gives "aa", where a rescan
// would shrink it to "a". An empty pattern matches nothing.
TEST(QorStringTest, ReplaceResumesAfterTheInsertedText)
{
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* expected;
    };
    const Case cases[] = {
        {"aba", "a", "aa", "aabaa"}, // would never end if it rescanned the insertion
        {"aaaa", "aa", "a", "aa"},   {"abc", "", "x", "abc"}, {"abc", "b", "", "ac"},
        {"abc", "zz", "y", "abc"},   {"", "a", "b", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QorString::replace(std::string(c.text), c.from, c.to), c.expected) << c.text << " " << c.from;
        EXPECT_EQ(QorString::replace(std::string(c.text), std::string(c.from), std::string(c.to)), c.expected);
        std::string changed = c.text;
        QorString::replace(changed, c.from, c.to);
        EXPECT_EQ(changed, c.expected);
    }
    std::string untouched = "abc";
    // Null pattern and replacement leave the text alone.
    QorString::replace(untouched, nullptr, nullptr);
    EXPECT_EQ(untouched, "abc");
}

} // namespace
