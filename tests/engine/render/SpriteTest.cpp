// Pixel tests of sprites: placement, rotation, flips, colour and opacity, sheet frames.
#include "engine/scene/Sprite.h"

#include "engine/core/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/HeadlessGL.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace engine;
using namespace render_test;

namespace {

// 16 x 16: red top left, green top right, blue bottom left, white bottom right (as the picture
// stands, y from its top).
render::Image quadrantImage()
{
    // Each texel takes its colour from the half it lies in on each axis, so (3, 12) is blue. Four
    // different colours make every quarter turn and flip give its own arrangement, which a
    // symmetrical picture could not.
    return render_test::makeImage(16, 16, [](int x, int y) {
        if (y < 8) {
            return x < 8 ? RED : GREEN;
        }
        return x < 8 ? BLUE : WHITE;
    });
}

// Base of the sprite tests, on a canvas of 64 x 64 design units. The tests read their design
// points straight back as pixels, so the points below rely on one pixel per unit.
class SpriteTest : public SceneTest {
protected:
    SpriteTest() : SceneTest({64, 64}) {}
    void SetUp() override
    {
        // The base set-up has to run first, since it decides whether the test is skipped. A
        // skipped test makes no texture.
        SceneTest::SetUp();
        if (!IsSkipped()) {
            quadrants = render::TextureCache::getInstance().addImage(quadrantImage(), "quadrants");
        }
    }

    // Stays null when the set-up was skipped. The fixture borrows this pointer from the texture
    // cache and never releases it.
    render::Texture2D* quadrants = nullptr;
};

// Where each quadrant of the picture should appear: design points (y up) inside the four
// quarters of the drawn square, plus a point that must stay background.
struct Placement {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    // Applied to a fresh sprite before it joins the scene; whatever it leaves alone keeps the
    // sprite's default, such as position (0, 0) in "scaledTwice".
    std::function<void(Sprite&)> setUp;
    Vec2 topLeft, topRight, bottomLeft, bottomRight, outside;
    // The colours seen at those points, in that order.
    Color4B atTopLeft, atTopRight, atBottomLeft, atBottomRight;
};

// Joins the fixture with a table row: every row gets its own fixture object, and with it a fresh
// set-up.
class SpritePlacementTest : public SpriteTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(SpritePlacementTest, QuadrantsLandOnTheExpectedPixels)
{
    const Placement& c = GetParam();
    Sprite* sprite = Sprite::createWithTexture(quadrants);
    ASSERT_NE(sprite, nullptr);
    c.setUp(*sprite);
    scene->addChild(sprite);
    gl.renderFrames(2);

