// Pictures reach the GPU a strip of rows at a time within each frame's budget, and at once when a
// frame draws them first.
#include "engine/render/detail/TextureUploads.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderTestSupport.h"

#include <chrono>
#include <gtest/gtest.h>
#include <vector>

using namespace engine;
using namespace render_test;

namespace {

// Red rows above green ones, big enough to take many strips.
RefPtr<render::Texture2D> twoColourTexture(int width, int height)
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
    return RefPtr<render::Texture2D>(render::Texture2D::createWithImage(image));
}

class TextureUploadsTest : public SceneTest {
protected:
    render::TextureUploads& uploads() { return render::TextureUploads::getInstance(); }

    // The texture drawn over the whole 640x960 frame.
    void draw(render::Texture2D* texture)
    {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setAnchorPoint({0, 0});
        sprite->setScale(640.0f / float(texture->getPixelsWide()), 960.0f / float(texture->getPixelsHigh()));
        scene->addChild(sprite);
        gl.renderFrames(1);
    }
};

TEST_F(TextureUploadsTest, AMadeTextureWaitsAndAFrameDrawingItUploadsTheRestAtOnce)
{
    const RefPtr<render::Texture2D> texture = twoColourTexture(1024, 1024);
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
    std::vector<RefPtr<render::Texture2D>> textures;
    for (int i = 0; i < 16; ++i) {
        textures.push_back(twoColourTexture(1024, 1024));
    }
    // 64 MB of pictures: one frame's few milliseconds are not enough for them all.
    gl.renderFrames(1);
    EXPECT_GT(uploads().getWaitingCount(), 0u);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (uploads().getWaitingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        gl.renderFrames(1);
    }
    EXPECT_EQ(uploads().getWaitingCount(), 0u);
    draw(textures.back().get());
    EXPECT_TRUE(colorNear(gl.pixelAtFromTop(320, 100), RED));
    EXPECT_TRUE(colorNear(gl.pixelAtFromTop(320, 860), GREEN));
}

TEST_F(TextureUploadsTest, ATextureThatGoesLeavesTheQueue)
{
    const std::size_t before = uploads().getWaitingCount();
    {
        const RefPtr<render::Texture2D> texture = twoColourTexture(512, 512);
        EXPECT_EQ(uploads().getWaitingCount(), before + 1);
        AutoreleasePool::instance().drain();
    }
    EXPECT_EQ(uploads().getWaitingCount(), before);
    uploads().uploadWithin(5.0);
}

} // namespace
