// Texture and sprite-frame caches, and what broken or missing files do.
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/HeadlessGL.h"
#include "tests/support/UnreadableFile.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>

using namespace engine;
using namespace render_test;

namespace {

// Builds a format 2 sheet from pairs of frame name and rectangle text such as "{{0,0},{8,8}}". The
// text goes in as it stands, so a test can pass a malformed rectangle, but a name holding XML
// markup would break the document itself.
std::string framesPlist(const std::string& texture, const std::vector<std::pair<std::string, std::string>>& frames)
{
    std::string entries;
    for (const auto& [name, rect] : frames) {
        entries += "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
                   "</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/></dict>";
    }
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + entries +
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key>"
           "<string>" +
           texture + "</string></dict></dict></plist>";
}

// Gives each test its own folder as the resource root, holding a 16 x 8 red and an 8 x 8 green
// picture. Tests name a file either relative to that root or by its full path from dir.file.
class CacheTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        // The pictures are of no use to a skipped test, and the skip does not leave this function
        // by itself.
        if (IsSkipped()) {
            return;
        }
        render_test::writePng(dir, "UI/red.png", render_test::solidImage(16, 8, RED));
        render_test::writePng(dir, "UI/green.png", render_test::solidImage(8, 8, GREEN));
    }
    render::TextureCache& textures() { return render::TextureCache::getInstance(); }
    render::SpriteFrameCache& frames() { return render::SpriteFrameCache::getInstance(); }

    render_test::TempDir dir;
    // Must stay declared after dir: its initialiser reads dir's path, and being destroyed first it
    // stops using the folder before dir goes away.
    render_test::ResourceRootScope root{dir.path().string()};
};

TEST_F(CacheTest, RelativeAndFullNamesShareOneTexture)
{
    render::Texture2D* relative = textures().addImage("UI/red.png");
    ASSERT_NE(relative, nullptr);
    EXPECT_EQ(textures().addImage(dir.file("UI/red.png")), relative);
    EXPECT_EQ(textures().getTextureForKey("UI/red.png"), relative);
    EXPECT_EQ(textures().getTextureCount(), 1u);
    EXPECT_EQ(relative->getContentSize(), (Size{16, 8}));

    textures().removeTextureForKey("UI/red.png");
    // Removed by the relative name and looked up by the full one, so both calls have to resolve to
    // the same key.
    EXPECT_EQ(textures().getTextureForKey(dir.file("UI/red.png")), nullptr);
}

TEST_F(CacheTest, RemovingUnusedTexturesKeepsTheRetainedOnes)
{
    Sprite* holder = Sprite::create("UI/red.png");
    scene->addChild(holder);
    // Nothing here retains the green texture, so the cache is its only lasting holder, while the
    // sprite in the scene keeps the red one in use.
    textures().addImage("UI/green.png");
    textures().removeUnusedTextures();
    EXPECT_NE(textures().getTextureForKey("UI/red.png"), nullptr);
    EXPECT_EQ(textures().getTextureForKey("UI/green.png"), nullptr);

    // A sprite keeps drawing a texture the cache has dropped.
    textures().removeAllTextures();
    holder->setPosition(50, 50);
    gl.renderFrames(1);
    EXPECT_TRUE(colorNear(gl.pixelAt(50, 50), RED));
}

TEST_F(CacheTest, CachedTextureInfoListsEveryTextureAndATotal)
{
    textures().addImage("UI/red.png");
    textures().addImage("UI/green.png");
    const std::string info = textures().getCachedTextureInfo();
    // Textures are listed by their full path in quotes, even when they were asked for by a
    // relative name.
    EXPECT_NE(info.find("\"" + dir.file("UI/red.png") + "\""), std::string::npos) << info;
    EXPECT_NE(info.find("16 x 8"), std::string::npos) << info;
    // "16 x 8" does not contain "8 x 8", so this can only be found in the green texture's own
    // entry.
    EXPECT_NE(info.find("8 x 8"), std::string::npos) << info;
    EXPECT_NE(info.find("2 textures"), std::string::npos) << info;
}

