#include "engine/scene/Label.h"

#include "engine/platform/Log.h"
#include "engine/scene/detail/FontAtlas.h"
#include "tests/engine/scene/DrawingFixture.h"

#include <string>
#include <vector>

namespace drawing_test {
namespace {

using engine::Label;
using engine::Size;
using engine::TextHAlignment;
using engine::TextVAlignment;

class LabelTest : public DrawingFixture {
protected:
    // A label with its bottom left corner at (100, 300).
    Label* place(Label* label)
    {
        EXPECT_NE(label, nullptr);
        label->setAnchorPoint({0, 0});
        label->setPosition(100, 300);
        scene().addChild(label);
        return label;
    }
    // Allows a pixel or so of spill on each side for soft glyph edges. For a box 120 wide, the
    // last lit column may be at most 100 + 120 + 1 = 221. The count check comes first because a
    // blank frame has maxX and maxY of -1 and would pass the upper bounds.
    void expectInkInsideContentBox(const Label& label, const Ink& drawn)
    {
        const Size size = label.getContentSize();
        EXPECT_GT(drawn.count, 0);
        EXPECT_GE(drawn.minX, 100 - 1);
        EXPECT_GE(drawn.minY, 300 - 1);
        EXPECT_LE(drawn.maxX, 100 + int(size.width) + 1);
        EXPECT_LE(drawn.maxY, 300 + int(size.height) + 1);
    }
};

class LabelWordTest : public LabelTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LabelWordTest, WordIsDrawnInsideItsContentBox)
{
    Label* label = place(Label::create(GetParam(), "", 48));
    ASSERT_TRUE(label->isFontLoaded());
    const Size size = label->getContentSize();
    // Loose bounds that suit all the words: wider than one font size (48), narrower than five
    // (240), and one line of about 48 * 1.16 = 55.7 high.
    EXPECT_GT(size.width, 48.0f);
    EXPECT_LT(size.width, 48.0f * 5);
    EXPECT_NEAR(size.height, 48.0f * 1.16f, 3.0f);
    render();
    const Ink drawn = ink();
    expectInkInsideContentBox(*label, drawn);
    // Staying inside the box is not enough, as a single drawn letter would do that; the ink must
    // also span over 70 percent of the width.
    EXPECT_GT(drawn.maxX - drawn.minX, size.width * 0.7f);
}

INSTANTIATE_TEST_SUITE_P(Words, LabelWordTest, ::testing::Values("Hello", "Grüße", "café"));

class LabelFontTest : public LabelTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LabelFontTest, FontIsFoundByNameOrPath)
{
    Label* label = place(Label::create("Hello", GetParam(), 40));
    EXPECT_TRUE(label->isFontLoaded());
    render();
    expectInkInsideContentBox(*label, ink());
}

INSTANTIATE_TEST_SUITE_P(Fonts, LabelFontTest,
                         ::testing::Values("", "DejaVuSans-Bold.ttf",
                                           "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"));

TEST_F(LabelTest, AccentIsAGlyphOfItsOwnNotAMissingGlyphBox)
{
    // An e with an acute accent has ink above the letter with a gap between; a box has none.
    place(Label::create("é", "", 120));
    render();
    const engine::render::Image& frame = gl.frameImage();
    // One entry per pixel row, true when the row has any ink; the inner loop stops at the first
    // lit pixel.
    std::vector<bool> rowHasInk;
    for (int y = 0; y < frame.getHeight(); ++y) {
        bool any = false;
        for (int x = 0; x < frame.getWidth() && !any; ++x) {
            any = frame.getPixel(x, y)[0] > 64;
        }
        rowHasInk.push_back(any);
    }
    int runs = 0;
    for (std::size_t y = 0; y < rowHasInk.size(); ++y) {
        // A run starts at an inked row with no ink in the row before it, so rows 0 1 1 0 1 give 2
        // runs. Testing y == 0 first keeps y - 1 from wrapping below zero. The accent and the
        // letter make the two runs.
        runs += rowHasInk[y] && (y == 0 || !rowHasInk[y - 1]) ? 1 : 0;
    }
    EXPECT_EQ(runs, 2);
}

