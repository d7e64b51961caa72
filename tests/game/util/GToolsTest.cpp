#include "game/util/GTools.h"

#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "engine/ui/ui.h"
#include "tests/support/DeviceMetrics.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/HeadlessGLFixture.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <set>

using engine::platform::HostValue;
using test_support::ints;

namespace {

GTools& tools()
{
    return *GTools::getInstance();
}

// Seconds are padded to two digits, minutes are not, and whole hours are dropped: 3605 is 3600 + 5
// and reads "0:05", not "60:05". A negative count reads as zero.
TEST(GToolsTest, SecondsAsMinutesAndSecondsWithinTheHour)
{
    const std::pair<int, const char*> cases[] = {
        {0, "0:00"},  {5, "0:05"},     {59, "0:59"},   {60, "1:00"},
        {75, "1:15"}, {3599, "59:59"}, {3605, "0:05"}, {-3, "0:00"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(tools().intToTime(seconds), text) << seconds;
    }
}

// A text yields one piece more than the delimiters found in it, so "a," gives "a" and an empty
// piece, and an empty text gives one empty piece. The delimiter is matched as a whole, and an
// empty one cuts nothing.
TEST(GToolsTest, SplitKeepsEmptyPiecesAndPicksByIndex)
{
    using Pieces = std::vector<std::string>;
    struct Case {
        const char* text;
        const char* delim;
        Pieces pieces;
    };
    const Case cases[] = {
        {"a,b", ",", {"a", "b"}}, {"a,,b", ",", {"a", "", "b"}}, {"a,", ",", {"a", ""}}, {"", ",", {""}},
        {"", "||", {""}},         {"x||y", "||", {"x", "y"}},    {"a,b", "", {"a,b"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tools().split(c.text, c.delim), c.pieces) << c.text << " by " << c.delim;
    }
    EXPECT_EQ(tools().getStrInPatternString("a|b|c", "|", 2), "c");
    EXPECT_EQ(tools().getStrInPatternString("a|b|c", "|", 0), "a");
    // Index 3 is one past the last of three pieces and -1 lies before the first. Both give an
    // empty string, which a caller cannot tell from a piece that is empty.
    EXPECT_EQ(tools().getStrInPatternString("a|b|c", "|", 3), "");
    EXPECT_EQ(tools().getStrInPatternString("a|b|c", "|", -1), "");
}

TEST(GToolsTest, TimeComesFromTheEngineClock)
{
    // 09:05:00 UTC on the virtual clock's first day.
    const std::int64_t fivePastNine = engine::platform::VirtualClock::DEFAULT_START + 5 * 60;
    // setBackend returns the backend it replaces, which is kept for the restore below.
    const auto previous = engine::platform::Clock::setBackend(
        std::make_shared<engine::platform::VirtualClock>(static_cast<double>(fivePastNine)));
    EXPECT_EQ(tools().currentTime(), "09/05");
    EXPECT_EQ(tools().currentMachineTime(), fivePastNine);
    // Later tests read the same clock, so the earlier backend goes back. The checks above are
    // EXPECT, which carry on after a failure, so this line is still reached.
    engine::platform::Clock::setBackend(previous);
}

TEST(GToolsTest, ListSearchAndDistinctRandomIndices)
{
    const std::vector<int> list = {4, 8, 8, 15};
    // The value 8 stands at indices 1 and 2, and the first match wins.
    EXPECT_EQ(tools().findValueInList(list, 8), 1);
    EXPECT_EQ(tools().findValueInList(list, 16), -1);
    EXPECT_EQ(tools().findValueInList({}, 0), -1);

    // A fixed seed makes draws from std::rand repeatable, while the checks below hold for
    // whichever indices come out.
    std::srand(7);
    const std::vector<int> drawn = tools().randomIndexFromList(list, 3);
    ASSERT_EQ(drawn.size(), 3u);
    // A set drops duplicates, so three elements left in it prove that the three indices differ.
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 3u);
    for (int index : drawn) {
        EXPECT_GE(index, 0);
        EXPECT_LT(index, 4);
    }
    // The count must be above zero and below the list's size. Asking for all four of four gives an
    // empty result, not a permutation.
    EXPECT_TRUE(tools().randomIndexFromList(list, 4).empty());
    EXPECT_TRUE(tools().randomIndexFromList(list, 0).empty());
    EXPECT_TRUE(tools().randomIndexFromList({}, 0).empty());
}

TEST(GToolsTest, NodesAndWidgets)
{
    EXPECT_EQ(tools().toWorldPoint(nullptr), engine::Vec2());
    const engine::RefPtr<engine::Node> parent(engine::Node::create());
    parent->setPosition(100, 50);
    parent->setScale(2.0f);
    engine::Node* child = engine::Node::create();
    child->setPosition(10, 10);
    parent->addChild(child);
    // The parent's scale applies to the child's offset before its position is added: 100 + 2 * 10
    // = 120 and 50 + 2 * 10 = 70.
    EXPECT_EQ(tools().toWorldPoint(child), engine::Vec2(120, 70));
    EXPECT_EQ(tools().toWorldPoint(parent.get()), engine::Vec2(100, 50));

    const engine::RefPtr<engine::ui::Widget> root(engine::ui::Widget::create());
    engine::ui::Widget* panel = engine::ui::Widget::create();
    engine::ui::Widget* button = engine::ui::Widget::create();
    button->setName("Button_Next");
    panel->addChild(button);
    root->addChild(panel);
    // The button sits two levels below the root, so the name has to be searched for through nested
    // widgets and not just among direct children.
    tools().setWidgetZOrder(root.get(), "Button_Next", 7);
    EXPECT_EQ(button->getLocalZOrder(), 7);
    // An unknown name and a null root are both ignored, so the order stays at 7.
    tools().setWidgetZOrder(root.get(), "Button_Missing", 9);
    tools().setWidgetZOrder(nullptr, "Button_Next", 9);
    EXPECT_EQ(button->getLocalZOrder(), 7);
}

// Point (3, 2) reads pixel (2, 1), red 10 * 2 + 1 = 21, and 2.9 lands on column 1. Point (0, 0)
// would fall at -1 but is held at pixel (0, 0), as its opaque alpha shows. Points too far out give
// transparent black, including 1e20, which does not fit an int.
TEST(GToolsTest, PixelsAreReadOneUnitDownAndLeftAndNeverOutsideTheImage)
{
    // 3 x 2 pixels, top row first; pixel (x, y) has red 10 * x + y.
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            rgba.insert(rgba.end(), {std::uint8_t(10 * x + y), 0, 0, 255});
        }
    }
    engine::render::Image image;
    ASSERT_TRUE(image.initWithRawData(3, 2, rgba, false));
    const std::pair<engine::Vec2, engine::Color4B> cases[] = {
        {{1, 1}, {0, 0, 0, 255}},     {{3, 2}, {21, 0, 0, 255}}, {{0, 0}, {0, 0, 0, 255}},
        {{2.9f, 1}, {10, 0, 0, 255}}, {{40, 40}, {0, 0, 0, 0}},  {{1e20f, 1}, {0, 0, 0, 0}},
    };
    for (const auto& [point, colour] : cases) {
        EXPECT_EQ(tools().getSpriteColor4BByPixel(&image, point), colour) << point.x << "," << point.y;
    }
    EXPECT_EQ(tools().getSpriteColor4BByPixel(nullptr, {1, 1}), engine::Color4B(0, 0, 0, 0));
}

