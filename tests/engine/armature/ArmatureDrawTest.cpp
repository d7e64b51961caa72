#include "engine/armature/armature.h"
#include "engine/core/Director.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "tests/engine/armature/ArmatureTestSupport.h"
#include "tests/support/HeadlessGLFixture.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace engine::armature::testing {
namespace {

const Color4B CREAM{255, 244, 224, 255};

::testing::AssertionResult near(Color4B actual, Color4B expected, int tolerance = 3)
{
    const auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b)) {
        return ::testing::AssertionFailure()
               << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << "), expected ("
               << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b) << ")";
    }
    return ::testing::AssertionSuccess();
}

// A 640 x 960 canvas with a cream background in a running scene.
class ArmatureDraw : public test_support::HeadlessGLFixture {
protected:
    void SetUp() override
    {
        HeadlessGLFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        scene_ = Scene::create();
        scene_->addChild(LayerColor::create(CREAM, 640, 960), -1);
        Director::getInstance().runWithScene(scene_.get());
    }
    void TearDown() override
    {
        ArmatureDataManager::getInstance().removeAll();
        scene_ = RefPtr<Scene>();
    }

    Armature* addArmature(const std::string& file, const std::string& name, Vec2 position)
    {
        EXPECT_TRUE(ArmatureDataManager::getInstance().addArmatureFileInfo(file));
        Armature* armature = Armature::create(name);
        armature->setPosition(position);
        scene_->addChild(armature);
        return armature;
    }

    RefPtr<Scene> scene_;
};

TEST_F(ArmatureDraw, BonesDrawTheirFramesInPlaceAndInZOrder)
{
    Armature* rig = addArmature(RIG_FILE, "rig", {320, 480});
    gl.renderFrames(2);
    // The red body covers 300..340 x 460..500; the blue arm 330..350 x 450..510, above it.
    EXPECT_TRUE(near(gl.pixelAt(305, 480), {255, 0, 0, 255}));
    EXPECT_TRUE(near(gl.pixelAt(335, 480), {0, 0, 255, 255}));
    EXPECT_TRUE(near(gl.pixelAt(345, 505), {0, 0, 255, 255}));
    EXPECT_TRUE(near(gl.pixelAt(320, 505), CREAM));
    // The flag shows no display at set-up.
    EXPECT_TRUE(near(gl.pixelAt(320, 520), CREAM));
    // The displays of one sheet go into one draw call (the background is the other).
    EXPECT_EQ(gl.renderer().getFrameStats().drawCalls, 2u);

    // Moved 120 to the right; the arm turned to lie along +x (90 degrees clockwise); the flag
    // shows its second display.
    rig->getAnimation()->play("move");
    gl.renderFrames(30);
    EXPECT_TRUE(near(gl.pixelAt(425, 480), {255, 0, 0, 255}));
    EXPECT_TRUE(near(gl.pixelAt(485, 482), {0, 0, 255, 255}));
    EXPECT_TRUE(near(gl.pixelAt(440, 520), {255, 255, 255, 255}));
    EXPECT_TRUE(near(gl.pixelAt(305, 480), CREAM));
}

TEST_F(ArmatureDraw, BoneOpacityFadesTheBoneAndItsChildren)
{
    Armature* rig = addArmature(RIG_FILE, "rig", {320, 480});
    rig->getAnimation()->play("fade", 0);
    gl.renderFrames(40);
    EXPECT_TRUE(near(gl.pixelAt(305, 480), CREAM));
    EXPECT_TRUE(near(gl.pixelAt(345, 505), CREAM));
}

TEST_F(ArmatureDraw, ScreenshotOfTheShowNextGlow)
{
    const std::string file = std::string(CAKESHOP_SOURCE_DIR) + "/Resources/gallery/armature/ShowNext.json";
    Armature* glow = addArmature(file, "ShowNext", {320, 480});
    glow->getAnimation()->playWithIndex(0);
    ASSERT_TRUE(glow->getAnimation()->isPlaying());
    gl.renderFrames(1);

    std::filesystem::create_directories("build/test-output");
    EXPECT_TRUE(gl.frameImage().saveToFile("build/test-output/armature_shownext.png", render::Image::Format::PNG));
    // The ring (radius 78 x 0.94 at the start) in butter around the centre; the glints on top
    // of it, above and below; cream inside and outside.
    const Color4B ring = gl.pixelAt(320 + 76, 480);
    EXPECT_GT(ring.r, 240);
    EXPECT_GT(ring.g, 190);
    EXPECT_LT(ring.b, 170);
    EXPECT_TRUE(near(gl.pixelAt(320, 480), CREAM));
    EXPECT_TRUE(near(gl.pixelAt(320 + 120, 480), CREAM));
    const Color4B glint = gl.pixelAt(324, 480 + 78);
    EXPECT_GT(glint.b, 235);

    // Two seconds later the loop is back where it began.
    gl.renderFrames(120);
    EXPECT_TRUE(glow->getAnimation()->isPlaying());
    EXPECT_TRUE(near(gl.pixelAt(320 + 76, 480), ring, 6));
}

} // namespace
} // namespace engine::armature::testing
