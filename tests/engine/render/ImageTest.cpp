// Pictures in memory: decoding, premultiplying, saving.
#include "engine/render/Image.h"

#include "tests/engine/render/RenderTestSupport.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

using engine::Color4B;
using engine::render::Image;
using render_test::colorNear;

namespace {

// Turns the pixel's four bytes into the colour type that colorNear compares; row 0 is the top one.
Color4B at(const Image& image, int x, int y)
{
    const auto p = image.getPixel(x, y);
    return {p[0], p[1], p[2], p[3]};
}

std::vector<std::uint8_t> bytesOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ImageTest, LoadsPngPremultipliedAndTopRowFirst)
{
    render_test::TempDir dir;
    // Written with straight alpha: the half transparent red of the top row is 255 in the file and
    // must load as 255 x 128 / 255 = 128. The opaque blue row has to come through exactly, hence
    // its tolerance of 0.
    const Image straight = render_test::makeImage(2, 2, [](int x, int y) -> Color4B {
        return y == 0 ? Color4B{255, 0, 0, 128} : Color4B{0, 0, 255, 255};
    });
    const std::string path = render_test::writePng(dir, "p.png", straight);
    Image loaded;
    ASSERT_TRUE(loaded.initWithImageData(bytesOf(path)));
    EXPECT_TRUE(loaded.hasPremultipliedAlpha());
    EXPECT_TRUE(colorNear(at(loaded, 1, 0), {128, 0, 0, 128}, 1));
    EXPECT_TRUE(colorNear(at(loaded, 0, 1), {0, 0, 255, 255}, 0));

    loaded.flipVertically();
    // The blue of the bottom row is now on top.
    EXPECT_TRUE(colorNear(at(loaded, 0, 0), {0, 0, 255, 255}, 0));
}

// Lays the cases out as a 256 x 256 picture with the colour along x and the alpha along y, so the
// pixel for colour c and alpha a is found at (c, a).
TEST(ImageTest, PremultiplyingRoundsEveryColourAndAlphaTheSameWay)
{
    // Every channel value against every alpha, the opaque and empty texels included.
    std::vector<std::uint8_t> rgba;
    for (int a = 0; a < 256; ++a) {
        for (int c = 0; c < 256; ++c) {
            rgba.insert(rgba.end(), {std::uint8_t(c), std::uint8_t(255 - c), std::uint8_t(c / 2), std::uint8_t(a)});
        }
    }
    Image image;
    ASSERT_TRUE(image.initWithRawData(256, 256, rgba, false));
    image.premultiplyAlpha();
    // Adding 127 before dividing rounds to the nearest value: 3 x 128 = 384 is 1.5 times 255 and
    // gives 511 / 255 = 2. Alpha 255 leaves a colour as it is and alpha 0 gives 0.
    const auto scaled = [](int c, int a) { return std::uint8_t((c * a + 127) / 255); };
    for (int a = 0; a < 256; ++a) {
        for (int c = 0; c < 256; ++c) {
            const auto pixel = image.getPixel(c, a);
            const std::array<std::uint8_t, 4> expected = {scaled(c, a), scaled(255 - c, a), scaled(c / 2, a),
                                                          std::uint8_t(a)};
            ASSERT_EQ(pixel, expected) << "colour " << c << " alpha " << a;
        }
    }
}

TEST(ImageTest, JpegDropsAlphaAndShowsTheColourOverBlack)
{
    render_test::TempDir dir;
    Image image = render_test::solidImage(16, 16, {200, 100, 50, 255});
    image.premultiplyAlpha();
    const std::string path = dir.file("photo.jpg");
    ASSERT_TRUE(image.saveToFile(path, Image::Format::JPEG));
    Image loaded;
    ASSERT_TRUE(loaded.initWithImageFile(path));
    // JPEG is lossy, so each channel may be off by up to 6. Alpha is not stored and reads back as
    // 255.
    EXPECT_TRUE(colorNear(at(loaded, 8, 8), {200, 100, 50, 255}, 6));
}

// The same image goes through each refused call and must still be empty at the end, so a failure
// may not leave a size or pixels behind.
TEST(ImageTest, RefusesBadInput)
{
    Image image;
    EXPECT_FALSE(image.initWithImageData({}));
    // Begins like a PNG signature but goes wrong after four bytes.
    const std::uint8_t junk[] = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_FALSE(image.initWithImageData(junk));
    // 2 x 2 pixels of four bytes need 16, and only 3 are given.
    EXPECT_FALSE(image.initWithRawData(2, 2, std::vector<std::uint8_t>(3), false)) << "too few bytes";
    EXPECT_FALSE(image.initWithRawData(0, 2, {}, false));
    EXPECT_FALSE(image.initWithImageFile("no/such/picture.png"));
    EXPECT_TRUE(image.isEmpty());
    render_test::TempDir dir;
    EXPECT_FALSE(image.saveToFile(dir.file("empty.png"), Image::Format::PNG)) << "nothing to save";
}

// Upper and lower case count the same, a dot in a folder's name is no extension, and a path
// without one falls back to PNG.
TEST(ImageTest, FormatFollowsTheExtension)
{
    const std::pair<const char*, Image::Format> cases[] = {
        {"a.png", Image::Format::PNG},     {"a.jpg", Image::Format::JPEG},      {"a.JPEG", Image::Format::JPEG},
        {"dir.jpg/a", Image::Format::PNG}, {"noextension", Image::Format::PNG},
    };
    for (const auto& [path, format] : cases) {
        EXPECT_EQ(Image::formatForPath(path), format) << path;
    }
}

} // namespace