TEST(GToolsTest, ScreenSplashFadesOutAndRemovesItself)
{
    engine::Director& director = engine::Director::getInstance();
    tools().screenSplash(); // no scene yet: nothing to do
    engine::Scene* scene = engine::Scene::create();
    director.runWithScene(scene);
    // One frame runs with the scene in place before the splash is asked for again.
    director.mainLoop(1.0f / 60.0f);
    tools().screenSplash();
    // This must be an ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    engine::Node* flash = scene->getChildren().front();
    EXPECT_NE(dynamic_cast<engine::LayerColor*>(flash), nullptr);
    EXPECT_EQ(flash->getLocalZOrder(), 100);
    EXPECT_EQ(flash->getColor(), engine::Color3B::white());
    // 15 frames are 0.25 s, when the flash must be partly faded but still attached.
    for (int frame = 0; frame < 15; ++frame) {
        director.mainLoop(1.0f / 60.0f);
    }
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_LT(flash->getOpacity(), 255);
    EXPECT_GT(flash->getOpacity(), 0);
    for (int frame = 0; frame < 20; ++frame) {
        director.mainLoop(1.0f / 60.0f);
    }
    // After 35 frames, about 0.58 s, the flash is gone. Its pointer may dangle by now, so only the
    // scene is asked.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    director.reset();
}

