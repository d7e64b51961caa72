/*
 * Tests how LayoutReader turns JSON into a widget tree, and how it refuses JSON it cannot use.
 * Good input is a data file with a broad set of widget types, whose tree is compared with tables
 * of expected values. Bad input comes from a table of small broken texts, from a missing file,
 * from repeated corruption of the good file and from nesting that is too deep. The fixture
 * redirects the log into a vector, because a refusal must be both returned as a result and logged,
 * and a good layout must log nothing.
 */
#include "engine/platform/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/engine/ui/UiFixture.h"

#include <functional>
#include <string>

namespace engine::ui::testing {
namespace {

// Joined by the compiler, so the directory macro has to expand to a string literal.
const char* const EVERY_WIDGET = CAKESHOP_TEST_DATA_DIR "/ui/every_widget.json";

// Adds two pieces of global state to the UI fixture, a loaded sprite sheet and a log sink, and
// takes both away again after each test.
class LayoutReaderTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Layouts can name pictures by their frame in a sheet, so the sheet has to be loaded
        // before a layout is read.
        ASSERT_TRUE(render::SpriteFrameCache::getInstance().addSpriteFramesWithFile("gallery/gallery.plist"));
        // The lambda captures this fixture, so it must not stay installed after the test; the sink
        // it replaces is kept for TearDown.
        previousSink_ = platform::Log::setSink([this](std::string_view tag, std::string_view text) {
            // Copies the text, since a string_view is not sure to be valid after the call.
            logLines_.push_back(std::string(tag) + ": " + std::string(text));
        });
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse. Restoring the sink first also keeps messages from the later
        // steps out of logLines_.
        platform::Log::setSink(previousSink_);
        render::SpriteFrameCache::getInstance().removeSpriteFrames();
        UiFixture::TearDown();
    }

    // One entry per log call, as "tag: text". Tests that count entries over several reads have to
    // clear it in between.
    std::vector<std::string> logLines_;

private:
    platform::Log::Sink previousSink_;
};

// The common properties of one widget in the tree. The type is checked through a function because
// a table row cannot hold a type.
struct WidgetExpectation {
    const char* name;
    std::function<bool(Widget*)> isRightType;
    int tag;
    Vec2 position;
    Size size;
    bool visible;
};

// Also true for classes derived from T, so is<Widget> accepts any widget that was found.
template <class T> bool is(Widget* widget)
{
    return dynamic_cast<T*>(widget) != nullptr;
}

TEST_F(LayoutReaderTest, ALayoutWithEveryWidgetTypeGivesTheTreeItDescribes)
{
    RefPtr<Widget> root(LayoutReader::createWidgetFromFile(EVERY_WIDGET));
    ASSERT_TRUE(root);
    // The streamed message is evaluated just when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(logLines_.empty()) << logLines_.front();

    // Positions are relative to the parent, and some are results of layout: list items are 200
    // wide with a margin of 10, so Item_2 starts at 210 and Item_3 at 420. The second page starts
    // one page width along, at 600.
    const WidgetExpectation expected[] = {
        {"Root", is<Layout>, Node::INVALID_TAG, {0, 0}, {640, 960}, true},
        {"Image_Panel", is<ImageView>, 11, {320, 800}, {360, 260}, true}, // the picture's size
        {"Image_Star", is<ImageView>, 12, {100, 800}, {60, 60}, false},   // the size given
        {"Button_Next", is<Button>, 13, {540, 100}, {120, 124}, true},
        {"Button_Off", is<Button>, 14, {100, 100}, {120, 124}, true},
        {"LoadingBar", is<LoadingBar>, 16, {320, 700}, {300, 40}, true},
        {"ListView_Items", is<ListView>, 17, {20, 300}, {600, 150}, true},
        {"Item_2", is<Layout>, 2, {210, 0}, {200, 150}, true},
        {"Item_3", is<Layout>, 3, {420, 0}, {200, 150}, true},
        {"PageView", is<PageView>, 18, {20, 480}, {600, 180}, true},
        {"Panel_Page_2", is<Layout>, Node::INVALID_TAG, {600, 0}, {600, 180}, true},
        {"Fruit_1", is<ImageView>, 101, {100, 90}, {96, 124}, true},
        {"Panel_Collision", is<Layout>, 19, {400, 200}, {100, 50}, true},
        {"Marker", is<Widget>, Node::INVALID_TAG, {10, 20}, {0, 0}, true},
    };
    for (const WidgetExpectation& e : expected) {
        Widget* widget = Helper::seekWidgetByName(root.get(), e.name);
        // Fatal, as the checks below go through the pointer.
        ASSERT_NE(widget, nullptr) << e.name;
        EXPECT_TRUE(e.isRightType(widget)) << e.name;
        EXPECT_EQ(widget->getTag(), e.tag) << e.name;
        EXPECT_EQ(widget->getPosition(), e.position) << e.name;
        EXPECT_EQ(widget->getContentSize(), e.size) << e.name;
        EXPECT_EQ(widget->isVisible(), e.visible) << e.name;
    }
    // Looked up by tag instead of name, so both ways of searching the tree are covered.
    EXPECT_EQ(Helper::seekWidgetByTag(root.get(), 15)->getName(), "Text_Title");
}

