#include "engine/scene/Scale9Sprite.h"

#include "engine/render/Image.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/scene/DrawingFixture.h"

#include <vector>

namespace drawing_test {
namespace {

using DrawingTest = DrawingFixture;
using engine::Rect;
using engine::Scale9Sprite;
using engine::Size;
using engine::render::Image;
using engine::render::SpriteFrame;
using engine::render::Texture2D;

// A 30 x 30 picture cut in 10 x 10 cells: red, green, blue, yellow corners (top left, top right,
// bottom left, bottom right as seen), grey edges, a white middle.
engine::Color4B cellColour(int column, int row)
{
    // This test has to come first, because the middle cell also matches the edge test that
    // follows.
    if (column == 1 && row == 1) {
        return WHITE;
    }
    if (column == 1 || row == 1) {
        return GREY;
    }
    if (row == 0) {
        return column == 0 ? RED : GREEN;
    }
    return column == 0 ? BLUE : YELLOW;
}

// rotated: the picture stored turned 90 degrees clockwise, as a sheet packer stores it.
Texture2D* makePicture(bool rotated)
{
    std::vector<std::uint8_t> rgba(30 * 30 * 4);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            // A stored texel (x, y) of a clockwise-turned picture shows the picture's (y, 29 - x).
            const int px = rotated ? y : x;
            // Example: the stored top left texel (0, 0) shows the picture's (0, 29), its bottom
            // left, which is where a clockwise turn puts that corner.
            const int py = rotated ? 29 - x : y;
            const engine::Color4B c = cellColour(px / 10, py / 10);
            std::uint8_t* out = &rgba[static_cast<std::size_t>(y * 30 + x) * 4];
            out[0] = c.r;
            out[1] = c.g;
            out[2] = c.b;
            out[3] = 255;
        }
    }
    Image image;
    EXPECT_TRUE(image.initWithRawData(30, 30, std::move(rgba), true));
    Texture2D* texture = Texture2D::createWithImage(image);
    // Turns off smoothing, so that a probe near a cell border reads one cell's colour and not a
    // blend of two.
    texture->setAliasTexParameters();
    return texture;
}

// The insets give the stretchable middle as a rectangle within the picture, not the widths of the
// borders.
struct SliceCase {
    const char* name;
    Rect insets;
    bool rotated;
};

class Scale9SpriteTest : public DrawingFixture, public ::testing::WithParamInterface<SliceCase> {
protected:
    Scale9Sprite* place(const Size& size)
    {
        const SliceCase& c = GetParam();
        // The same flag drives both the stored pixels and the frame; if they disagreed, the corner
        // colours would land in the wrong places.
        SpriteFrame* frame = SpriteFrame::create(makePicture(c.rotated), Rect(0, 0, 30, 30), c.rotated,
                                                 engine::Vec2::zero(), Size(30, 30));
        Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrame(frame, c.insets);
        EXPECT_NE(sprite, nullptr);
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(100, 100);
        sprite->setContentSize(size);
        scene().addChild(sprite);
        return sprite;
    }
};

TEST_P(Scale9SpriteTest, CornersKeepTheirSizeWhileTheMiddleStretches)
{
    place({200, 100});
    render();
    // The sprite covers x 100 to 300 and y 100 to 200, with y from the bottom. Caps are 10 wide,
    // so 105 lies in the left cap and 112 just past it, where a corner that had been stretched
    // would still show its colour. The probes at 95, 305 and y 205 lie outside and must stay
    // black.
    const std::vector<std::pair<engine::Vec2, engine::Color4B>> probes{
        {{105, 195}, RED},   {{112, 195}, GREY},   {{295, 195}, GREEN}, {{288, 195}, GREY},  {{105, 105}, BLUE},
        {{105, 112}, GREY},  {{295, 105}, YELLOW}, {{295, 112}, GREY},  {{200, 150}, WHITE}, {{112, 112}, WHITE},
        {{288, 188}, WHITE}, {{105, 150}, GREY},   {{200, 195}, GREY},  {{200, 105}, GREY},  {{95, 150}, BLACK},
        {{305, 150}, BLACK}, {{200, 205}, BLACK},
    };
    for (const auto& [point, colour] : probes) {
        const engine::Color4B actual = at(int(point.x), int(point.y));
        EXPECT_TRUE(near(actual, colour)) << "at (" << point.x << ", " << point.y << ") " << actual;
    }
}

