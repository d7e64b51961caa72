#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ui.h"
#include "tests/support/HeadlessGLFixture.h"

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace engine::ui::testing {
namespace {

// CREAM and INK are the backgrounds, so a pixel near the one in use counts as empty. STEEL is the
// back of the loading bar in the sample layout.
constexpr Color4B CREAM{0xFF, 0xF4, 0xE0, 255};
constexpr Color4B STEEL{0x8D, 0x99, 0xAE, 255};
constexpr Color4B INK{0x3D, 0x2C, 0x2E, 255};

// Compares channel by channel and ignores alpha. The tolerance is inclusive: with 12, a red of 255
// still matches 243 but not 242.
bool near(Color4B a, Color4B b, int tolerance = 12)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class UiRenderTest : public test_support::HeadlessGLFixture {
protected:
    void SetUp() override
    {
        HeadlessGLFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        platform::FileUtils::getInstance().setResourceRoot(CAKESHOP_SOURCE_DIR "/Resources");
        ASSERT_TRUE(render::SpriteFrameCache::getInstance().addSpriteFramesWithFile("gallery/gallery.plist"));
        scene_ = Scene::create();
        Director::getInstance().runWithScene(scene_.get());
    }
    void TearDown() override
    {
        scene_ = RefPtr<Scene>();
        AutoreleasePool::instance().drain();
    }

    // Adds a panel of one colour covering the canvas, behind everything.
    void fillBackground(Color4B color)
    {
        Layout* back = Layout::create();
        back->setContentSize({640, 960});
        back->setBackGroundColor(Color3B{color.r, color.g, color.b});
        scene_->addChild(back, -100);
    }

    // The share of the pixels in the world rectangle that differ from `background`.
    double inkedShare(const Rect& world, Color4B background)
    {
        // Samples every second pixel in both directions, starting one pixel inside the edge: a 100
        // x 100 rectangle gives 50 x 50 = 2500 samples. Points off the canvas are left out of the
        // total, so a widget that is partly outside is judged by its visible part. With no samples
        // the share is 0, which fails any positive minimum.
        int inked = 0;
        int total = 0;
        for (int y = static_cast<int>(world.getMinY()) + 1; y < static_cast<int>(world.getMaxY()); y += 2) {
            for (int x = static_cast<int>(world.getMinX()) + 1; x < static_cast<int>(world.getMaxX()); x += 2) {
                if (x < 0 || y < 0 || x >= 640 || y >= 960) {
                    continue;
                }
                ++total;
                inked += near(gl.pixelAt(x, y), background) ? 0 : 1;
            }
        }
        return total ? static_cast<double>(inked) / total : 0.0;
    }

    // Starts from the widget's own space, with the origin at its bottom left, and leaves position
    // and parents to the transform.
    static Rect worldRect(const Widget* widget)
    {
        const Size& size = widget->getContentSize();
        return widget->getNodeToWorldTransform().apply(Rect{0, 0, size.width, size.height});
    }

    RefPtr<Scene> scene_;
};

TEST_F(UiRenderTest, TheSampleLayoutDrawsEveryWidgetInItsRectangle)
{
    Widget* root = LayoutReader::createWidgetFromFile("gallery/ui_sample.json");
    ASSERT_NE(root, nullptr);
    scene_->addChild(root);
    gl.renderFrames(2);

    const std::filesystem::path shot = CAKESHOP_SOURCE_DIR "/build/screenshots/ui_sample.png";
    std::filesystem::create_directories(shot.parent_path());
    EXPECT_TRUE(gl.frameImage().saveToFile(shot.string(), render::Image::Format::PNG));

    // The minimum is the share of the widget's rectangle that must differ from CREAM. Text leaves
    // much of its rectangle empty, hence 0.08 for the title against 0.95 for the clipping panel.
    struct Expectation {
        const char* name;
        double minimumShare;
    };
    const Expectation expected[] = {
        {"Text_Title", 0.08},  {"Image_Panel", 0.5}, {"Image_Star", 0.3},     {"Button_Play", 0.5},
        {"Button_Start", 0.6}, {"LoadingBar", 0.5},  {"ListView_Items", 0.5}, {"Item_1", 0.9},
        {"PageView", 0.9},     {"Page_Egg", 0.3},    {"Panel_Clip", 0.95},
    };
    for (const Expectation& e : expected) {
        Widget* widget = Helper::seekWidgetByName(root, e.name);
        ASSERT_NE(widget, nullptr) << e.name;
        EXPECT_GE(inkedShare(worldRect(widget), CREAM), e.minimumShare) << e.name;
    }

    // The bar shows 65 %: the grey back shows through on the right of it only.
    EXPECT_FALSE(near(gl.pixelAt(200, 570), STEEL));
    EXPECT_TRUE(near(gl.pixelAt(560, 570), STEEL));
    // The whisk's handle reaches below its clipping panel, the second page lies right of the page
    // view, the fifth list item beyond the list: none of them shows.
    EXPECT_TRUE(near(gl.pixelAt(530, 100), CREAM));
    EXPECT_TRUE(near(gl.pixelAt(430, 210), CREAM));
    EXPECT_TRUE(near(gl.pixelAt(630, 430), CREAM));
}

struct BarCase {
    const char* what;
    LoadingBar::Direction direction;
    float percent;
    std::vector<std::pair<int, bool>> columns; // x, whether the bar covers it
};

TEST_F(UiRenderTest, ALoadingBarDrawsOnlyTheUncoveredPartOfItsPicture)
{
    fillBackground(INK);
    LoadingBar* bar = LoadingBar::create("gallery/panel_cream.png");
    bar->ignoreContentAdaptWithSize(false);
    bar->setContentSize({400, 100});
    bar->setPosition({320, 480}); // 120 .. 520
    scene_->addChild(bar);
    // The columns lie on both sides of the expected edge. LEFT at 25 % covers x 120 to 220, so 150
    // is drawn and 250 is not; RIGHT at 50 % covers 320 to 520, so 300 is empty and 340 is drawn.
    const BarCase cases[] = {
        {"left 25 %", LoadingBar::Direction::LEFT, 25, {{150, true}, {250, false}, {480, false}}},
        {"left 100 %", LoadingBar::Direction::LEFT, 100, {{150, true}, {320, true}, {480, true}}},
        {"right 50 %", LoadingBar::Direction::RIGHT, 50, {{150, false}, {300, false}, {340, true}, {480, true}}},
        {"empty", LoadingBar::Direction::LEFT, 0, {{150, false}, {320, false}}},
    };
    // The same bar goes through all the cases, so each one also checks that the picture of the
    // case before is replaced.
    for (const BarCase& c : cases) {
        bar->setDirection(c.direction);
        bar->setPercent(c.percent);
        gl.renderFrames(1);
        for (const auto& [x, covered] : c.columns) {
            EXPECT_EQ(!near(gl.pixelAt(x, 480), INK), covered) << c.what << " at x = " << x;
        }
    }
}

TEST_F(UiRenderTest, AClippingPanelHidesWhatLiesOutsideIt)
{
    fillBackground(CREAM);
    Layout* panel = Layout::create();
    panel->setContentSize({200, 200});
    panel->setPosition({100, 100});
    Layout* child = Layout::create();
    child->setContentSize({300, 100});
    child->setPosition({50, 50}); // reaches x = 450 in the world
    child->setBackGroundColor(Color3B{0xEF, 0x47, 0x6F});
    panel->addChild(child);
    scene_->addChild(panel);
    // The child spans x 150 to 450 and the panel ends at 300. At 250 the child shows in both
    // rounds; at 400 it must show without clipping, which proves that it reaches that far, and
    // vanish with it.
    for (bool clipping : {false, true}) {
        panel->setClippingEnabled(clipping);
        gl.renderFrames(1);
        EXPECT_FALSE(near(gl.pixelAt(250, 200), CREAM)) << clipping;
        EXPECT_EQ(near(gl.pixelAt(400, 200), CREAM), clipping) << clipping;
    }
}

TEST_F(UiRenderTest, AButtonShowsItsPressedAndDimLooks)
{
    fillBackground(CREAM);
    // The button is a red disc with a white play triangle; the pressed picture is a red heart.
    Button* button = Button::create("gallery/btn_strawberry.png");
    // PLIST makes the name refer to a sprite frame, so the frames loaded in SetUp have to be in
    // the cache by now.
    button->loadTexturePressed("heart.png", TextureResType::PLIST);
    button->setPosition({320, 480});
    scene_->addChild(button);
    const Vec2 triangle{322, 484};
    const Vec2 disc{290, 484};
    const auto pixel = [this](Vec2 at) { return gl.pixelAt(static_cast<int>(at.x), static_cast<int>(at.y)); };
    gl.renderFrames(1);
    const Color4B normalTriangle = pixel(triangle);
    const Color4B normalDisc = pixel(disc);
    // Makes sure the point really hits the white triangle; the drop of 80 in green asked for below
    // means little otherwise.
    EXPECT_GT(normalTriangle.g, 200);

    auto& dispatcher = Director::getInstance().getEventDispatcher();
    dispatcher.dispatchTouch(TouchPhase::Began, 0, {320, 480});
    gl.renderFrames(1);
    EXPECT_LT(pixel(triangle).g, normalTriangle.g - 80); // the heart's red where the triangle was
    dispatcher.dispatchTouch(TouchPhase::Ended, 0, {320, 480});
    gl.renderFrames(1);
    EXPECT_TRUE(near(pixel(triangle), normalTriangle));

    // Measured on the disc as the sum of the three channels, which has to fall by more than 60, so
    // small rendering differences do not pass as dimming.
    button->setBright(false); // no disabled picture: the normal one, dimmed
    gl.renderFrames(1);
    const Color4B dim = pixel(disc);
    EXPECT_LT(dim.r + dim.g + dim.b, normalDisc.r + normalDisc.g + normalDisc.b - 60);
}

} // namespace
} // namespace engine::ui::testing