TEST(GToolsTest, NativeAdRectanglesInDevicePixels)
{
    const game_test::PhoneMetrics phone;
    test_support::GameTestEnvironment env;
    // Half the window: 1137.78 * 0.5 * 1.6875 = 960 pixels high, 640 * 0.5 * 1.6875 = 540 wide.
    const std::pair<int, std::vector<HostValue>> cases[] = {
        {0, ints({-1, 960, -1, 960, 0})},
        {1, ints({-1, 0, -1, 960, 0})},
        {2, ints({0, 0, 540, -1, 0})},
        {3, ints({540, 0, 540, -1, 0})},
    };
    for (const auto& [type, args] : cases) {
        // The record is emptied before each call so that singleHostCall sees the call of this row
        // alone.
        env.hostCalls.clear();
        tools().showNativeAd(type, true);
        const engine::platform::HostCall call = env.singleHostCall();
        EXPECT_EQ(call.methodName, "showNativeAdWithRect") << type;
        EXPECT_EQ(call.signature, "(IIIII)V");
        EXPECT_EQ(call.args, args) << type;
    }
    env.hostCalls.clear();
    // Types outside 0 to 3 must not reach the host at all.
    tools().showNativeAd(4, false);
    tools().showNativeAd(-1, false);
    EXPECT_TRUE(env.hostCalls.empty());

    // Each value is scaled by 1.6875 and its fraction cut off: 10 becomes 16.875 and then 16, 100
    // becomes 168, 640 becomes 1080 and 200 becomes 337.
    tools().showNativeWithRect(engine::Rect(10, 100, 640, 200), false);
    EXPECT_EQ(env.singleHostCall().args, ints({16, 168, 1080, 337, 0}));
    env.hostCalls.clear();
    // With the flag set, -1 replaces the x position and the other values stay as they were.
    tools().showNativeWithRect(engine::Rect(10, 100, 640, 200), true);
    EXPECT_EQ(env.singleHostCall().args, ints({-1, 168, 1080, 337, 0}));
}

class GToolsAnimationTest : public test_support::HeadlessGLFixture {
protected:
    // Registers count frames named from 01 upwards, such as "firework_01.png", all cut from one
    // white 4 x 4 texture. A failed ASSERT leaves only this helper, not the test that called it.
    void addFrames(const std::string& prefix, int count)
    {
        std::vector<std::uint8_t> rgba(4 * 4 * 4, 255);
        engine::render::Image image;
        ASSERT_TRUE(image.initWithRawData(4, 4, rgba, false));
        engine::render::Texture2D* texture = engine::render::Texture2D::createWithImage(image);
        ASSERT_NE(texture, nullptr);
        for (int i = 1; i <= count; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "%s%02d.png", prefix.c_str(), i);
            engine::render::SpriteFrameCache::getInstance().addSpriteFrame(
                engine::render::SpriteFrame::create(texture, engine::Rect(0, 0, 4, 4)), name);
        }
    }
    static engine::render::Animation* cached(const std::string& name)
    {
        return engine::render::AnimationCache::getInstance().getAnimation(name);
    }
};

// The count is an exclusive upper bound on frame numbers that start at 1: a count of 3 takes 01
// and 02, and a count of 1 takes none. A count of 10 stops at the missing 04 with three frames.
// With no frame found, the call returns false and caches nothing.
TEST_F(GToolsAnimationTest, CollectsFramesUpToCountMinusOneOrTheFirstGap)
{
    addFrames("firework_", 3);
    struct Case {
        const char* prefix;
        int count;
        bool made;
        std::size_t frames;
    };
    const Case cases[] = {
        {"firework_", 10, true, 3}, {"firework_", 3, true, 2},  {"firework_", 2, true, 1},
        {"firework_", 1, false, 0}, {"missing_", 10, false, 0},
    };
    for (const Case& c : cases) {
        // Without this, the animation of an earlier row would still be cached and the rows that
        // expect none would find it.
        tools().removeAnimation("boom");
        EXPECT_EQ(tools().addAnimation(c.prefix, "boom", c.count), c.made) << c.prefix << c.count;
        engine::render::Animation* animation = cached("boom");
        ASSERT_EQ(animation != nullptr, c.made);
        if (animation != nullptr) {
            EXPECT_EQ(animation->getFrames().size(), c.frames);
            EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.1f);
            EXPECT_EQ(animation->getLoops(), 1u);
        }
    }
    tools().removeAnimation("boom");
    // Removing a name that is no longer cached must do no harm.
    tools().removeAnimation("boom");
    EXPECT_EQ(cached("boom"), nullptr);
}

} // namespace
