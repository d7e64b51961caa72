// Pictures decoded ahead reach the GPU a strip of rows at a time within each frame's budget, and
// at once when a frame draws them first.
#include "engine/render/detail/TextureUploads.h"

#include "engine/core/Director.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderTestSupport.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using namespace render_test;

namespace {

// Red rows above green ones, big enough to take many strips.
render::Image twoColourImage(int width, int height)
{
    std::vector<std::uint8_t> rgba(std::size_t(width) * std::size_t(height) * 4);
    for (int y = 0; y < height; ++y) {
        const Color4B colour = y < height / 2 ? RED : GREEN;
        for (int x = 0; x < width; ++x) {
            std::uint8_t* texel = &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
            texel[0] = colour.r, texel[1] = colour.g, texel[2] = colour.b, texel[3] = colour.a;
        }
    }
    render::Image image;
    image.initWithRawData(width, height, std::move(rgba), true);
    return image;
}

class TextureUploadsTest : public SceneTest {
protected:
    render::TextureUploads& uploads() { return render::TextureUploads::getInstance(); }
    render::TextureCache& textures() { return render::TextureCache::getInstance(); }

    // Pictures decoded ahead, as the step before a station makes them: textures whose pixels wait
    // for the frames' upload budget.
    std::vector<RefPtr<render::Texture2D>> madeAhead(int count, int size)
    {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            names.push_back("UI/big" + std::to_string(i) + ".png");
            writePng(dir, names.back(), twoColourImage(size, size));
            textures().prefetchImage(names.back());
        }
        textures().waitForPrefetches();
        textures().prepareAhead(0.0);
        std::vector<RefPtr<render::Texture2D>> made;
        for (const std::string& name : names) {
            made.emplace_back(textures().getTextureForKey(name));
        }
        return made;
    }

    // The texture drawn over the whole 640x960 frame.
    void draw(render::Texture2D* texture)
    {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setAnchorPoint({0, 0});
        sprite->setScale(640.0f / float(texture->getPixelsWide()), 960.0f / float(texture->getPixelsHigh()));
        scene->addChild(sprite);
        gl.renderFrames(1);
    }

    TempDir dir;
    ResourceRootScope root{dir.path().string()};
};

TEST_F(TextureUploadsTest, ATextureMadeAheadWaitsAndAFrameDrawingItUploadsTheRestAtOnce)
{
    const RefPtr<render::Texture2D> texture = madeAhead(1, 1024).front();
    ASSERT_TRUE(texture);
    EXPECT_FALSE(texture->isUploaded());

    uploads().uploadWithin(0.0);
    EXPECT_FALSE(texture->isUploaded()) << "no budget, no upload";
    // A budget just begun uploads one strip of the 4 MB, not the picture.
    uploads().uploadWithin(1e-9);
    EXPECT_FALSE(texture->isUploaded());

    // Drawn before its turn: never a missing picture, both halves in their place.
    draw(texture.get());
    EXPECT_TRUE(texture->isUploaded());
    EXPECT_TRUE(colorNear(gl.pixelAtFromTop(320, 100), RED));
    EXPECT_TRUE(colorNear(gl.pixelAtFromTop(320, 860), GREEN));
}

TEST_F(TextureUploadsTest, TexturesUploadedStripByStripOverFramesShowEveryRow)
{
    const std::vector<RefPtr<render::Texture2D>> made = madeAhead(16, 1024);
    ASSERT_TRUE(made.back());
    // 64 MB of pictures: one frame's few milliseconds are not enough for them all.
    gl.renderFrames(1);
    EXPECT_GT(uploads().getWaitingCount(), 0u);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (uploads().getWaitingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        gl.renderFrames(1);
    }
    EXPECT_EQ(uploads().getWaitingCount(), 0u);
    draw(made.back().get());
    EXPECT_TRUE(colorNear(gl.pixelAtFromTop(320, 100), RED));
    EXPECT_TRUE(colorNear(gl.pixelAtFromTop(320, 860), GREEN));
}

TEST_F(TextureUploadsTest, FramesNotRasterisedSendNoPixelsAndTheNextDrawnFrameShowsThemAll)
{
    // One picture decoded ahead (the budget's) and one made at once (a window's own).
    const RefPtr<render::Texture2D> ahead = madeAhead(1, 1024).front();
    const RefPtr<render::Texture2D> own = textures().addImage(twoColourImage(256, 256), "own");
    ASSERT_TRUE(ahead && own);
    gl.renderer().setRasterising(false);
    draw(ahead.get());
    draw(own.get());
    gl.renderFrames(10);
    EXPECT_FALSE(ahead->isUploaded()) << "a frame nobody sees spends no upload budget";
    EXPECT_FALSE(own->isUploaded()) << "nor uploads what it draws";
    EXPECT_EQ(gl.renderer().getFrameStats().drawCalls, 2u) << "the draw list is still counted";
    gl.renderer().setRasterising(true);
    gl.renderFrames(1);
    EXPECT_TRUE(ahead->isUploaded());
    EXPECT_TRUE(own->isUploaded());
    EXPECT_TRUE(colorNear(gl.pixelAtFromTop(320, 100), RED));
    EXPECT_TRUE(colorNear(gl.pixelAtFromTop(320, 860), GREEN));
}

TEST_F(TextureUploadsTest, ATextureThatGoesLeavesTheQueue)
{
    const std::size_t before = uploads().getWaitingCount();
    {
        const RefPtr<render::Texture2D> texture = madeAhead(1, 512).front();
        EXPECT_EQ(uploads().getWaitingCount(), before + 1);
        textures().removeAllTextures();
    }
    EXPECT_EQ(uploads().getWaitingCount(), before);
    uploads().uploadWithin(5.0);
}

} // namespace