TEST_F(LayoutReaderTest, EveryWidgetKeepsTheKeysOfItsType)
{
    RefPtr<Widget> root(LayoutReader::createWidgetFromFile(EVERY_WIDGET));
    ASSERT_TRUE(root);
    // This and the static casts below trust the file to have the right types; the test above is
    // the one that checks them.
    auto* rootPanel = static_cast<Layout*>(root.get());
    EXPECT_EQ(rootPanel->getBackGroundColorType(), Layout::BackGroundColorType::SOLID);
    EXPECT_EQ(rootPanel->getBackGroundColor(), Color3B::fromHex(0xFFF4E0));

    EXPECT_EQ(Helper::seekWidgetByName(root.get(), "Image_Panel")->getOpacity(), 200);
    Widget* star = Helper::seekWidgetByName(root.get(), "Image_Star");
    EXPECT_EQ(star->getScaleX(), 1.5f);
    EXPECT_EQ(star->getScaleY(), 0.5f);
    EXPECT_EQ(star->getRotation(), 30.0f);
    // A PLIST texture is a frame name inside the sheet loaded in SetUp, not a path to a picture
    // file.
    EXPECT_EQ(static_cast<ImageView*>(star)->getTextureType(), TextureResType::PLIST);
    EXPECT_EQ(static_cast<ImageView*>(star)->getTextureName(), "star.png");

    auto* next = static_cast<Button*>(Helper::seekWidgetByName(root.get(), "Button_Next"));
    EXPECT_EQ(next->getAnchorPoint(), Vec2(1, 0));
    EXPECT_EQ(next->getLocalZOrder(), 4);
    EXPECT_FALSE(next->isSwallowTouches());
    EXPECT_TRUE(next->isTouchEnabled());
    EXPECT_EQ(next->getTitleText(), "Go");
    EXPECT_EQ(next->getTitleFontSize(), 30.0f);
    EXPECT_EQ(next->getTitleColor(), Color3B::white());
    EXPECT_EQ(next->getPressedTextureName(), "btn_strawberry.png");
    auto* off = static_cast<Button*>(Helper::seekWidgetByName(root.get(), "Button_Off"));
    EXPECT_FALSE(off->isEnabled());
    EXPECT_FALSE(off->isBright());

    auto* title = static_cast<Text*>(Helper::seekWidgetByName(root.get(), "Text_Title"));
    EXPECT_EQ(title->getString(), "Cakes");
    EXPECT_EQ(title->getFontSize(), 40.0f);
    EXPECT_EQ(title->getTextHorizontalAlignment(), Text::Alignment::CENTER);
    // The exact width depends on the font, so the test just asks that the text was measured at
    // all.
    EXPECT_GT(title->getContentSize().width, 0.0f);

    auto* bar = static_cast<LoadingBar*>(Helper::seekWidgetByName(root.get(), "LoadingBar"));
    EXPECT_EQ(bar->getPercent(), 40.0f);
    EXPECT_EQ(bar->getDirection(), LoadingBar::Direction::RIGHT);

    auto* list = static_cast<ListView*>(Helper::seekWidgetByName(root.get(), "ListView_Items"));
    EXPECT_EQ(list->getDirection(), ScrollView::Direction::HORIZONTAL);
    EXPECT_EQ(list->getItemsMargin(), 10.0f);
    EXPECT_TRUE(list->isBounceEnabled());
    EXPECT_FALSE(list->isScrollBarEnabled());
    EXPECT_TRUE(list->isClippingEnabled());
    ASSERT_EQ(list->getItems().size(), 3u);
    EXPECT_EQ(list->getItem(0)->getName(), "Item_1");
    // Three items of 200 and two gaps of 10 make 620; no margin follows the last item.
    EXPECT_EQ(list->getInnerContainerSize(), Size(620, 150));

    auto* pages = static_cast<PageView*>(Helper::seekWidgetByName(root.get(), "PageView"));
    EXPECT_EQ(pages->getPages().size(), 3u);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    // The container moves against the page direction: page 1 at a width of 600 puts it at -600.
    EXPECT_EQ(pages->getInnerContainerPosition(), Vec2(-600, 0));
    EXPECT_FALSE(pages->isTouchEnabled());
    // Turning touches off for the page view must not reach down to the widgets on its pages.
    EXPECT_TRUE(Helper::seekWidgetByName(root.get(), "Fruit_1")->isTouchEnabled());

    auto* collision = static_cast<Layout*>(Helper::seekWidgetByName(root.get(), "Panel_Collision"));
    EXPECT_TRUE(collision->isClippingEnabled());
    EXPECT_TRUE(collision->isTouchEnabled());
    EXPECT_EQ(collision->getBackGroundColorType(), Layout::BackGroundColorType::NONE);
    // Direct children by name, as windows look them up.
    EXPECT_NE(collision->getChildByName("Marker"), nullptr);
    // Items sit in the list's inner container, yet a lookup on the list itself has to find them.
    EXPECT_NE(list->getChildByName("Item_3"), nullptr);
}

