#include "game/data/CakeAlbum.h"

#include "engine/platform/platform.h"
#include "tests/support/GameTestEnvironment.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A photo of one colour, `width` pixels across and half as tall.
engine::render::Image photo(int width, std::uint8_t red)
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * (width / 2) * 4, 255);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = red;
    }
    engine::render::Image image;
    image.initWithRawData(width, width / 2, std::move(pixels), true);
    return image;
}

int countLines(const test_support::GameTestEnvironment& env, const std::string& part)
{
    return static_cast<int>(std::count_if(env.logLines.begin(), env.logLines.end(), [&](const std::string& line) {
        return line.find(part) != std::string::npos;
    }));
}

TEST(CakeAlbumTest, KeepsASmallCopyOfEachPhotoNewestFirst)
{
    test_support::GameTestEnvironment env;
    EXPECT_TRUE(CakeAlbum::getCakes().empty());
    ASSERT_TRUE(CakeAlbum::addPhoto(photo(640, 200), "/pictures/Cake Shop/cake-0001.jpg"));
    ASSERT_TRUE(CakeAlbum::addPhoto(photo(640, 20), "/pictures/Cake Shop/cake-0002.jpg"));

    const std::vector<AlbumEntry> cakes = CakeAlbum::getCakes();
    ASSERT_EQ(cakes.size(), 2u);
    EXPECT_EQ(cakes[0].original, "/pictures/Cake Shop/cake-0002.jpg");
    EXPECT_EQ(cakes[1].original, "/pictures/Cake Shop/cake-0001.jpg");
    engine::render::Image copy;
    ASSERT_TRUE(copy.initWithImageFile(CakeAlbum::copyPath(cakes[0])));
    EXPECT_EQ(copy.getWidth(), 320) << "640 pixels halved: the largest whole step down to 240 or more";
    EXPECT_NEAR(copy.getPixel(10, 10)[0], 20, 6);
    EXPECT_EQ(CakeAlbum::copyPath(cakes[0]), env.folder / "Album/cake-2.jpg");
}

TEST(CakeAlbumTest, HoldsTwoHundredCakesDroppingTheOldestCopyButNeverThePhoto)
{
    test_support::GameTestEnvironment env;
    env.folder.write("Pictures/first.jpg", "the child's photo");
    const std::string first = env.folder / "Pictures/first.jpg";
    ASSERT_TRUE(CakeAlbum::addPhoto(photo(480, 1), first));
    const std::string firstCopy = CakeAlbum::copyPath(CakeAlbum::getCakes().front());
    for (std::size_t i = 1; i <= CakeAlbum::MAX_CAKES; ++i) {
        ASSERT_TRUE(CakeAlbum::addPhoto(photo(480, 2), "later.jpg"));
    }
    const std::vector<AlbumEntry> cakes = CakeAlbum::getCakes();
    ASSERT_EQ(cakes.size(), CakeAlbum::MAX_CAKES);
    EXPECT_EQ(cakes.back().id, 2);
    EXPECT_FALSE(env.folder.exists("Album/cake-1.jpg")) << firstCopy;
    EXPECT_EQ(env.folder.read("Pictures/first.jpg"), "the child's photo");
}

TEST(CakeAlbumTest, RemovesOneCakeOrAllOfThem)
{
    test_support::GameTestEnvironment env;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(CakeAlbum::addPhoto(photo(480, 9), "p.jpg"));
    }
    EXPECT_TRUE(CakeAlbum::removeCake(2));
    EXPECT_FALSE(CakeAlbum::removeCake(2));
    std::vector<int> ids;
    for (const AlbumEntry& cake : CakeAlbum::getCakes()) {
        ids.push_back(cake.id);
    }
    EXPECT_EQ(ids, (std::vector<int>{3, 1}));
    EXPECT_FALSE(env.folder.exists("Album/cake-2.jpg"));
    CakeAlbum::removeAll();
    EXPECT_TRUE(CakeAlbum::getCakes().empty());
    EXPECT_FALSE(env.folder.exists("Album/cake-1.jpg"));
    EXPECT_FALSE(env.folder.exists("Album/cake-3.jpg"));
}

// Damaged entries and missing copies are skipped, each logged once however often the album is
// read; no entry can name a file outside the album folder.
TEST(CakeAlbumTest, SkipsDamagedEntriesAndMissingCopiesLoggingEachOnce)
{
    test_support::GameTestEnvironment env;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(CakeAlbum::addPhoto(photo(480, 9), "p.jpg"));
    }
    env.folder.write("Album/album.json", R"({"version":1,"cakes":[
        {"id":1,"savedAt":1767603600,"original":"p.jpg"},
        {"id":"../UserDefault.json","savedAt":1},
        {"id":7,"savedAt":1767603700},
        {"id":2,"savedAt":-4},
        {"id":2,"savedAt":1767603800,"original":"p.jpg"},
        17]})");
    for (int read = 0; read < 2; ++read) {
        const std::vector<AlbumEntry> cakes = CakeAlbum::getCakes();
        ASSERT_EQ(cakes.size(), 2u);
        EXPECT_EQ(cakes[0].id, 2);
        EXPECT_EQ(cakes[1].id, 1);
    }
    EXPECT_EQ(countLines(env, "entry 1 of the album's list is damaged"), 1);
    EXPECT_EQ(countLines(env, "entry 3 of the album's list is damaged"), 1);
    EXPECT_EQ(countLines(env, "entry 5 of the album's list is damaged"), 1);
    EXPECT_EQ(countLines(env, "cake-7.jpg is missing"), 1);

    env.folder.write("Album/album.json", "{\"cakes\": [");
    EXPECT_TRUE(CakeAlbum::getCakes().empty());
    EXPECT_TRUE(CakeAlbum::addPhoto(photo(480, 9), "p.jpg")) << "a damaged list starts again";
    EXPECT_EQ(CakeAlbum::getCakes().size(), 1u);
}

} // namespace
