#include "game/cooking/Blender.h"
#include "game/cooking/CoolAir.h"
#include "game/cooking/Stirrer.h"
#include "game/util/DesignMetrics.h"
#include "tests/game/cooking/CookingFixture.h"

#include <gtest/gtest.h>

namespace {

using cooking_test::CookingFixture;
using engine::Vec2;

class SkCookingToolsTest : public CookingFixture {};

TEST_F(SkCookingToolsTest, EachToolStandsWithItsRestingOutlineAndSwapsToTheLargerHeldOneWhenTaken)
{
    for (SkCookingTools* tool :
         {static_cast<SkCookingTools*>(Stirrer::create()), static_cast<SkCookingTools*>(Blender::create())}) {
        ASSERT_NE(tool, nullptr);
        engine::skeleton::SkeletonAnimation* skeleton = tool->getSkCookingToolAni();
        ASSERT_NE(skeleton, nullptr);
        EXPECT_EQ(skeleton->getParent(), tool);
        EXPECT_EQ(skeleton->getCurrentAnimationName(), "stand");
        const engine::Rect resting = tool->getSkTouchPoly().getBounds();
        EXPECT_TRUE(tool->checkTouchInSkAni(Vec2{0, 0}));
        // Five units to the right of the resting outline misses now. The same point must hit once
        // the tool is held, which shows that the outline was really replaced.
        EXPECT_FALSE(tool->checkTouchInSkAni(Vec2{resting.getMaxX() + 5, 0}));

        tool->playAniByType(ESKCOOKINGTOOL_ANI_TAKE_UP);
        EXPECT_EQ(skeleton->getCurrentAnimationName(), "naqi");
        EXPECT_TRUE(skeleton->getCurrent(0)->isLoop());
        EXPECT_GT(tool->getSkTouchPoly().getBounds().size.width, resting.size.width);
        EXPECT_TRUE(tool->checkTouchInSkAni(Vec2{resting.getMaxX() + 5, 0}));

        // Any other pose only goes back to the setup pose: the outline stays.
        const engine::Rect held = tool->getSkTouchPoly().getBounds();
        tool->playAniByType(7);
        EXPECT_EQ(tool->getSkTouchPoly().getBounds(), held);
    }
}

TEST_F(SkCookingToolsTest, TouchIsRefusedWhileDisabledButTheBowlTestIgnoresIt)
{
    Stirrer* whisk = Stirrer::create();
    ASSERT_NE(whisk, nullptr);
    whisk->setTouchEnable(false);
    EXPECT_FALSE(whisk->checkTouchInSkAni(Vec2{0, 0}));
    // Only the rectangle's size counts: the segment runs from the point, here across the outline.
    const engine::Rect far{500, 500, 100, 50};
    // The segment runs by the rectangle's size from (-100, -50) to (0, 0), so it enters the
    // outline from outside. From (300, 300) it ends at (400, 350) and stays clear.
    EXPECT_TRUE(whisk->checkIntersectsRectSkAni(Vec2{-100, -50}, far));
    EXPECT_FALSE(whisk->checkIntersectsRectSkAni(Vec2{300, 300}, far));
    // A segment wholly inside the outline meets no edge.
    EXPECT_FALSE(whisk->checkIntersectsRectSkAni(Vec2{0, 0}, engine::Rect{500, 500, 10, 5}));
}

TEST_F(SkCookingToolsTest, GoingHomeGlidesAt1200UnitsASecondThenStandsWithTouchBack)
{
    Blender* mixer = Blender::create();
    ASSERT_NE(mixer, nullptr);
    scene->addChild(mixer);
    mixer->setInitPos(Vec2{100, 100});
    mixer->setPosition(Vec2{100, 700});
    mixer->setTouchEnable(false);
    mixer->playAniByType(ESKCOOKINGTOOL_ANI_TAKE_UP);
    bool called = false;
    // The tool is 600 units above its home, so the glide lasts 600 / 1200 = 0.5 s. At 0.25 s it
    // should be near y 400, and 0.55 s is past the end.
    mixer->moveToInitPos(engine::CallFunc::create([&called] { called = true; }));
    seconds(0.25f);
    EXPECT_NEAR(mixer->getPositionY(), 400.0f, 25.0f);
    EXPECT_FALSE(called);
    seconds(0.3f);
    EXPECT_TRUE(called);
    EXPECT_EQ(mixer->getPosition(), Vec2(100, 100));
    EXPECT_TRUE(mixer->getTouchEnable());
    EXPECT_EQ(mixer->getSkCookingToolAni()->getCurrentAnimationName(), "stand");

    // From home it takes no time and still gives touch back.
    mixer->setTouchEnable(false);
    called = false;
    mixer->moveToInitPos(engine::CallFunc::create([&called] { called = true; }));
    frames(1);
    EXPECT_TRUE(called);
    EXPECT_TRUE(mixer->getTouchEnable());
}

TEST_F(SkCookingToolsTest, TheMixerHasTheBoneItsSprayHangsOn)
{
    Blender* mixer = Blender::create();
    ASSERT_NE(mixer, nullptr);
    const engine::skeleton::Bone* bone = mixer->getSkCookingToolAni()->findBone("effect");
    ASSERT_NE(bone, nullptr);
    EXPECT_LT(bone->getWorldY(), 0.0f);
}

class SkCookingToolsBrokenTest : public CookingFixture {
protected:
    void SetUp() override
    {
        // The broken file has to be in the folder before setUpWith starts the fixture on that
        // content.
        env.folder.write("content/Ani/jiaobanqi_01.json", "{ not a skeleton");
        setUpWith({env.folder / "content"});
    }
};

TEST_F(SkCookingToolsBrokenTest, AToolWhoseSkeletonDoesNotLoadIsNotMadeAndAnEmptyOutlineNeverHits)
{
    EXPECT_EQ(Stirrer::create(), nullptr);
    EXPECT_TRUE(env.logged("jiaobanqi_01"));
    EXPECT_NE(Blender::create(), nullptr);

    Blender* mixer = Blender::create();
    mixer->setSkTouchPoly(engine::skeleton::Polygon{});
    EXPECT_FALSE(mixer->checkTouchInSkAni(Vec2{0, 0}));
    // The segment would run from (-1000, -1000) to (1000, 1000), straight through the origin, so
    // the miss comes from the empty outline and not from the distance.
    EXPECT_FALSE(mixer->checkIntersectsRectSkAni(Vec2{-1000, -1000}, engine::Rect{0, 0, 2000, 2000}));
}

TEST_F(SkCookingToolsTest, TheColdAirStretchesWithTheScreenAndStreamsOnceShown)
{
    // The scales are globals that outlive this test. They are put back right after create and
    // before the first ASSERT, because a failing ASSERT leaves the function at once and would keep
    // the altered values for later tests.
    const float savedW = DZ_SCALE_W;
    const float savedH = DZ_SCALE_H;
    DZ_SCALE_W = 1.0f;
    DZ_SCALE_H = 1.25f;
    CoolAir* air = CoolAir::create();
    DZ_SCALE_W = savedW;
    DZ_SCALE_H = savedH;
    ASSERT_NE(air, nullptr);
    EXPECT_FLOAT_EQ(air->getSkeleton()->getScaleY(), 1.25f);
    EXPECT_EQ(air->getSkeleton()->getCurrent(0), nullptr);
    // Hidden and paused beforehand, so that showCoolAir has to undo both as well as start the
    // looping animation.
    air->setVisible(false);
    air->getSkeleton()->pause();
    air->showCoolAir();
    EXPECT_TRUE(air->isVisible());
    EXPECT_FALSE(air->getSkeleton()->isAnimationPaused());
    EXPECT_EQ(air->getSkeleton()->getCurrentAnimationName(), "animation");
    EXPECT_TRUE(air->getSkeleton()->getCurrent(0)->isLoop());
}

} // namespace