// The defaults that differ between widget types. Those that are the same for all the types tested
// are written out in the loop.
struct DefaultsCase {
    const char* json;
    Vec2 anchor;
    bool touchEnabled;
    bool clipping;
};

TEST_F(LayoutReaderTest, KeysLeftOutTakeTheTypesDefaults)
{
    // Layout, ListView and PageView are anchored at their lower left corner, the others at their
    // middle. The list and the page view also take touches and clip without being told to.
    const DefaultsCase cases[] = {
        {R"({"type": "Widget"})", {0.5f, 0.5f}, false, false}, {R"({"type": "Button"})", {0.5f, 0.5f}, true, false},
        {R"({"type": "Layout"})", {0, 0}, false, false},       {R"({"type": "ListView"})", {0, 0}, true, true},
        {R"({"type": "PageView"})", {0, 0}, true, true},
    };
    for (const DefaultsCase& c : cases) {
        RefPtr<Widget> widget(LayoutReader::createWidgetFromString(c.json));
        ASSERT_TRUE(widget) << c.json;
        EXPECT_EQ(widget->getAnchorPoint(), c.anchor) << c.json;
        EXPECT_EQ(widget->isTouchEnabled(), c.touchEnabled) << c.json;
        EXPECT_TRUE(widget->isSwallowTouches()) << c.json;
        EXPECT_TRUE(widget->isEnabled()) << c.json;
        EXPECT_TRUE(widget->isBright()) << c.json;
        EXPECT_TRUE(widget->isVisible()) << c.json;
        EXPECT_EQ(widget->getOpacity(), 255) << c.json;
        EXPECT_EQ(widget->getTag(), Node::INVALID_TAG) << c.json;
        EXPECT_EQ(widget->getPosition(), Vec2(0, 0)) << c.json;
        // List and page views count as Layout here, while Widget and Button give null, which the
        // check below treats as not clipping.
        auto* layout = dynamic_cast<Layout*>(widget.get());
        EXPECT_EQ(layout && layout->isClippingEnabled(), c.clipping) << c.json;
    }
    // Defaults of keys that belong to a single type, so they do not fit the table.
    RefPtr<Widget> list(LayoutReader::createWidgetFromString(R"({"type": "ListView"})"));
    EXPECT_EQ(static_cast<ListView*>(list.get())->getDirection(), ScrollView::Direction::VERTICAL);
    RefPtr<Widget> bar(LayoutReader::createWidgetFromString(R"({"type": "LoadingBar"})"));
    EXPECT_EQ(static_cast<LoadingBar*>(bar.get())->getPercent(), 100.0f);
}