TEST_F(CacheTest, SheetFramesComeAndGoWithTheirFile)
{
    // Both sheets name "shared.png" but with different textures, so the texture of the frame found
    // later tells which sheet it came from.
    dir.write("UI/a.plist", framesPlist("red.png", {{"a1.png", "{{0,0},{8,8}}"}, {"shared.png", "{{8,0},{8,8}}"}}));
    dir.write("UI/b.plist", framesPlist("green.png", {{"b1.png", "{{0,0},{4,4}}"}, {"shared.png", "{{0,0},{8,8}}"}}));
    ASSERT_TRUE(frames().addSpriteFramesWithFile("UI/a.plist"));
    ASSERT_TRUE(frames().addSpriteFramesWithFile("UI/b.plist"));
    EXPECT_TRUE(frames().isSpriteFramesWithFileLoaded("UI/a.plist"));
    // Four entries in two files, with "shared.png" counted once, make 3.
    EXPECT_EQ(frames().getSpriteFrameCount(), 3u);
    // The first sheet that names a frame keeps it.
    EXPECT_EQ(frames().getSpriteFrameByName("shared.png")->getTexture(), textures().getTextureForKey("UI/red.png"));
    // Loading again adds nothing.
    ASSERT_TRUE(frames().addSpriteFramesWithFile(dir.file("UI/a.plist")));
    // The second load used the full path, so the count also shows that a sheet is recognised under
    // either form of its name.
    EXPECT_EQ(frames().getSpriteFrameCount(), 3u);

    // b did not add "shared.png", so removing b leaves a's.
    frames().removeSpriteFramesFromFile("UI/b.plist");
    EXPECT_FALSE(frames().isSpriteFramesWithFileLoaded("UI/b.plist"));
    EXPECT_EQ(frames().getSpriteFrameByName("b1.png"), nullptr);
    EXPECT_NE(frames().getSpriteFrameByName("shared.png"), nullptr);
    frames().removeSpriteFramesFromFile("UI/a.plist");
    // The two frames left, "a1.png" and "shared.png", both belong to a, so removing it empties the
    // cache.
    EXPECT_EQ(frames().getSpriteFrameCount(), 0u);
}

TEST_F(CacheTest, FramesOutsideTheirTextureAreSkippedAndTheRestLoad)
{
    // The green texture is 8 x 8. The outside frame starts at 4 and is 8 wide, so it would reach
    // 12; the garbled rectangle breaks off before its size. Neither makes the sheet as a whole
    // fail.
    dir.write("UI/c.plist", framesPlist("green.png", {{"inside.png", "{{0,0},{8,8}}"},
                                                      {"outside.png", "{{4,4},{8,8}}"},
                                                      {"garbled.png", "{{0,0},{8"}}));
    ASSERT_TRUE(frames().addSpriteFramesWithFile("UI/c.plist"));
    EXPECT_NE(frames().getSpriteFrameByName("inside.png"), nullptr);
    EXPECT_EQ(frames().getSpriteFrameByName("outside.png"), nullptr);
    EXPECT_EQ(frames().getSpriteFrameByName("garbled.png"), nullptr);
}

// ----- broken and missing files -----

std::string truncatedPng(const render_test::TempDir& dir)
{
    // Reads the red picture that the fixture's SetUp wrote, so this works only once SetUp has run.
    std::ifstream in(dir.file("UI/red.png"), std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The first half still begins with the PNG signature, so the file looks like a picture and
    // fails only when its data runs out.
    return bytes.substr(0, bytes.size() / 2);
}

struct BrokenPicture {
    const char* name;
    const char* file;
    std::function<std::string(const render_test::TempDir&)> content;   // null: no file at all
    std::optional<engine::testing::Unreadable> instead = std::nullopt; // what stands there instead
};

class BrokenPictureTest : public CacheTest, public ::testing::WithParamInterface<BrokenPicture> {
protected:
    void place(const BrokenPicture& c) const
    {
        if (c.content) {
            dir.write(c.file, c.content(dir));
        }
        if (c.instead) {
            engine::testing::placeUnreadable(*c.instead, dir.file(c.file));
        }
    }
};

TEST_P(BrokenPictureTest, GivesAnEmptySpriteLoggedOnceAndDrawsNothing)
{
    const BrokenPicture& c = GetParam();
    place(c);
    render_test::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        Sprite* sprite = Sprite::create(c.file);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getTexture(), nullptr);
        EXPECT_EQ(sprite->getContentSize(), (Size{}));
        scene->addChild(sprite);
    }
    EXPECT_EQ(textures().addImage(c.file), nullptr);
    EXPECT_EQ(log.count(c.file), 1u) << "logged once, not per use";
    gl.renderFrames(1);
    EXPECT_EQ(gl.renderer().getFrameStats().drawCalls, 0u);
}