TEST_P(Scale9SpriteTest, CapsShrinkInProportionWhenTheSizeIsSmallerThanThem)
{
    // Two caps of 10 do not fit in 10, so each shrinks to 5 and no room is left for the middle:
    // 102 falls in the left cap and 107 in the right. With unshrunk caps the sprite would reach
    // 120 and cover the probe at 112.
    place({10, 10});
    render();
    EXPECT_TRUE(near(at(102, 107), RED));
    EXPECT_TRUE(near(at(107, 107), GREEN));
    EXPECT_TRUE(near(at(102, 102), BLUE));
    EXPECT_TRUE(near(at(107, 102), YELLOW));
    EXPECT_TRUE(near(at(112, 105), BLACK));
}

TEST_P(Scale9SpriteTest, ColourAndOpacityTintThePicture)
{
    Scale9Sprite* sprite = place({200, 100});
    sprite->setColor({255, 0, 0});
    // Over the black background, half opacity leaves 255 * 128 / 255 = 128 of the red.
    sprite->setOpacity(128);
    render();
    EXPECT_TRUE(near(at(200, 150), {128, 0, 0, 255})); // white middle, tinted red, half opaque
    EXPECT_TRUE(near(at(105, 105), BLACK));            // blue corner, tinted red: no red in it
}

// A third of the 30 x 30 picture is 10, so the zero insets should give the same slices as the
// explicit rectangle, and the probes need no special case.
INSTANTIATE_TEST_SUITE_P(Slices, Scale9SpriteTest,
                         ::testing::Values(SliceCase{"explicitInsets", Rect(10, 10, 10, 10), false},
                                           SliceCase{"zeroInsetsTakeTheMiddleThird", Rect(), false},
                                           SliceCase{"rotatedFrame", Rect(10, 10, 10, 10), true}),
                         [](const ::testing::TestParamInfo<SliceCase>& info) { return std::string(info.param.name); });

// A name or path that can't be found gives null, while create() without arguments gives a usable
// node that can be sized and added but has nothing to draw.
TEST_F(DrawingTest, NineSliceWithoutAFrameDrawsNothing)
{
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("no-such-frame.png"), nullptr);
    EXPECT_EQ(Scale9Sprite::create("no/such/picture.png"), nullptr);
    Scale9Sprite* empty = Scale9Sprite::create();
    ASSERT_NE(empty, nullptr);
    empty->setContentSize({100, 100});
    scene().addChild(empty);
    render();
    EXPECT_EQ(ink(8).count, 0);
}

TEST_F(DrawingTest, NineSliceOfAFileTakesThePictureSize)
{
    // The insets leave borders of 40 on every side: 40 + 280 + 40 = 360 and 40 + 180 + 40 = 260,
    // the size expected below.
    Scale9Sprite* panel = Scale9Sprite::create("Resources/gallery/panel_cream.png", Rect(40, 40, 280, 180));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getContentSize(), Size(360, 260));
    panel->setContentSize({600, 300});
    // No anchor is set, and the ink is expected to centre on x 320, so the position marks the
    // middle of the panel.
    panel->setPosition(320, 480);
    scene().addChild(panel);
    render();
    const Ink drawn = ink(32);
    // The + 1 turns the distance between the first and last column into a width; the slack of 20
    // allows for edges too dark to count as ink.
    EXPECT_NEAR(drawn.maxX - drawn.minX + 1, 600, 20);
    EXPECT_NEAR(drawn.centreX(), 320, 3);
}

} // namespace
} // namespace drawing_test