// A text that must be refused and a piece of the message it must give. Just a part is compared, so
// wording around it may change.
struct BrokenCase {
    const char* what;
    const char* json;
    const char* reason; // a part of the reason
};

TEST_F(LayoutReaderTest, ABrokenLayoutGivesAReasonAndNoTree)
{
    // Messages name the place of the fault as a path from root, with the index of a child and,
    // where it has one, its name: children[0]("A") is the first child, named A. Syntax errors give
    // source and line instead: the missing comma is noticed on the second line, hence
    // "<string>:2:".
    const BrokenCase cases[] = {
        {"empty text", "", "document is empty"},
        {"missing comma", "{\"type\": \"Layout\"\n \"name\": \"A\"}", "<string>:2:"},
        {"not an object", "[1, 2]", "root: expected a widget object, got an array"},
        {"no type", "{}", "missing \"type\""},
        {"unknown type", R"({"type": "Slider"})", "unknown widget type \"Slider\""},
        {"position as text", R"({"type": "Widget", "position": "10, 20"})",
         "root.position: expected [x, y], got a string"},
        {"position too short", R"({"type": "Widget", "position": [10]})", "root.position: expected [x, y]"},
        {"fractional tag", R"({"type": "Widget", "tag": 1.5})", "root.tag: expected a whole number"},
        {"opacity too high", R"({"type": "Widget", "opacity": 300})",
         "root.opacity: expected a whole number from 0 to 255"},
        {"visible as text", R"({"type": "Widget", "visible": "yes"})",
         "root.visible: expected true or false, got a string"},
        {"colour by name", R"({"type": "Widget", "color": "red"})", "root.color: expected a colour"},
        {"negative size", R"({"type": "Widget", "size": [-1, 10]})",
         "root.size: expected [width, height] of 0 or more"},
        {"scale as text", R"({"type": "Widget", "scale": "big"})", "root.scale: expected a number or [scaleX, scaleY]"},
        {"zero font size", R"({"type": "Text", "fontSize": 0})", "root.fontSize: expected a number above 0"},
        {"picture as number", R"({"type": "ImageView", "image": 7})", "root.image: expected a string, got a number"},
        {"bad direction", R"({"type": "LoadingBar", "direction": "up"})",
         "root.direction: expected one of \"left\", \"right\""},
        {"children as object", R"({"type": "Layout", "children": {}})",
         "root.children: expected an array of widget objects"},
        {"child not an object", R"({"type": "Layout", "children": [3]})", "root.children[0]: expected a widget object"},
        {"error deep down",
         R"({"type": "Layout", "children": [{"type": "Layout", "name": "A", "children": [{"type": "Button", "position": [1, "2"]}]}]})",
         "root.children[0](\"A\").children[0].position"},
        {"page of the wrong type", R"({"type": "PageView", "pages": [{"type": 1}]})",
         "root.pages[0].type: expected a widget type name"},
    };
    for (const BrokenCase& c : cases) {
        // Cleared for each case so that the count below belongs to this read alone.
        logLines_.clear();
        const ReadResult<Widget*> result = LayoutReader::readString(c.json);
        ASSERT_FALSE(result) << c.what;
        const std::string reason = result.error().describe();
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.what << ": " << reason;
        // Exactly one line, even for the fault two levels down: the reader must not report again
        // at each level on the way out.
        ASSERT_EQ(logLines_.size(), 1u) << c.what;
        // The log and the returned error have to tell the same story.
        EXPECT_NE(logLines_[0].find(reason), std::string::npos) << c.what;
    }
}

TEST_F(LayoutReaderTest, AMissingFileGivesAReasonAndNoTree)
{
    const ReadResult<Widget*> result = LayoutReader::readFile("ui/no_such_layout.json");
    ASSERT_FALSE(result);
    // The whole message is compared here, since it begins with the path that was asked for.
    EXPECT_EQ(result.error().describe(), "ui/no_such_layout.json: no such layout file");
    EXPECT_EQ(logLines_.size(), 1u);
}