    // The points are cut to whole pixels and y counts from the bottom, unlike the rows of the
    // source picture.
    const auto at = [&](Vec2 p) { return gl.pixelAt(int(p.x), int(p.y)); };
    EXPECT_TRUE(colorNear(at(c.topLeft), c.atTopLeft)) << "top left";
    EXPECT_TRUE(colorNear(at(c.topRight), c.atTopRight)) << "top right";
    EXPECT_TRUE(colorNear(at(c.bottomLeft), c.atBottomLeft)) << "bottom left";
    EXPECT_TRUE(colorNear(at(c.bottomRight), c.atBottomRight)) << "bottom right";
    // Catches a sprite that is too large or in the wrong place, which could still show the right
    // colours at the four inner points.
    EXPECT_TRUE(colorNear(at(c.outside), BLACK)) << "outside";
}

// Squares covering 12..28 (centre 20), 20..36, 24..40 and 0..32 design units.
const Placement PLACEMENTS[] = {
    {"anchorMiddle",
     [](Sprite& s) { s.setPosition(20, 20); },
     {14, 26},
     {26, 26},
     {14, 14},
     {26, 14},
     {30, 20},
     RED,
     GREEN,
     BLUE,
     WHITE},
    {"anchorBottomLeft",
     [](Sprite& s) {
         // With the anchor in its bottom-left corner the 16 unit square spans 20..36 on both axes,
         // so (18, 18) lies just outside.
         s.setAnchorPoint({0, 0});
         s.setPosition(20, 20);
     },
     {22, 34},
     {34, 34},
     {22, 22},
     {34, 22},
     {18, 18},
     RED,
     GREEN,
     BLUE,
     WHITE},
    {"anchorTopRight",
     [](Sprite& s) {
         // The top-right corner sits at (40, 40) and the square reaches back to 24, which leaves
         // (42, 42) as background.
         s.setAnchorPoint({1, 1});
         s.setPosition(40, 40);
     },
     {26, 38},
     {38, 38},
     {26, 26},
     {38, 26},
     {42, 42},
     RED,
     GREEN,
     BLUE,
     WHITE},
    {"scaledTwice",
     [](Sprite& s) {
         // No position is set, so the corner stays at the origin and 16 units times 2 cover 0..32.
         // The probe at x = 34 is just past the edge.
         s.setAnchorPoint({0, 0});
         s.setScale(2);
     },
     {4, 28},
     {28, 28},
     {4, 4},
     {28, 4},
     {34, 10},
     RED,
     GREEN,
     BLUE,
     WHITE},
    // Clockwise: the top-left quarter turns to the top right.
    {"rotated90",
     [](Sprite& s) {
         // The square covers 24..40 around (32, 32). Turning clockwise brings the old bottom-left
         // quarter to the top left, hence blue is the first colour expected; a turn the other way
         // would put green there.
         s.setPosition(32, 32);
         s.setRotation(90);
     },
     {26, 38},
     {38, 38},
     {26, 26},
     {38, 26},
     {20, 32},
     BLUE,
     RED,
     WHITE,
     GREEN},
    {"rotated180",
     [](Sprite& s) {
         // A half turn swaps the quarters diagonally: white from the bottom right appears at the
         // top left, and red at the bottom right.
         s.setPosition(32, 32);
         s.setRotation(180);
     },
     {26, 38},
     {38, 38},
     {26, 26},
     {38, 26},
     {44, 32},
     WHITE,
     BLUE,
     GREEN,
     RED},
    {"flippedX",
     [](Sprite& s) {
         // The flip mirrors the picture inside its square and must not move the square, so the
         // probes are those of "anchorMiddle" with left and right colours exchanged.
         s.setPosition(20, 20);
         s.setFlippedX(true);
     },
     {14, 26},
     {26, 26},
     {14, 14},
     {26, 14},
     {30, 20},
     GREEN,
     RED,
     WHITE,
     BLUE},
    {"flippedY",
     [](Sprite& s) {
         // Top and bottom colours change places while the square still covers 12..28.
         s.setPosition(20, 20);
         s.setFlippedY(true);
     },
     {14, 26},
     {26, 26},
     {14, 14},
     {26, 14},
     {30, 20},
     BLUE,
     WHITE,
     RED,
     GREEN},
    {"flippedBoth",
     [](Sprite& s) {
         // Mirroring on both axes equals a half turn, so the expected colours match those of
         // "rotated180".
         s.setPosition(20, 20);
         s.setFlippedX(true);
         s.setFlippedY(true);
     },
     {14, 26},
     {26, 26},
     {14, 14},
     {26, 14},
     {30, 20},
     WHITE,
     BLUE,
     GREEN,
     RED},
    // The bottom-right quarter only: texels 8..16 of the picture.
    {"textureRect",
     [](Sprite& s) {
         // The rectangle counts y from the top of the picture; counted from the bottom it would
         // pick the green quarter. Its 8 texels, doubled, cover 10..26, and all four inner probes
         // see white.
         s.setTextureRect(Rect{8, 8, 8, 8});
         s.setAnchorPoint({0, 0});
         s.setPosition(10, 10);
         s.setScale(2);
     },
     {12, 24},
     {24, 24},
     {12, 12},
     {24, 12},
     {30, 10},
     WHITE,
     WHITE,
     WHITE,
     WHITE},
};

INSTANTIATE_TEST_SUITE_P(Placements, SpritePlacementTest, ::testing::ValuesIn(PLACEMENTS),
                         [](const auto& info) { return std::string(info.param.name); });

// One row of the tint table: a white sprite's opacity, colour and blend function, the opacity of
// its parent, what lies behind it, and the pixel that should result at the sprite's centre.
struct Tint {
    const char* name;
    std::uint8_t opacity;
    Color3B color;
    // Set on the parent node alone, to show that it reaches the sprite: 128 here with a sprite
    // opacity of 255 gives the same grey as the reverse.
    std::uint8_t parentOpacity;
    BlendFunc blend;
    Color4B background;
    Color4B expected;
};

class SpriteTintTest : public SpriteTest, public ::testing::WithParamInterface<Tint> {};

TEST_P(SpriteTintTest, ColourOpacityAndBlendMixWithTheBackground)
{
    const Tint& c = GetParam();
    // Added before the sprite's parent so that it is drawn first and the sprite has something to
    // blend with.
    scene->addChild(LayerColor::create(c.background, 64, 64));
    // A plain node draws nothing itself, so it can affect the pixels only through the opacity it
    // hands down.
    Node* parent = Node::create();
    parent->setOpacity(c.parentOpacity);
    scene->addChild(parent);
    // White texels leave the tint unchanged when multiplied by it, so the expected values follow
    // from colour, opacity and blend alone.
    Sprite* sprite = Sprite::createWithTexture(
        render::TextureCache::getInstance().addImage(render_test::solidImage(8, 8, WHITE), "white8"));
    // The 8 unit sprite covers 28..36, which puts (32, 32) inside it and (10, 10) well outside.
    sprite->setPosition(32, 32);
    sprite->setOpacity(c.opacity);
    sprite->setColor(c.color);
    sprite->setBlendFunc(c.blend);
    parent->addChild(sprite);
    gl.renderFrames(1);
    EXPECT_TRUE(colorNear(gl.pixelAt(32, 32), c.expected));
    // The blend function must not touch pixels that the sprite does not cover, which matters most
    // for the erasing rows.
    EXPECT_TRUE(colorNear(gl.pixelAt(10, 10), c.background));
}

// The source is premultiplied before it is blended. In "halfOverBlue" white at opacity 128 becomes
// (128, 128, 128, 128), blue keeps 255 * 127 / 255 = 127, and the sum is (128, 128, 255). In
// "eraseHalf" the source adds nothing, so only that 127 of blue and of alpha remains.
const Tint TINTS[] = {
    {"opaque", 255, Color3B::white(), 255, BlendFunc::alphaPremultiplied(), BLACK, WHITE},
    {"halfOpacity", 128, Color3B::white(), 255, BlendFunc::alphaPremultiplied(), BLACK, {128, 128, 128, 255}},
    {"halfOverBlue", 128, Color3B::white(), 255, BlendFunc::alphaPremultiplied(), BLUE, {128, 128, 255, 255}},
    {"parentOpacityCascades", 255, Color3B::white(), 128, BlendFunc::alphaPremultiplied(), BLACK, {128, 128, 128, 255}},
    {"tintedRed", 255, Color3B{255, 0, 0}, 255, BlendFunc::alphaPremultiplied(), BLACK, RED},
    {"additive", 255, Color3B{100, 0, 0}, 255, BlendFunc::additive(), Color4B{0, 0, 100, 255}, {100, 0, 100, 255}},
    // Blending off writes the premultiplied colour and its alpha as they are.
    {"blendingOff", 128, Color3B::white(), 255, BlendFunc::disable(), BLUE, {128, 128, 128, 128}},
    // The eraser: removes coverage in proportion to its alpha, leaves no colour of its own.
    {"eraseFull",
     255,
     Color3B::white(),
     255,
     BlendFunc{BlendFunc::ZERO, BlendFunc::ONE_MINUS_SRC_ALPHA},
     BLUE,
     {0, 0, 0, 0}},
    {"eraseHalf",
     128,
     Color3B::white(),
     255,
     BlendFunc{BlendFunc::ZERO, BlendFunc::ONE_MINUS_SRC_ALPHA},
     BLUE,
     {0, 0, 127, 127}},
};

INSTANTIATE_TEST_SUITE_P(Tints, SpriteTintTest, ::testing::ValuesIn(TINTS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpriteTest, SpriteWithoutTextureDrawsItsRectInItsColour)
{
    // With no texture there is no picture to take a size from; the rectangle set next supplies it,
    // and the sprite's colour fills it.
    Sprite* sprite = Sprite::create();
    sprite->setTextureRect(Rect{0, 0, 10, 10});
    sprite->setColor(Color3B{0, 255, 0});
    // The 10 x 10 square spans 27..37, so x = 40 is background.
    sprite->setPosition(32, 32);
    scene->addChild(sprite);
    gl.renderFrames(1);
    EXPECT_TRUE(colorNear(gl.pixelAt(32, 32), GREEN));
    EXPECT_TRUE(colorNear(gl.pixelAt(40, 32), BLACK));
    EXPECT_EQ(sprite->getContentSize(), (Size{10, 10}));
}

TEST_F(SpriteTest, SetTextureShowsTheWholeNewTexture)
{
    // Starts from a 4 x 4 part of another texture, so a rectangle left over from before the switch
    // would show in both checks. The new picture is not square, which also reveals swapped sides.
    Sprite* sprite = Sprite::createWithTexture(quadrants, Rect{0, 0, 4, 4});
    sprite->setTexture(render::TextureCache::getInstance().addImage(render_test::solidImage(20, 10, BLUE), "b"));
    EXPECT_EQ(sprite->getContentSize(), (Size{20, 10}));
    EXPECT_EQ(sprite->getTextureRect(), (Rect{0, 0, 20, 10}));
}

// The design canvas is letterboxed into a frame of another aspect; drawing follows the viewport.
TEST(SpriteViewportTest, DesignUnitsMapThroughTheLetterboxedViewport)
{
    // The canvas is scaled by the smaller of 100 / 50 and 200 / 50, which is 2. Of the frame's 200
    // rows the canvas takes 100, and the other 100 are split into borders of 50 below and above.
    test_support::HeadlessGL gl({100, 200}, {50, 50});
    if (!gl.isReady()) {
        CAKESHOP_WITHOUT_GL("no headless GL");
    }
    Scene* scene = Scene::create();
    Director::getInstance().runWithScene(scene);
    auto* layer = LayerColor::create(RED, 25, 25); // the bottom-left quarter of the canvas
    scene->addChild(layer);
    gl.renderFrames(1);
    // 2 pixels per design unit; the 100 x 100 canvas sits 50 pixels up the frame.
    EXPECT_TRUE(colorNear(gl.pixelAt(10, 60), RED));
    EXPECT_TRUE(colorNear(gl.pixelAt(10, 40), BLACK)) << "border below the canvas";
    // The layer's 25 units are 50 pixels, so it covers x 0..50 and y 50..100 of the frame. This
    // probe is to its right and the next one above it.
    EXPECT_TRUE(colorNear(gl.pixelAt(60, 60), BLACK));
    EXPECT_TRUE(colorNear(gl.pixelAt(10, 110), BLACK));
}

// ----- sheet frames -----

// A 32 x 32 sheet with:
//  "plain.png"   8 x 8 red at (0, 0);
//  "turned.png"  an 8 x 4 picture, left half red, right half green, stored turned clockwise as a
//                4 x 8 cell at (16, 0): its top half red, bottom half green;
//  "trimmed.png" a 16 x 16 picture whose only content is an 8 x 8 blue square in its top-right
//                quarter, stored trimmed at (0, 16).
render::Image sheetImage()
{
    // The return type is spelled out because the braced transparent colour at the end gives the
    // compiler nothing to deduce from. Texels outside the three cells stay transparent.
    return render_test::makeImage(32, 32, [](int x, int y) -> Color4B {
        if (x < 8 && y < 8) {
            return RED;
        }
        if (x >= 16 && x < 20 && y < 8) {
            return y < 4 ? RED : GREEN;
        }
        if (x < 8 && y >= 16 && y < 24) {
            return BLUE;
        }
        return {0, 0, 0, 0};
    });
}

// Writes the sheet's description with the key names of format 3, or those of format 2 for any
// other number. Names go into the XML unescaped, so they must not contain characters such as & or
// <.
std::string sheetPlist(int format, const std::string& textureName)
{
    const bool v3 = format == 3;
    const std::string frameKey = v3 ? "textureRect" : "frame";
    const std::string offsetKey = v3 ? "spriteOffset" : "offset";
    const std::string rotatedKey = v3 ? "textureRotated" : "rotated";
    const std::string sourceKey = v3 ? "spriteSourceSize" : "sourceSize";
    const auto frame = [&](const std::string& name, const std::string& rect, const std::string& offset, bool rotated,
                           const std::string& source) {
        return "<key>" + name + "</key><dict><key>" + frameKey + "</key><string>" + rect + "</string><key>" +
               offsetKey + "</key><string>" + offset + "</string><key>" + rotatedKey + "</key>" +
               (rotated ? "<true/>" : "<false/>") + "<key>" + sourceKey + "</key><string>" + source +
               "</string></dict>";
    };
    // The rectangle of "turned.png" gives its upright size, 8 x 4, although its cell is 4 x 8. The
    // offset of "trimmed.png" runs from the centre of the original to the centre of the content
    // with y up: the blue square is centred at (12, 12) of 16 x 16, and (12, 12) less (8, 8) is
    // (4, 4).
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict><key>frames</key><dict>)" +
           frame("plain.png", "{{0,0},{8,8}}", "{0,0}", false, "{8,8}") +
           frame("turned.png", "{{16,0},{8,4}}", "{0,0}", true, "{8,4}") +
           frame("trimmed.png", "{{0,16},{8,8}}", "{4,4}", false, "{16,16}") +
           "</dict><key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
           "</integer><key>textureFileName</key><string>" + textureName +
           "</string><key>size</key><string>{32,32}</string></dict></dict></plist>";
}

// The parameter is the plist format, so each test runs against both sets of key names and must see
// the same frames.
class SheetFrameTest : public SpriteTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        SpriteTest::SetUp();
        // A return in the base set-up does not end this one, so the skip has to be tested again
        // before files are written and loaded.
        if (IsSkipped()) {
            return;
        }
        // The picture is written before the plist is loaded. The plist names it as plain
        // "sheet.png", so both files go into the same folder.
        render_test::writePng(dir, "art/sheet.png", sheetImage());
        plist = dir.write("art/sheet.plist", sheetPlist(GetParam(), "sheet.png"));
        // A fatal failure during set-up keeps GoogleTest from running the test body, so the tests
        // can count on the frames being loaded.
        ASSERT_TRUE(render::SpriteFrameCache::getInstance().addSpriteFramesWithFile(plist));
    }
    render_test::TempDir dir;
    std::string plist;
};

