#include "engine/core/Director.h"
#include "engine/particles/particles.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "tests/support/HeadlessGLFixture.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace engine::particles::testing {
namespace {

// Its brightness is 61 + 44 + 46 = 151, the base that the thresholds below are added to.
const Color4B INK{61, 44, 46, 255};
const std::string GALLERY = std::string(CAKESHOP_SOURCE_DIR) + "/Resources/gallery/particles/";

int brightness(Color4B c)
{
    return c.r + c.g + c.b;
}

// The brightest pixel in a square around (x, y) (y from the bottom).
int brightestAround(test_support::HeadlessGL& gl, int x, int y, int radius)
{
    // Sampling every second pixel keeps the number of reads down: a radius of 40 means 41 by 41
    // samples instead of 81 by 81. Starting from 0 is fine because a brightness cannot be
    // negative.
    int best = 0;
    for (int dy = -radius; dy <= radius; dy += 2) {
        for (int dx = -radius; dx <= radius; dx += 2) {
            best = std::max(best, brightness(gl.pixelAt(x + dx, y + dy)));
        }
    }
    return best;
}

class ParticleDraw : public test_support::HeadlessGLFixture {
protected:
    void SetUp() override
    {
        HeadlessGLFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        ParticleRandom::setGlobalSeed(1);
        scene_ = Scene::create();
        scene_->addChild(LayerColor::create(INK, 640, 960), -1);
        Director::getInstance().runWithScene(scene_.get());
    }
    void TearDown() override { scene_ = RefPtr<Scene>(); }

    RefPtr<Scene> scene_;
};

TEST_F(ParticleDraw, ABatchDrawsAllItsSystemsInOneCall)
{
    // Made from the effect's file, the batch takes the texture that file names.
    ParticleBatchNode* batch = ParticleBatchNode::create(GALLERY + "firework.plist", 500);
    ASSERT_NE(batch->getTexture(), nullptr);
    scene_->addChild(batch);
    const Vec2 places[] = {{160, 300}, {480, 300}, {320, 700}};
    for (const Vec2& place : places) {
        ParticleSystem* firework = ParticleSystem::create(GALLERY + "firework.plist");
        // A single draw call can use the batch's one texture only, so each system must share it.
        // Comparing the pointers shows that loading the same file again yields the same texture
        // object.
        ASSERT_EQ(firework->getTexture(), batch->getTexture());
        firework->setPosition(place);
        batch->addChild(firework);
    }
    gl.renderFrames(12);
    // The background and the batch.
    EXPECT_EQ(gl.renderer().getFrameStats().drawCalls, 2u);
    for (const Vec2& place : places) {
        // The threshold is 151 + 150 = 301. Checking all three places shows that each system was
        // really drawn, which the draw call count alone could not tell.
        EXPECT_GT(brightestAround(gl, static_cast<int>(place.x), static_cast<int>(place.y), 40), brightness(INK) + 150);
    }
    // A point far below all three fireworks must still show the plain background.
    EXPECT_EQ(brightness(gl.pixelAt(320, 20)), brightness(INK));
}

TEST_F(ParticleDraw, AFinishedSystemInABatchLeavesIt)
{
    ParticleBatchNode* batch = ParticleBatchNode::create(GALLERY + "particle_spark.png");
    scene_->addChild(batch);
    ParticleSystem* firework = ParticleSystem::create(GALLERY + "firework.plist");
    // The test rests on this flag: the system has to take itself out of the batch once its last
    // particle is gone.
    firework->setAutoRemoveOnFinish(true);
    batch->addChild(firework);
    // At 60 frames a second this is 3 s, well past the 0.1 + 1.5 = 1.6 s after which the last
    // spark has died.
    gl.renderFrames(180); // 0.1 s of emission, lives of at most 1.5 s
    EXPECT_EQ(batch->getChildrenCount(), 0u);
    // The background alone is left, so an empty batch must not cost a draw call.
    EXPECT_EQ(gl.renderer().getFrameStats().drawCalls, 1u);
}

TEST_F(ParticleDraw, ScreenshotOfTheGalleryEffects)
{
    ParticleSystem* firework = ParticleSystem::create(GALLERY + "firework.plist");
    firework->setPosition(200, 620);
    scene_->addChild(firework);
    ParticleSystem* sparkle = ParticleSystem::create(GALLERY + "sparkle.plist");
    sparkle->setPosition(440, 300);
    scene_->addChild(sparkle);
    gl.renderFrames(24);

    // The path is relative to the working directory. An existing folder is no error, so repeated
    // runs work.
    std::filesystem::create_directories("build/test-output");
    EXPECT_TRUE(gl.frameImage().saveToFile("build/test-output/particles_gallery.png", render::Image::Format::PNG));
    // Sparks spread around the firework's centre, glints around the sparkle's; the corners and
    // the space between stay dark.
    EXPECT_GT(brightestAround(gl, 200, 620, 60), brightness(INK) + 200);
    EXPECT_GT(brightestAround(gl, 440, 300, 40), brightness(INK) + 200);
    // Near the edges a margin of 10 over the background is allowed, so the limit is 161, against a
    // required 351 at the centres.
    EXPECT_LT(brightestAround(gl, 40, 40, 20), brightness(INK) + 10);
    EXPECT_LT(brightestAround(gl, 600, 900, 20), brightness(INK) + 10);
}

} // namespace
} // namespace engine::particles::testing