TEST_P(BrokenPictureTest, PrefetchedIsRefusedAndLoggedOnceAsWithout)
{
    const BrokenPicture& c = GetParam();
    place(c);
    render_test::LogCapture log;
    textures().prefetchImage(c.file);
    EXPECT_EQ(textures().addImage(c.file), nullptr);
    EXPECT_EQ(textures().addImage(c.file), nullptr);
    EXPECT_EQ(log.count(c.file), 1u);
    EXPECT_FALSE(textures().isPrefetched(c.file));
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenPictureTest,
    ::testing::Values(BrokenPicture{"missing", "UI/none.png", nullptr},
                      BrokenPicture{"truncated", "UI/half.png", truncatedPng},
                      BrokenPicture{"notAPicture", "UI/text.png",
                                    [](const render_test::TempDir&) { return std::string("just some words"); }},
                      BrokenPicture{"empty", "UI/empty.png", [](const render_test::TempDir&) { return std::string(); }},
                      BrokenPicture{"folder", "UI/folder.png", nullptr, engine::testing::Unreadable::FOLDER},
                      BrokenPicture{"device", "UI/device.png", nullptr, engine::testing::Unreadable::DEVICE},
                      BrokenPicture{"huge", "UI/huge.png", nullptr, engine::testing::Unreadable::HUGE}),
    [](const auto& info) { return std::string(info.param.name); });

struct BrokenSheet {
    const char* name;
    std::string content;
};

class BrokenSheetTest : public CacheTest, public ::testing::WithParamInterface<BrokenSheet> {};

// A refused sheet must leave no trace: it neither counts as loaded, which would block a later
// attempt, nor leaves some of its frames behind.
TEST_P(BrokenSheetTest, IsRefusedAndNothingIsLoaded)
{
    dir.write("UI/broken.plist", GetParam().content);
    EXPECT_FALSE(frames().addSpriteFramesWithFile("UI/broken.plist"));
    EXPECT_FALSE(frames().isSpriteFramesWithFileLoaded("UI/broken.plist"));
    EXPECT_EQ(frames().getSpriteFrameCount(), 0u);
}

// The first 120 characters of the cutShort sheet end right after "{{0", inside the first frame's
// rectangle, so its tags are never closed. Its texture red.png does exist, so only the cut can be
// the cause. The missingTexture sheet is the reverse: well formed, but naming a picture that is
// not there.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenSheetTest,
    ::testing::Values(BrokenSheet{"notXml", "this is not a plist"}, BrokenSheet{"otherXml", "<html><body/></html>"},
                      BrokenSheet{"cutShort", framesPlist("red.png", {{"a.png", "{{0,0},{8,8}}"}}).substr(0, 120)},
                      BrokenSheet{"noFrames", "<plist><dict><key>metadata</key><dict/></dict></plist>"},
                      BrokenSheet{"missingTexture", framesPlist("nowhere.png", {{"a.png", "{{0,0},{8,8}}"}})}),
    [](const auto& info) { return std::string(info.param.name); });

// ----- pictures decoded ahead on a worker thread -----

TEST_F(CacheTest, APrefetchedPictureLoadsAsOneDecodedAtOnce)
{
    textures().prefetchImage("UI/red.png");
    // This holds as soon as the prefetch is asked for, whether or not the worker has finished; the
    // test does not wait for it.
    EXPECT_TRUE(textures().isPrefetched(dir.file("UI/red.png")));
    EXPECT_EQ(textures().getTextureCount(), 0u) << "not a texture before it is asked for";

    render::Texture2D* red = textures().addImage("UI/red.png");
    ASSERT_NE(red, nullptr);
    // addImage takes the decoded picture over, so it stops being prefetched and becomes a normal
    // cached texture. Asking by the full path afterwards returns the same one.
    EXPECT_FALSE(textures().isPrefetched("UI/red.png"));
    EXPECT_EQ(red->getContentSize(), (Size{16, 8}));
    EXPECT_TRUE(red->isOpaqueIn(0, 0, 16, 8));
    EXPECT_EQ(textures().addImage(dir.file("UI/red.png")), red);

    Sprite* sprite = Sprite::createWithTexture(red);
    sprite->setPosition(50, 50);
    scene->addChild(sprite);
    gl.renderFrames(1);
    EXPECT_TRUE(colorNear(gl.pixelAt(50, 50), RED));
}