TEST_P(SheetFrameTest, RotatedFrameShowsUpright)
{
    Sprite* sprite = Sprite::createWithSpriteFrameName("turned.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), (Size{8, 4}));
    sprite->setScale(4);
    sprite->setPosition(32, 32); // covers x 16..48, y 24..40
    scene->addChild(sprite);
    gl.renderFrames(1);
    // Drawn as stored, the cell would cover only x 24..40 and y 16..48: this probe would miss it
    // and (32, 44) would hit it.
    EXPECT_TRUE(colorNear(gl.pixelAt(20, 32), RED));
    EXPECT_TRUE(colorNear(gl.pixelAt(44, 32), GREEN));
    EXPECT_TRUE(colorNear(gl.pixelAt(32, 44), BLACK));
}

TEST_P(SheetFrameTest, TrimmedFrameKeepsItsOriginalSizeAndOffset)
{
    Sprite* sprite = Sprite::createWithSpriteFrameName("trimmed.png");
    ASSERT_NE(sprite, nullptr);
    // The size is that of the untrimmed picture, not of the 8 x 8 cell, so anchor and layout work
    // as if nothing had been cut away.
    EXPECT_EQ(sprite->getContentSize(), (Size{16, 16}));
    sprite->setPosition(32, 32); // the original covers 24..40; the blue quarter 32..40 x 32..40
    scene->addChild(sprite);
    gl.renderFrames(1);
    EXPECT_TRUE(colorNear(gl.pixelAt(36, 36), BLUE));
    EXPECT_TRUE(colorNear(gl.pixelAt(28, 36), BLACK));
    EXPECT_TRUE(colorNear(gl.pixelAt(36, 28), BLACK));

    // Flipped, the content moves to the mirrored quarter.
    sprite->setFlippedX(true);
    gl.renderFrames(1);
    // The offset is mirrored along with the texels: 4 to the right becomes 4 to the left, and the
    // blue square now covers x 24..32 with y unchanged.
    EXPECT_TRUE(colorNear(gl.pixelAt(28, 36), BLUE));
    EXPECT_TRUE(colorNear(gl.pixelAt(36, 36), BLACK));
}

TEST_P(SheetFrameTest, SwitchingFramesChangesPictureAndSize)
{
    // Beginning with the trimmed frame means the switch has to replace the original size of 16 x
    // 16 as well as the picture.
    Sprite* sprite = Sprite::createWithSpriteFrameName("trimmed.png");
    sprite->setSpriteFrame("plain.png");
    EXPECT_EQ(sprite->getContentSize(), (Size{8, 8}));
    sprite->setPosition(32, 32);
    scene->addChild(sprite);
    gl.renderFrames(1);
    EXPECT_TRUE(colorNear(gl.pixelAt(32, 32), RED));
    EXPECT_TRUE(sprite->isFrameDisplayed(render::SpriteFrameCache::getInstance().getSpriteFrameByName("plain.png")));

    sprite->setSpriteFrame("no-such-frame.png"); // ignored
    EXPECT_EQ(sprite->getContentSize(), (Size{8, 8}));
}

INSTANTIATE_TEST_SUITE_P(Formats, SheetFrameTest, ::testing::Values(2, 3),
                         [](const auto& info) { return "format" + std::to_string(info.param); });

} // namespace