TEST_F(LabelTest, TextColourAndNodeOpacityTintTheInk)
{
    Label* label = place(Label::create("Hello", "", 64));
    label->setTextColor({255, 0, 0, 255});
    render();
    const Ink red = ink();
    // Without this, a blank frame would pass the colour check below, since black has no green or
    // blue either.
    ASSERT_GT(red.count, 0);
    bool onlyRed = true;
    const auto& frame = gl.frameImage();
    for (int y = 0; y < frame.getHeight(); ++y) {
        for (int x = 0; x < frame.getWidth(); ++x) {
            const auto p = frame.getPixel(x, y);
            // Compares with exactly 0, not a threshold, so even the faint edge pixels must be free
            // of green and blue.
            onlyRed = onlyRed && p[1] == 0 && p[2] == 0;
        }
    }
    EXPECT_TRUE(onlyRed);
    label->setOpacity(0);
    render();
    // A lower threshold than the default 64, so that faint remains of the text would be counted
    // too.
    EXPECT_EQ(ink(8).count, 0);
}

// Centres are measured from the bottom left corner of the box, so a large y means near the top:
// leftTop expects the ink around (100 + 25, 300 + 275) = (125, 575), give or take 30.
struct AlignmentCase {
    const char* name;
    TextHAlignment h;
    TextVAlignment v;
    float expectedCentreX; // in the 400 x 300 box at (100, 300)
    float expectedCentreY;
};

class LabelAlignmentTest : public LabelTest, public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(LabelAlignmentTest, AlignmentMovesTheInkInsideTheDimensions)
{
    const AlignmentCase& c = GetParam();
    Label* label = place(Label::createWithTTF("Hi", "", 40, Size(400, 300), c.h, c.v));
    // With dimensions given, the content size is those dimensions and not the extent of the text,
    // which is what leaves room for aligning.
    EXPECT_EQ(label->getContentSize(), Size(400, 300));
    render();
    const Ink drawn = ink();
    ASSERT_GT(drawn.count, 0);
    EXPECT_NEAR(drawn.centreX(), 100 + c.expectedCentreX, 30);
    EXPECT_NEAR(drawn.centreY(), 300 + c.expectedCentreY, 30);
}

INSTANTIATE_TEST_SUITE_P(
    Alignments, LabelAlignmentTest,
    ::testing::Values(AlignmentCase{"leftTop", TextHAlignment::LEFT, TextVAlignment::TOP, 25, 275},
                      AlignmentCase{"centreCentre", TextHAlignment::CENTER, TextVAlignment::CENTER, 200, 150},
                      AlignmentCase{"rightBottom", TextHAlignment::RIGHT, TextVAlignment::BOTTOM, 375, 25}),
    [](const ::testing::TestParamInfo<AlignmentCase>& info) { return std::string(info.param.name); });

TEST_F(LabelTest, WidthWrapsAtSpacesAndBreaksOverlongWords)
{
    // A width of 150 with a height of 0 fixes the wrapping width and lets the height follow the
    // text: the content size is 150 by the line count times the line height.
    Label* label = place(Label::createWithTTF("one two three four", "", 30, Size(150, 0)));
    const float lineHeight = label->getLineHeight();
    EXPECT_GE(label->getLineCount(), 2u);
    EXPECT_EQ(label->getContentSize(), Size(150, lineHeight * float(label->getLineCount())));
    render();
    expectInkInsideContentBox(*label, ink());

    // There is no space to wrap at here, so the word itself has to be split to stay within 150.
    label->setString("Supercalifragilistic");
    EXPECT_GE(label->getLineCount(), 2u);
    render();
    expectInkInsideContentBox(*label, ink());

    // Three newlines make four lines; the empty one between b and c counts.
    label->setString("a\nb\n\nc");
    EXPECT_EQ(label->getLineCount(), 4u);
}

TEST_F(LabelTest, LineHeightSpacesTheLines)
{
    Label* label = place(Label::create("A\nA", "", 30));
    // The height is two lines of 100, and it changes at once, before any frame is drawn.
    label->setLineHeight(100);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 200);
    render();
    // Ink runs from the foot of the lower A to the top of the upper one: the 100 between the lines
    // plus one letter height, which is below the font size of 30.
    const Ink drawn = ink();
    EXPECT_GT(drawn.maxY - drawn.minY, 100);
    EXPECT_LT(drawn.maxY - drawn.minY, 100 + 30);
}

