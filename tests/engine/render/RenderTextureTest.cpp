// Render textures: drawing into them, reading back, showing, saving asynchronously.
#include "engine/scene/RenderTexture.h"

#include "engine/core/Director.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/HeadlessGL.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

using namespace engine;
using namespace render_test;

namespace {

// Rows count from the top here while design units count upwards, so in a picture 16 high, row 2
// lies at about y = 13.
Color4B pixel(const render::Image& image, int x, int yFromTop)
{
    const auto p = image.getPixel(x, yFromTop);
    return {p[0], p[1], p[2], p[3]};
}

class RenderTextureTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        // After a skip there is no context to draw with, so the first frame is left out.
        if (!IsSkipped()) {
            gl.renderFrames(1);
        }
    }

    // A layer of the colour covering the design rectangle.
    static LayerColor* patch(Color4B colour, float x, float y, float w, float h)
    {
        LayerColor* layer = LayerColor::create(colour, w, h);
        layer->setPosition(x, y);
        return layer;
    }

    // Runs frames until the flag is set (saving runs on a worker thread); false after ~2 s.
    bool runFramesUntil(const bool& flag)
    {
        // The sleeps alone add up to 1.2 s, and the frames' own time comes on top. The flag is a
        // plain bool, so it has to be set on this thread, by a callback that runs within a frame.
        for (int i = 0; i < 240 && !flag; ++i) {
            gl.renderFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return flag;
    }
};

TEST_F(RenderTextureTest, ReadsBackTopRowFirst)
{
    RenderTexture* rt = RenderTexture::create(16, 16);
    ASSERT_NE(rt, nullptr);
    rt->beginWithClear({0, 0, 0, 0});
    rt->visitNode(*patch(RED, 0, 8, 16, 8)); // the upper half, design units up
    rt->end();
    const render::Image image = rt->newImage();
    ASSERT_EQ(image.getWidth(), 16);
    ASSERT_EQ(image.getHeight(), 16);
    // Row 2 falls in the red patch at y 8 to 16, and row 13 in the untouched half below. An image
    // read bottom row first would swap the two results.
    EXPECT_TRUE(colorNear(pixel(image, 4, 2), RED)) << "top row first";
    EXPECT_TRUE(colorNear(pixel(image, 4, 13), CLEAR));
}

TEST_F(RenderTextureTest, ItsSpriteShowsTheDrawingUpright)
{
    RenderTexture* rt = RenderTexture::create(16, 16);
    rt->clear({0, 0, 0, 0});
    // A plain begin() keeps what the texture holds, so the clear comes first, as a call of its
    // own.
    rt->begin();
    rt->visitNode(*patch(RED, 0, 8, 16, 8));
    rt->end();
    rt->setPosition(32, 32); // the picture covers 24..40, centred on the node
    scene->addChild(rt);
    gl.renderFrames(1);
    // Red fills the picture's upper half, y 32 to 40 on screen. The point at y = 28 lies in its
    // transparent half and shows the black frame behind.
    EXPECT_TRUE(colorNear(gl.pixelAt(32, 36), RED));
    EXPECT_TRUE(colorNear(gl.pixelAt(32, 28), BLACK));
}