// The frames make a decoded picture a texture before anything asks for it; the step that asks
// finds it ready, with nothing decoded on the main thread, even after the unused textures went.
TEST_F(CacheTest, APictureDecodedAheadIsATextureBeforeItIsAskedFor)
{
    const std::uint64_t decodedHere = textures().getMainThreadDecodes();
    textures().prefetchImage("UI/red.png");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (textures().getTextureForKey("UI/red.png") == nullptr && std::chrono::steady_clock::now() < deadline) {
        gl.renderFrames(1);
    }
    ASSERT_NE(textures().getTextureForKey("UI/red.png"), nullptr);
    textures().removeUnusedTextures();
    render::Texture2D* red = textures().addImage("UI/red.png");
    EXPECT_EQ(red, textures().getTextureForKey("UI/red.png"));
    EXPECT_EQ(textures().getMainThreadDecodes(), decodedHere);
    EXPECT_FALSE(textures().isPrefetched("UI/red.png"));

    // Asked for without a prefetch: decoded here, and counted.
    textures().addImage("UI/green.png");
    EXPECT_EQ(textures().getMainThreadDecodes(), decodedHere + 1);
}

// The pictures are taken in the reverse order of the requests. The different sizes show that each
// name got its own picture and not simply the first one ready.
TEST_F(CacheTest, PicturesPrefetchedTogetherAreTakenInAnyOrder)
{
    textures().prefetchImage("UI/red.png");
    textures().prefetchImage("UI/green.png");
    render::Texture2D* green = textures().addImage("UI/green.png");
    render::Texture2D* red = textures().addImage("UI/red.png");
    ASSERT_NE(green, nullptr);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(green->getContentSize(), (Size{8, 8}));
    EXPECT_EQ(red->getContentSize(), (Size{16, 8}));
    EXPECT_FALSE(textures().isPrefetched("UI/red.png") || textures().isPrefetched("UI/green.png"));
}

TEST_F(CacheTest, PrefetchingKeepsCachedPicturesAndCancelledOnesLeaveNothing)
{
    render::Texture2D* green = textures().addImage("UI/green.png");
    textures().prefetchImage("UI/green.png");
    EXPECT_TRUE(textures().isPrefetched("UI/green.png")) << "held for the step that wants it";
    textures().removeUnusedTextures();
    textures().removeTextureForKey("UI/green.png");
    EXPECT_EQ(textures().addImage("UI/green.png"), green) << "kept, not decoded again";
    EXPECT_FALSE(textures().isPrefetched("UI/green.png"));

    textures().prefetchImage("UI/red.png");
    textures().cancelPrefetch("UI/red.png");
    EXPECT_FALSE(textures().isPrefetched("UI/red.png"));
    EXPECT_EQ(textures().getTextureCount(), 1u);

    // Emptying the cache while a decode runs waits for it and forgets it.
    textures().prefetchImage("UI/red.png");
    textures().removeAllTextures();
    EXPECT_FALSE(textures().isPrefetched("UI/red.png"));
    render::Texture2D* red = textures().addImage("UI/red.png");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->getContentSize(), (Size{16, 8}));
}

// Unlike Sprite::create with a bad file, these give null, so callers have to check the result.
TEST_F(CacheTest, MissingSheetAndUnknownFrameNamesGiveNothing)
{
    EXPECT_FALSE(frames().addSpriteFramesWithFile("UI/none.plist"));
    EXPECT_EQ(Sprite::createWithSpriteFrameName("none.png"), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
}

// A texture made while no GL context exists (a test without a view) knows its size and uploads
// when a context arrives.
TEST(TextureWithoutContextTest, KeepsItsPixelsUntilAContextIsThere)
{
    // Has to come before the HeadlessGL below, because the test is about a texture made before
    // there is a context. The RefPtr keeps it alive until the sprite is drawn.
    const RefPtr<render::Texture2D> texture(render::Texture2D::createWithImage(render_test::solidImage(6, 4, GREEN)));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getContentSize(), (Size{6, 4}));
    test_support::HeadlessGL gl({64, 64}, {64, 64});
    // The size checks above need no context, so they have already run where headless GL is not to
    // be had.
    if (!gl.isReady()) {
        CAKESHOP_WITHOUT_GL("no headless GL");
    }
    Scene* scene = Scene::create();
    Director::getInstance().runWithScene(scene);
    Sprite* sprite = Sprite::createWithTexture(texture.get());
    sprite->setPosition(32, 32);
    scene->addChild(sprite);
    gl.renderFrames(1);
    EXPECT_TRUE(colorNear(gl.pixelAt(32, 32), GREEN));
}

} // namespace