TEST_F(LabelTest, MissingFontIsLoggedOnceAndDrawsNothing)
{
    std::vector<std::string> lines;
    // The sink collects messages in a local vector held by reference, so the previous sink has to
    // be put back before this test returns.
    auto previous =
        engine::platform::Log::setSink([&](std::string_view, std::string_view text) { lines.emplace_back(text); });
    Label* first = place(Label::create("Hello", "fonts/missing-font.ttf", 40));
    Label* second = place(Label::create("Hello", "fonts/missing-font.ttf", 40));
    // Changing the text gives the label another chance to report the font; two labels and this
    // change together must still produce a single message.
    second->setString("again");
    engine::platform::Log::setSink(previous);

    EXPECT_FALSE(first->isFontLoaded());
    std::size_t mentions = 0;
    for (const std::string& line : lines) {
        mentions += line.find("missing-font.ttf") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(mentions, 1u);
    render();
    EXPECT_EQ(ink(8).count, 0);
}

TEST_F(LabelTest, MalformedUtf8StillDrawsTheRest)
{
    // The bytes ff and fe never occur in UTF-8, and e2 82 is a three-byte sequence cut short at
    // the end. The literal is split before "cd" because c and d are hex digits and would otherwise
    // be read as part of the \xfe escape.
    Label* label = place(Label::create("ab\xff\xfe"
                                       "cd\xe2\x82",
                                       "", 40));
    render();
    expectInkInsideContentBox(*label, ink());
    // Wider than one font size, so the valid letters around the bad bytes still count towards the
    // width.
    EXPECT_GT(label->getContentSize().width, 40.0f);
}

TEST_F(LabelTest, EmptyTextHasNoSize)
{
    Label* label = place(Label::create("", "", 40));
    EXPECT_EQ(label->getContentSize(), Size());
    // Setting the text measures the label again straight away, with no render in between.
    label->setString("x");
    EXPECT_GT(label->getContentSize().width, 0.0f);
}

// A phone-sized frame: 1080 x 1920 pixels show the 640 x 960 canvas at 1.6875 pixels a unit.
class LabelOnBigScreenTest : public ::testing::Test {
protected:
    // This fixture does not derive from HeadlessGLTest, because it needs its own frame size, so it
    // checks for the GL context itself.
    void SetUp() override
    {
        if (!gl.isReady()) {
            CAKESHOP_WITHOUT_GL("no headless GL ES 2.0 context");
        }
    }
    // The first pair is the frame in pixels, the second the design size in units.
    test_support::HeadlessGL gl{{1080, 1920}, {640, 960}};
};

TEST_F(LabelOnBigScreenTest, BoxInDesignUnitsDoesNotDependOnTheScreen)
{
    Label* label = Label::create("Hello", "", 40);
    ASSERT_TRUE(label->isFontLoaded());
    // The box in design units is what the same text measures at one pixel a unit.
    engine::RefPtr<engine::FontAtlas> unitAtlas = engine::FontAtlas::get(engine::FontAtlas::resolveFontPath(""), 40);
    ASSERT_TRUE(unitAtlas);
    // The expected width is the plain sum of the glyph advances in an atlas of size 40. A label
    // that reported pixels would come out 1.6875 times as wide.
    float width = 0;
    for (char32_t c : std::u32string(U"Hello")) {
        width += unitAtlas->getGlyph(c)->advance;
    }
    EXPECT_NEAR(label->getContentSize().width, width, 0.01f);

    engine::Scene* scene = engine::Scene::create();
    label->setPosition(320, 480);
    scene->addChild(label);
    engine::Director::getInstance().runWithScene(scene);
    gl.renderFrames(1);
    // Checked again after a frame, as drawing at the screen's scale must not change the box.
    EXPECT_NEAR(label->getContentSize().width, width, 0.01f);
}

} // namespace
} // namespace drawing_test