TEST_F(RenderTextureTest, NestedBeginsDrawIntoTheInnermostAndRestoreTheOuter)
{
    RenderTexture* outer = RenderTexture::create(16, 16);
    RenderTexture* inner = RenderTexture::create(16, 16);
    outer->beginWithClear({0, 0, 0, 0});
    outer->visitNode(*patch(RED, 0, 0, 8, 16)); // left half of the outer
    inner->beginWithClear({0, 0, 0, 0});
    inner->visitNode(*patch(BLUE, 8, 0, 8, 16)); // right half of the inner
    inner->end();
    // Drawn after the inner texture has ended, this strip shows that end() brings the outer target
    // back instead of the screen.
    outer->visitNode(*patch(BLUE, 0, 0, 16, 4)); // bottom strip of the outer
    outer->end();

    const render::Image outerImage = outer->newImage();
    const render::Image innerImage = inner->newImage();
    EXPECT_TRUE(colorNear(pixel(outerImage, 2, 2), RED));
    EXPECT_TRUE(colorNear(pixel(outerImage, 12, 2), CLEAR)) << "the inner drawing did not leak out";
    // The strip is 4 units high and so fills rows 12 to 15. At x = 12 the red half does not reach,
    // so this blue can only come from the strip.
    EXPECT_TRUE(colorNear(pixel(outerImage, 12, 14), BLUE));
    EXPECT_TRUE(colorNear(pixel(innerImage, 12, 2), BLUE));
    EXPECT_TRUE(colorNear(pixel(innerImage, 2, 2), CLEAR));
    EXPECT_TRUE(colorNear(pixel(innerImage, 2, 14), CLEAR)) << "the outer strip did not go into the inner";

    // The screen got none of it.
    gl.renderFrames(1);
    EXPECT_TRUE(colorNear(gl.pixelAt(4, 4), BLACK));
}

TEST_F(RenderTextureTest, VisitOutsideBeginStillDrawsIntoTheTexture)
{
    RenderTexture* rt = RenderTexture::create(8, 8);
    rt->clear({0, 0, 0, 0});
    rt->visitNode(*patch(RED, 0, 0, 8, 8));
    EXPECT_TRUE(colorNear(pixel(rt->newImage(), 4, 4), RED));
}

// The source factor is zero, so the brush's white never shows; the destination is scaled by one
// minus the brush's alpha. With alpha 128, red and alpha both fall from 255 to 255 * (1 - 128 /
// 255) = 127.
TEST_F(RenderTextureTest, EraserBlendRemovesCoverageInProportionToItsAlpha)
{
    struct Case {
        std::uint8_t brushAlpha;
        Color4B expected;
    };
    const Case cases[] = {{255, CLEAR}, {128, {127, 0, 0, 127}}, {0, RED}};
    render::Texture2D* white =
        render::TextureCache::getInstance().addImage(render_test::solidImage(8, 8, {255, 255, 255, 255}), "white");
    for (const Case& c : cases) {
        // Each case paints on a fresh texture, or the erasing of one case would carry over into
        // the next.
        RenderTexture* paint = RenderTexture::create(8, 8);
        paint->clear({1, 0, 0, 1});
        Sprite* eraser = Sprite::createWithTexture(white);
        eraser->setBlendFunc({BlendFunc::ZERO, BlendFunc::ONE_MINUS_SRC_ALPHA});
        eraser->setOpacity(c.brushAlpha);
        eraser->setPosition(4, 4);
        paint->visitNode(*eraser);
        EXPECT_TRUE(colorNear(pixel(paint->newImage(), 4, 4), c.expected)) << "brush alpha " << int(c.brushAlpha);
    }
}

// The tolerance belongs to the format: PNG is lossless and must match exactly, while JPEG may
// shift a channel by up to 12.
struct SaveCase {
    const char* name;
    render::Image::Format format;
    const char* file;
    int tolerance;
};

// Joins the scene fixture with gtest's parameter source, so a case has both runFramesUntil() and
// GetParam().
class RenderTextureSaveTest : public RenderTextureTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(RenderTextureSaveTest, SavesOnAWorkerAndAnswersInALaterFrame)
{
    const SaveCase& c = GetParam();
    render_test::TempDir dir;
    // Nothing here creates the photos folder; file() only joins names, so the save has to make the
    // folder itself.
    const std::string path = dir.file(std::string("photos/") + c.file);
    const RefPtr<RenderTexture> rt(RenderTexture::create(16, 16)); // kept past the frame's pool
    rt->clear({0, 0, 1, 1});
    rt->visitNode(*patch(RED, 0, 8, 16, 8));

