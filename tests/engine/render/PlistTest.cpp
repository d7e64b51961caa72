// The property-list reader and the geometry strings of sprite sheets.
#include "engine/render/Plist.h"

#include "tests/engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>
#include <string>

using engine::render::parsePlistFile;
using engine::render::parsePlistPoint;
using engine::render::parsePlistRect;
using engine::render::parsePlistSize;
using engine::render::parsePlistString;
using engine::render::PlistValue;

namespace {

// Wraps a body in the XML declaration, doctype and plist element, so a case spells out just the
// value under test. The body goes in unescaped and must already be markup. An empty body gives a
// plist element with no value in it, which the rejection cases use.
std::string plist(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">" +
           body + "</plist>";
}

TEST(PlistTest, ReadsEveryValueKind)
{
    const auto root = parsePlistString(plist(R"(<dict>
        <key>name</key><string>sparkle</string>
        <key>count</key><integer>-12</integer>
        <key>speed</key><real>2.5</real>
        <key>on</key><true/>
        <key>off</key><false/>
        <key>when</key><date>2024-01-02T03:04:05Z</date>
        <key>blob</key><data>SGVsbG8=</data>
        <key>list</key><array><integer>1</integer><string>two</string><dict/></array>
        <key>nested</key><dict><key>inner</key><real>0.25</real></dict>
    </dict>)"));
    ASSERT_TRUE(root);
    ASSERT_TRUE(root->isDict());
    EXPECT_EQ(root->getString("name"), "sparkle");
    EXPECT_EQ(root->getInt("count"), -12);
    EXPECT_FLOAT_EQ(root->getFloat("speed"), 2.5f);
    EXPECT_TRUE(root->getBool("on"));
    // The fallback is true, so false can come only from the false element; a key that was not
    // found would answer true.
    EXPECT_FALSE(root->getBool("off", true));
    // Dates and data come back as the text of their element: the blob keeps its base64 form and is
    // not decoded.
    EXPECT_EQ(root->getString("when"), "2024-01-02T03:04:05Z");
    EXPECT_EQ(root->getString("blob"), "SGVsbG8=");
    const auto& list = root->find("list")->asArray();
    // A fatal check, because the lines below index the array and would read past its end if it
    // were shorter.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].asInt(), 1);
    EXPECT_EQ(list[1].asString(), "two");
    EXPECT_TRUE(list[2].isDict());
    EXPECT_FLOAT_EQ(root->find("nested")->getFloat("inner"), 0.25f);
}

TEST(PlistTest, ConversionsAndFallbacks)
{
    const auto root = parsePlistString(plist(R"(<dict>
        <key>numberText</key><string>42.5</string>
        <key>word</key><string>hello</string>
        <key>yes</key><string>true</string>
        <key>realAsInt</key><real>3.9</real>
    </dict>)"));
    ASSERT_TRUE(root);
    EXPECT_FLOAT_EQ(root->getFloat("numberText"), 42.5f) << "particle files often keep numbers as strings";
    // Text that is no number yields the caller's fallback, here 7, instead of 0.
    EXPECT_EQ(root->getInt("word", 7), 7);
    EXPECT_TRUE(root->getBool("yes"));
    // Reals lose their fraction when read as integers: 3.9 gives 3, where rounding would give 4.
    EXPECT_EQ(root->getInt("realAsInt"), 3);
    EXPECT_EQ(root->getString("absent", "none"), "none");
    EXPECT_EQ(root->find("word")->find("anything"), nullptr) << "lookups on a non-dict find nothing";
    // Asking a string for its array gives an empty one, so a loop over it simply does nothing.
    EXPECT_TRUE(root->find("word")->asArray().empty());
}

TEST(PlistTest, RejectsWhatIsNotAPropertyList)
{
    // One bad element refuses the whole document; no case expects a partly filled root.
    const std::string cases[] = {
        "",
        "plain words",
        "<html><body/></html>",
        plist(""),
        plist("<dict><key>a</key></dict>"),                          // key without value
        plist("<dict><string>x</string></dict>"),                    // value without key
        plist("<dict><key>a</key><integer>twelve</integer></dict>"), // bad number
        plist("<dict><key>a</key><real></real></dict>"),
        plist("<dict><key>a</key><banana/></dict>"),        // unknown element
        plist("<dict><key>a</key><string>unclosed</dict>"), // broken XML
    };
    for (const std::string& text : cases) {
        EXPECT_FALSE(parsePlistString(text)) << text;
    }
}

// The 10,000 opening tags have as many closing ones, so broken XML is not the reason for the
// refusal. A reader that calls itself for each level without a limit could run out of stack here.
TEST(PlistTest, DeepNestingIsRefusedWithoutCrashing)
{
    std::string body;
    for (int i = 0; i < 10000; ++i) {
        body += "<array>";
    }
    for (int i = 0; i < 10000; ++i) {
        body += "</array>";
    }
    EXPECT_FALSE(parsePlistString(plist(body)));
}

TEST(PlistTest, ReadsFilesAndReportsMissingOnes)
{
    render_test::TempDir dir;
    const std::string path =
        dir.write("emitter.plist", plist("<dict><key>maxParticles</key><integer>50</integer></dict>"));
    const auto root = parsePlistFile(path);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->getInt("maxParticles"), 50);
    // file() only joins the path and creates nothing, so this name does not exist on disk.
    EXPECT_FALSE(parsePlistFile(dir.file("absent.plist")));
}

TEST(PlistGeometryTest, ParsesPointsSizesAndRects)
{
    EXPECT_EQ(parsePlistPoint("{3,-4.5}"), (engine::Vec2{3, -4.5f}));
    EXPECT_EQ(parsePlistSize("{ 16 , 8 }"), (engine::Size{16, 8}));
    EXPECT_EQ(parsePlistRect("{{1,2},{30,40}}"), (engine::Rect{1, 2, 30, 40}));
    EXPECT_EQ(parsePlistRect("{{1, 2}, {30, 40}}"), (engine::Rect{1, 2, 30, 40}));
    // Covers missing braces, missing numbers, words for numbers and a half-given size; none may
    // yield a partly filled rectangle.
    const char* bad[] = {"", "{}", "{1}", "{a,b}", "{{1,2},{3}}", "{{1,2}", "1,2"};
    for (const char* text : bad) {
        EXPECT_FALSE(parsePlistRect(text)) << text;
    }
    EXPECT_FALSE(parsePlistPoint("{x,1}"));
    // Two good numbers are not enough: the braces are required.
    EXPECT_FALSE(parsePlistSize("16,8"));
}

} // namespace
