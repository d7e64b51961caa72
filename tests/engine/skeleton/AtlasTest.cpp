/*
 * Parses atlas text, from a fixture file and from inline strings, and checks the pages, the
 * regions and their texture coordinates. Expected corners are written as pixel positions divided
 * by the page size, 64 by 32, so they can be compared with the fixture by eye. Text that does not
 * describe an atlas has to come back as an error with a reason, not as an empty atlas.
 */
#include "engine/skeleton/Atlas.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace engine::skeleton {
namespace {

std::string readFixture(const std::string& name)
{
    // Opened as binary so that line ends reach the parser unchanged. A file that cannot be opened
    // gives an empty string, which the parser refuses.
    std::ifstream file(std::string(CAKESHOP_TEST_DATA_DIR) + "/skeleton/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Compares the four corners in the order bottom-left, bottom-right, top-left, top-right; a mix-up
// of that order would flip or turn the picture.
void expectCorners(const AtlasRegion& region, std::array<Vec2, 4> expected)
{
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(region.texCoords[i].fuzzyEquals(expected[i], 1e-6f))
            << region.name << " corner " << i << ": " << region.texCoords[i].x << ", " << region.texCoords[i].y;
    }
}

TEST(Atlas, ReadsPagesAndRegions)
{
    const auto atlas = Atlas::parse(readFixture("parts.atlas"));
    ASSERT_TRUE(atlas) << atlas.error().describe();
    ASSERT_EQ(atlas->getPages().size(), 1u);
    const AtlasPage& page = atlas->getPages()[0];
    EXPECT_EQ(page.name, "parts.png");
    EXPECT_EQ(page.width, 64);
    EXPECT_EQ(page.height, 32);
    EXPECT_EQ(page.format, "RGBA8888");
    EXPECT_EQ(page.magFilter, "Linear");
    EXPECT_FALSE(page.repeatX || page.repeatY);

    const AtlasRegion* open = atlas->findRegion("open");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->width, 20);
    EXPECT_FALSE(open->rotated);
    // bottom-left, bottom-right, top-left, top-right; v = 0 is the page's top row
    expectCorners(*open,
                  {Vec2{2 / 64.f, 12 / 32.f}, {22 / 64.f, 12 / 32.f}, {2 / 64.f, 2 / 32.f}, {22 / 64.f, 2 / 32.f}});

    const AtlasRegion* closed = atlas->findRegion("closed");
    ASSERT_TRUE(closed);
    EXPECT_TRUE(closed->rotated);
    // The original size is that of the picture before trimming. 16 by 4 pixels of the 20 by 10 are
    // kept, and the offsets place them inside the original.
    EXPECT_EQ(closed->originalWidth, 20);
    EXPECT_EQ(closed->originalHeight, 10);
    EXPECT_FLOAT_EQ(closed->offsetX, 2.0f);
    EXPECT_FLOAT_EQ(closed->offsetY, 3.0f);
    // Stored turned: 4 x 16 pixels at (30, 2); the picture's bottom edge runs up the stored right edge.
    expectCorners(*closed,
                  {Vec2{34 / 64.f, 18 / 32.f}, {34 / 64.f, 2 / 32.f}, {30 / 64.f, 18 / 32.f}, {30 / 64.f, 2 / 32.f}});
    EXPECT_EQ(atlas->findRegion("nothing"), nullptr);
}

TEST(Atlas, ReadsTheBoundsLayoutAndSeveralPages)
{
    // "bounds" packs x, y, width and height into one line, and the last two numbers of "offsets"
    // are the original size. The blank line ends the first page, so "s" belongs to page index 1.
    // "filter" names the minifying filter first.
    const auto atlas = Atlas::parse("a.png\nsize: 8,8\nfilter: Nearest,Linear\nrepeat: xy\nr\n  bounds: 1,2,3,4\n"
                                    "  offsets: 1,1,5,6\n\nb.png\nsize: 16,16\ns\n  xy: 0,0\n  size: 16,16\n");
    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->getPages().size(), 2u);
    EXPECT_EQ(atlas->getPages()[0].minFilter, "Nearest");
    EXPECT_EQ(atlas->getPages()[0].magFilter, "Linear");
    EXPECT_TRUE(atlas->getPages()[0].repeatX && atlas->getPages()[0].repeatY);
    const AtlasRegion* r = atlas->findRegion("r");
    EXPECT_EQ(r->x, 1);
    EXPECT_EQ(r->height, 4);
    EXPECT_EQ(r->originalWidth, 5);
    EXPECT_EQ(r->originalHeight, 6);
    EXPECT_EQ(atlas->findRegion("s")->pageIndex, 1);
    EXPECT_EQ(atlas->findRegion("s")->originalWidth, 16) << "orig defaults to size";
}

TEST(Atlas, RejectsTextThatIsNotAnAtlas)
{
    // Each text breaks one rule, such as a page without a size or a pair with a single number, so
    // a failure points at the check that let it through.
    const char* cases[] = {
        "",
        "\n\n\n",
        "page.png\n",                              // no size
        "page.png\nsize: 0,10\n",                  // empty page
        "page.png\nsize: 8\n",                     // one number
        "page.png\nsize: 8,8\nr\n  xy: 1\n",       // one coordinate
        "page.png\nsize: 8,8\nr\n  size: -1, 2\n", // negative size
        "page.png\nsize: 8,8\nr\n  rotate: maybe\n",
        "page.png\nsize: 8,8\nr\n  index: one\n",
        "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", // a picture, not its atlas
    };
    for (const char* text : cases) {
        const ReadResult<Atlas> atlas = Atlas::parse(text);
        EXPECT_FALSE(atlas) << text;
        // A refusal without a reason would leave the caller nothing to log.
        EXPECT_FALSE(atlas.error().reason.empty()) << text;
    }
}

} // namespace
} // namespace engine::skeleton