TEST_F(LayoutReaderTest, CorruptedLayoutsNeverCrashAndAlwaysSayWhy)
{
    const std::string original = platform::FileUtils::getInstance().getStringFromFile(EVERY_WIDGET);
    // Fatal, because the loop takes remainders by the text's length and an empty file would mean
    // dividing by zero.
    ASSERT_FALSE(original.empty());
    // Every value of the file replaced by values of other types, and the file cut short: the
    // reader's typed getters must never be reached with the wrong type.
    const char* const replacements[] = {"null", "true", "-7", "1e400", "\"#12\"", "[]", "[1, \"a\"]", "{}"};
    // A fixed seed, so a failing round fails again in the next run.
    std::uint32_t seed = 12345;
    int trees = 0;
    for (int round = 0; round < 400; ++round) {
        // Unsigned arithmetic wraps around by definition, which makes this a cheap and repeatable
        // source of numbers.
        seed = seed * 1664525u + 1013904223u;
        std::string text = original;
        // Looks forward from a pseudo-random place, so there may be no colon left; that case falls
        // through to cutting.
        const std::size_t colon = text.find(':', seed % text.size());
        // Rounds 3, 7, 11 and so on cut the text short; the others normally replace a value. The
        // cut can leave anything from no text to all but the last character.
        if (round % 4 == 3 || colon == std::string::npos) {
            text.resize(seed % text.size());
        } else {
            // Stops at the first comma, so an array loses just its first part: "position": [320,
            // 800] with true becomes "position":true, 800]. The rounds thus mix broken syntax with
            // well-formed values of the wrong type. If no end is found, replace() shortens the
            // count to what is left of the text.
            const std::size_t end = text.find_first_of(",}\n", colon + 1);
            // Shifting the seed keeps the choice of replacement from following its lowest bits.
            text.replace(colon + 1, end - colon - 1, replacements[(seed >> 8) % std::size(replacements)]);
        }
        const ReadResult<Widget*> result = LayoutReader::readString(text, "<mutated>");
        // A tree is a fair result too, as some replacements are valid for their key. It is wrapped
        // so that it is released at the end of the round.
        if (result) {
            RefPtr<Widget> widget(result.value());
            ++trees;
        } else {
            EXPECT_FALSE(result.error().reason.empty()) << text;
        }
    }
    EXPECT_LT(trees, 400); // most corruptions are refused
}

TEST_F(LayoutReaderTest, RunawayNestingIsRefused)
{
    std::string json;
    // One level more than allowed, so this tests the limit itself and not some far larger depth.
    for (int i = 0; i < LayoutReader::MAX_DEPTH + 1; ++i) {
        json += R"({"type": "Layout", "children": [)";
    }
    // Closes what was opened, so the JSON is well formed and depth is the one reason left to
    // refuse it.
    for (int i = 0; i < LayoutReader::MAX_DEPTH + 1; ++i) {
        json += "]}";
    }
    const ReadResult<Widget*> result = LayoutReader::readString(json);
    ASSERT_FALSE(result);
    // The number is written out here, so a change of MAX_DEPTH needs a change of this text as
    // well.
    EXPECT_NE(result.error().describe().find("nested deeper than 64"), std::string::npos) << result.error().describe();
}

// Unlike a fault in the JSON, a picture that cannot be found costs the picture but not the tree.
TEST_F(LayoutReaderTest, AMissingPictureIsLoggedAndTheWidgetIsStillBuilt)
{
    RefPtr<Widget> root(LayoutReader::createWidgetFromString(
        R"({"type": "Layout", "children": [{"type": "ImageView", "name": "Ghost", "image": "gallery/ghost.png"}]})"));
    ASSERT_TRUE(root);
    EXPECT_NE(Helper::seekWidgetByName(root.get(), "Ghost"), nullptr);
    // Fatal, because back() on an empty vector is undefined.
    ASSERT_FALSE(logLines_.empty());
    EXPECT_NE(logLines_.back().find("ghost.png"), std::string::npos) << logLines_.back();
}

} // namespace
} // namespace engine::ui::testing
