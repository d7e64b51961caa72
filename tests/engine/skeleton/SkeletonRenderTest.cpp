#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "tests/support/HeadlessGLFixture.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace engine::skeleton {
namespace {

// Has no extension: the JSON and the atlas share this stem.
const std::string SAMPLE = std::string(CAKESHOP_SOURCE_DIR) + "/Resources/gallery/skeleton/cupcake";
const Color4B BACKGROUND{205, 236, 250, 255}; // pale sky
const Vec2 ORIGIN{320, 300};                  // where the cupcake stands

class SkeletonRender : public test_support::HeadlessGLFixture {
protected:
    void SetUp() override
    {
        HeadlessGLFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(BACKGROUND, 640, 960));
        cupcake_ = SkeletonAnimation::createWithFile(SAMPLE + ".json", SAMPLE + ".atlas");
        ASSERT_TRUE(cupcake_->isLoaded());
        cupcake_->setPosition(ORIGIN);
        cupcake_->setAnimation(0, "idle", true);
        cupcake_->update(0.0f);
        scene->addChild(cupcake_);
        Director::getInstance().runWithScene(scene);
    }

    // The pixel under a point of the cupcake's own space.
    Color4B at(Vec2 local) { return gl.pixelAt(int(ORIGIN.x + local.x), int(ORIGIN.y + local.y)); }

    // A plain pointer: the scene tree keeps the node alive, not the fixture.
    SkeletonAnimation* cupcake_ = nullptr;
};

// The background has enough red to pass (205) but fails on green and blue, so bare sky is not
// taken for strawberry.
bool isStrawberry(Color4B c)
{
    return c.r > 180 && c.g < 140 && c.b < 170;
}

bool near(Color4B a, Color4B b, int tolerance)
{
    // The 8-bit channels are promoted to int before subtracting, so a negative difference is kept
    // for abs. Alpha is not compared.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

TEST_F(SkeletonRender, DrawsEachPartWhereItsBonePutsIt)
{
    gl.renderFrames(2);
    const auto folder = std::filesystem::path(CAKESHOP_SOURCE_DIR) / "build" / "screenshots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(gl.frameImage().saveToFile((folder / "skeleton_cupcake.png").string(), render::Image::Format::PNG));

    const Color4B liner = at({-25, 20});
    EXPECT_TRUE(isStrawberry(liner)) << int(liner.r) << "," << int(liner.g) << "," << int(liner.b);
    const Color4B frosting = at({-40, 112});
    EXPECT_GT(frosting.r, 230);
    EXPECT_GT(frosting.g, 180) << "pale pink frosting";
    EXPECT_TRUE(isStrawberry(at({0, 181}))) << "the cherry on its bone";
    // The probe lies (45, 32) from the shoulder, which is about 35 degrees up. If the arm's
    // rotation were lost, the hand would not be here.
    const Color4B hand = at({107, 80}); // the arm's bone turns 35 degrees up from the shoulder (62, 48)
    EXPECT_GT(hand.r, 240);
    EXPECT_LT(hand.b, 235) << "cream glove, not the sky behind";
    EXPECT_TRUE(near(at({0, -30}), BACKGROUND, 2)) << "nothing below the cake";
    EXPECT_TRUE(near(at({150, 150}), BACKGROUND, 2)) << "nothing beside the cake";
}

TEST_F(SkeletonRender, NodeOpacityAndColourTintTheParts)
{
    const struct {
        std::uint8_t opacity;
        Color3B color;
    } cases[] = {{255, Color3B::white()}, {128, Color3B::white()}, {0, Color3B::white()}, {255, {0, 0, 255}}};
    gl.renderFrames(1);
    // The untinted, opaque colour is the reference for the blend below, so it must be read before
    // the loop changes the node.
    const Color4B full = at({-25, 20});
    for (const auto& c : cases) {
        // Both values are set in each round, so no case inherits from the one before.
        cupcake_->setOpacity(c.opacity);
        cupcake_->setColor(c.color);
        gl.renderFrames(1);
        const Color4B seen = at({-25, 20});
        if (c.color != Color3B::white()) {
            EXPECT_LT(seen.r, 10) << "a blue tint takes the red out";
            continue;
        }
        // Ordinary alpha blending over the background: opacity 0 gives t = 0 and expects pure
        // background, 255 expects the reference colour. The 0.5 rounds, since the cast cuts off
        // decimals.
        const float t = c.opacity / 255.0f;
        const Color4B expected{std::uint8_t(full.r * t + BACKGROUND.r * (1 - t) + 0.5f),
                               std::uint8_t(full.g * t + BACKGROUND.g * (1 - t) + 0.5f),
                               std::uint8_t(full.b * t + BACKGROUND.b * (1 - t) + 0.5f), 255};
        EXPECT_TRUE(near(seen, expected, 3))
            << "opacity " << int(c.opacity) << ": " << int(seen.r) << "," << int(seen.g) << "," << int(seen.b);
    }
}

TEST_F(SkeletonRender, OneDrawCallForTheWholeSkeleton)
{
    gl.renderFrames(1);
    // The background layer and the six pictures of one atlas page.
    EXPECT_LE(gl.renderer().getFrameStats().drawCalls, 2u);
    // The lower bound keeps the draw call limit from being met by a skeleton that draws nothing.
    EXPECT_GE(gl.renderer().getFrameStats().quads, 6u);
}

} // namespace
} // namespace engine::skeleton