    bool called = false, ok = false;
    std::string answeredPath;
    const std::uint64_t startFrame = Director::getInstance().getTotalFrames();
    std::uint64_t answerFrame = 0;
    rt->saveToFile(path, c.format, [&](bool success, const std::string& where) {
        called = true;
        ok = success;
        answeredPath = where;
        answerFrame = Director::getInstance().getTotalFrames();
    });
    // Even a fast worker answers no earlier than the next frame.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // No frame has run since the save began, so the callback must still be waiting even if the
    // worker has long finished.
    EXPECT_FALSE(called);
    // The callback refers to locals of this test, so frames must run until it has answered before
    // the values are checked.
    ASSERT_TRUE(runFramesUntil(called));
    EXPECT_GT(answerFrame, startFrame);
    EXPECT_TRUE(ok);
    EXPECT_EQ(answeredPath, path);

    render::Image reloaded;
    ASSERT_TRUE(reloaded.initWithImageFile(path));
    // Row 3 is in the red half and row 12 in the blue one, so a file written upside down would
    // fail both checks.
    EXPECT_TRUE(colorNear(pixel(reloaded, 8, 3), RED, c.tolerance)) << "upright in the file";
    EXPECT_TRUE(colorNear(pixel(reloaded, 8, 12), BLUE, c.tolerance));
}

INSTANTIATE_TEST_SUITE_P(Formats, RenderTextureSaveTest,
                         ::testing::Values(SaveCase{"png", render::Image::Format::PNG, "shot.png", 0},
                                           SaveCase{"jpeg", render::Image::Format::JPEG, "shot.jpg", 12}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTextureTest, PngKeepsTranslucencyThroughSaveAndReload)
{
    render_test::TempDir dir;
    const std::string path = dir.file("half.png");
    const RefPtr<RenderTexture> rt(RenderTexture::create(4, 4));
    rt->clear({0.5f, 0, 0, 0.5f}); // premultiplied red at half coverage
    bool called = false;
    // The flag takes the result, not the mere fact of an answer: a failed save leaves it false and
    // the wait below runs out.
    rt->saveToFile(path, [&](bool ok, const std::string&) { called = ok; });
    ASSERT_TRUE(runFramesUntil(called));
    render::Image reloaded;
    ASSERT_TRUE(reloaded.initWithImageFile(path));
    // Red 128 with alpha 128 is the premultiplied form of full red at half coverage. In straight
    // form red would read 255, far outside the tolerance.
    EXPECT_TRUE(colorNear(pixel(reloaded, 1, 1), {128, 0, 0, 128}, 2));
}

TEST_F(RenderTextureTest, UnwritablePathAnswersFalse)
{
    render_test::TempDir dir;
    // A folder that is a file: no one can write below it.
    const std::string blocker = dir.write("blocker", "x");
    const std::string path = blocker + "/shot.png";
    const RefPtr<RenderTexture> rt(RenderTexture::create(4, 4));
    rt->clear({1, 0, 0, 1});
    // The result starts out true, so only the callback can turn it false; failure has to be
    // answered too, not passed over in silence.
    bool called = false, ok = true;
    rt->saveToFile(path, render::Image::Format::PNG, [&](bool success, const std::string&) {
        called = true;
        ok = success;
    });
    ASSERT_TRUE(runFramesUntil(called));
    EXPECT_FALSE(ok);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(RenderTextureTest, TemporaryRenderTextureStillAnswers)
{
    render_test::TempDir dir;
    const std::string path = dir.file("temporary.png");
    bool called = false, ok = false;
    // The raw pointer must not be used once frames run, because this test holds no reference that
    // would keep the texture alive.
    RenderTexture* rt = RenderTexture::create(64, 64); // nobody retains it
    rt->clear({0, 1, 0, 1});
    rt->saveToFile(path, [&](bool success, const std::string&) {
        called = true;
        ok = success;
    });
    ASSERT_TRUE(runFramesUntil(called));
    EXPECT_TRUE(ok);
    EXPECT_TRUE(std::filesystem::exists(path));
}

} // namespace
