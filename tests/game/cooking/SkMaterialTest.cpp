#include "game/cooking/SkMaterialBase.h"
#include "game/cooking/SkMaterialManager.h"
#include "tests/game/cooking/CookingFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using cooking_test::CookingFixture;
using engine::Size;
using engine::Vec2;

SkMaterialManager* registry()
{
    return SkMaterialManager::getInstance();
}

// The actor of `type`, attached to the scene at `at` (its home), as a station would place it.
SkMaterialBase* placeActor(engine::Scene* scene, int type, Vec2 at)
{
    // A kind that the registry cannot build gives null, which is passed on for the caller to
    // check.
    SkMaterialBase* actor = registry()->getMaterial(type);
    if (actor != nullptr) {
        scene->addChild(actor);
        actor->setPosition(at);
        // Home is the same point as the position, so a later moveToInitPos has no distance to
        // cover unless the test moves the actor first.
        actor->setInitPos(at);
        actor->setTag(type);
    }
    return actor;
}

// Walks the skeleton's direct children, because several particles can carry the same tag at once
// and a lookup by tag gives only a single node.
int countEffectParticles(SkMaterialBase* actor)
{
    int count = 0;
    for (engine::Node* child : actor->getAni()->getChildren()) {
        count += child->getTag() == SkMaterialBase::EFFECT_PARTICLE_TAG ? 1 : 0;
    }
    return count;
}

using SkMaterialActorTest = CookingFixture;

// Every kind's skeleton carries the row's animations, the touch box and the effect bones, and
// its actor starts idle with a touch polygon around it.
TEST_F(SkMaterialActorTest, EveryKindIsBuiltFromItsRowAndSkeleton)
{
    // The loop relies on the kinds being consecutive numbers from the egg to the water.
    for (int type = ESKMATERIAL_EGG; type <= ESKMATERIAL_WATER; ++type) {
        SCOPED_TRACE(type);
        SkMaterialBase* actor = placeActor(scene, type, {320, 480});
        ASSERT_NE(actor, nullptr);
        EXPECT_EQ(actor->getSkMaterialType(), type);
        EXPECT_EQ(actor->getSkMaterialState(), ESKMATERIAL_STATE_IDLE);
        engine::skeleton::SkeletonAnimation* ani = actor->getAni();
        ASSERT_TRUE(ani->isLoaded());
        EXPECT_EQ(ani->getParent(), actor);
        EXPECT_EQ(ani->getLocalZOrder(), 1);
        EXPECT_EQ(ani->getCurrentAnimationName(), "idle");
        const SkMaterialInfo* row = actor->getInfo();
        for (const std::string& name :
             {row->getAniIdle(), row->getAniTakeUp(), row->getAniPour(), row->getAniRemindTakeUp(),
              row->getAniRemindPour(), row->getAniRemindOnBowl(), row->getAniEffectTakeUp(), row->getAniEffectPutDown(),
              row->getAniEffectOnBowl()}) {
            // "null" in the row stands for an animation that the kind does without; any other name
            // has to exist in the skeleton.
            EXPECT_TRUE(name == "null" || ani->hasAnimation(name)) << name;
        }
        EXPECT_NE(ani->findBone("effect"), nullptr);
        EXPECT_GE(actor->getSkTouchPoly().vertices.size(), 3u);
        EXPECT_TRUE(actor->checkTouchInSkAni({0, 40}));
        EXPECT_FALSE(actor->checkTouchInSkAni({0, 400}));
    }
    SkMaterialBase* sugar = registry()->getMaterial(ESKMATERIAL_SUGAR);
    EXPECT_NE(sugar->getAni()->findBone("effect01"), nullptr);
    EXPECT_NE(sugar->getAni()->findBone("effect02"), nullptr);
}

TEST_F(SkMaterialActorTest, RegistryMakesOneActorPerKindAndNoneOutsideTheKinds)
{
    EXPECT_EQ(registry()->getMaterial(0), nullptr);
    EXPECT_EQ(registry()->getMaterial(11), nullptr);
    EXPECT_EQ(registry()->getMaterial(-3), nullptr);
    SkMaterialBase* egg = placeActor(scene, ESKMATERIAL_EGG, {100, 100});
    // A second request returns the living actor instead of building another.
    EXPECT_EQ(registry()->getMaterial(ESKMATERIAL_EGG), egg);

    registry()->clearMaterial(ESKMATERIAL_EGG);
    // Clearing frees the kind's place at once, so the next request builds an actor that has no
    // parent yet and can be added to the scene.
    EXPECT_EQ(registry()->findMaterial(ESKMATERIAL_EGG), nullptr);
    SkMaterialBase* fresh = placeActor(scene, ESKMATERIAL_EGG, {100, 100});
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getParent(), scene);
}

TEST_F(SkMaterialActorTest, AnActorDestroyedWithItsParentLeavesTheRegistry)
{
    engine::Node* holder = engine::Node::create();
    scene->addChild(holder);
    SkMaterialBase* milk = registry()->getMaterial(ESKMATERIAL_MILK);
    holder->addChild(milk);
    scene->removeChild(holder);
    frames(1);
    EXPECT_EQ(registry()->findMaterial(ESKMATERIAL_MILK), nullptr);
    // A destroyed actor that stayed registered would leave this lookup with a dangling pointer.
    EXPECT_EQ(registry()->checkTouchSkMaterial({0, 40}), nullptr);
}

// A registry that goes before the actors it made (the game torn down first) is not reached by
// their destructors, whether they were still registered or already let go.
TEST_F(SkMaterialActorTest, AnActorOutlivingItsRegistryDiesWithoutReachingIt)
{
    for (const bool clearedFirst : {false, true}) {
        SCOPED_TRACE(clearedFirst ? "cleared first" : "still registered");
        auto* own = new SkMaterialManager(); // its one reference is released below
        SkMaterialBase* water = own->getMaterial(ESKMATERIAL_WATER);
        ASSERT_NE(water, nullptr);
        scene->addChild(water);
        if (clearedFirst) {
            own->clearAllMaterial();
        }
        own->release();
        scene->removeChild(water);
        frames(1);
        EXPECT_EQ(scene->getChildrenCount(), 0u);
    }
    EXPECT_EQ(registry()->findMaterial(ESKMATERIAL_WATER), nullptr);
}

TEST_F(SkMaterialActorTest, ClearAllPausesAndRemovesEveryActorAtTheNextStep)
{
    SkMaterialBase* flour = placeActor(scene, ESKMATERIAL_FLOUR, {100, 500});
    SkMaterialBase* sugar = placeActor(scene, ESKMATERIAL_SUGAR, {300, 500});
    registry()->clearAllMaterial();
    EXPECT_EQ(registry()->findMaterial(ESKMATERIAL_FLOUR), nullptr);
    EXPECT_EQ(registry()->findMaterial(ESKMATERIAL_SUGAR), nullptr);
    // The registry has already let go, but both nodes are still children of the scene until it is
    // stepped, which is why the flour's pointer can be read here.
    EXPECT_TRUE(flour->getAni()->isAnimationPaused());
    EXPECT_EQ(scene->getChildrenCount(), 2u);
    (void)sugar;
    frames(2);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(SkMaterialActorTest, TouchFindsTheLowerKindWhereActorsOverlapWhateverTheirStateOrVisibility)
{
    SkMaterialBase* water = placeActor(scene, ESKMATERIAL_WATER, {300, 300});
    SkMaterialBase* sugar = placeActor(scene, ESKMATERIAL_SUGAR, {310, 300});
    // Everything is set against the sugar: the water gets the higher z-order, and the sugar is
    // hidden and already pouring. It still wins where both are hit, since the lower kind number
    // decides.
    water->setLocalZOrder(5);
    sugar->setVisible(false);
    sugar->setSkMaterialState(ESKMATERIAL_STATE_POURING);
    struct Case {
        Vec2 world;
        SkMaterialBase* expected;
    };
    const Case cases[] = {
        {{305, 340}, sugar},   // both: the lower kind
        {{245, 340}, water},   // the jug's side only
        {{300, 700}, nullptr}, // above both
    };
    for (const Case& c : cases) {
        EXPECT_EQ(registry()->checkTouchSkMaterial(c.world), c.expected) << c.world.x << ", " << c.world.y;
    }
    // A scaled actor is hit in its skeleton's coordinates.
    water->setScale(2.0f);
    // The point is (-100, 40) from the water's position, which at scale 2 becomes (-50, 20) in the
    // actor's own coordinates.
    EXPECT_EQ(registry()->checkTouchSkMaterial({200, 340}), water);
}

// The touch polygon: the square from (-50, 0) to (50, 100).
class SkMaterialHitTest : public CookingFixture {
protected:
    void SetUp() override
    {
        CookingFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        actor = placeActor(scene, ESKMATERIAL_MANGO, {0, 0});
        actor->setSkTouchPoly({{{-50, 0}, {50, 0}, {50, 100}, {-50, 100}}});
    }
    SkMaterialBase* actor = nullptr;
};

// The check follows one segment, from the rectangle's lower left corner to its upper right one,
// and reports a hit when that meets an edge of the polygon. The point passed in is the rectangle's
// centre, whereas for the cooking tools the segment starts at the point.
TEST_F(SkMaterialHitTest, RectangleCountsOnlyWhenItsRisingDiagonalCrossesTheOutline)
{
    struct Case {
        const char* what;
        Vec2 centre;
        Size size;
        bool hit;
    };
    // Centre (60, 110) with size 40 x 40 gives the segment (40, 90) to (80, 130), which meets the
    // square at its corner (50, 100). Centre (-140, 150) with 400 x 400 gives (-340, -50) to (60,
    // 350), which passes above the square although the rectangle covers it. Centre (-60, 40) with
    // 20 x 20 ends at (-50, 50), exactly on the left edge, and that counts.
    const Case cases[] = {
        {"diagonal through the square", {0, 50}, {300, 300}, true},
        {"diagonal crossing one corner", {60, 110}, {40, 40}, true},
        {"far away", {400, 400}, {100, 100}, false},
        {"square inside the rectangle, off the diagonal", {-140, 150}, {400, 400}, false},
        {"diagonal wholly inside the square", {0, 50}, {20, 20}, false},
        {"falling diagonal would cross, rising does not", {-60, 110}, {40, 40}, false},
        {"diagonal ending on the edge", {-60, 40}, {20, 20}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(actor->checkIntersectsRectSkAni(c.centre, c.size), c.hit) << c.what;
    }
}

TEST_F(SkMaterialHitTest, TouchUsesTheEvenOddRuleOverThePolygon)
{
    struct Case {
        Vec2 point;
        bool inside;
    };
    // Apart from the centre, the points lie one unit inside or outside an edge. None lies on an
    // edge, so the result there is left open.
    const Case cases[] = {{{0, 50}, true}, {{-49, 1}, true}, {{51, 50}, false}, {{0, -1}, false}, {{0, 101}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(actor->checkTouchInSkAni(c.point), c.inside) << c.point.x << ", " << c.point.y;
    }
}

TEST_F(SkMaterialActorTest, AnimationByIndexFollowsTheRowAndIgnoresIndicesOutsideIt)
{
    SkMaterialBase* flour = placeActor(scene, ESKMATERIAL_FLOUR, {200, 200});
    flour->playAniByAniIndex(ESKMATERIAL_ANI_POUR, false);
    EXPECT_EQ(flour->getCurAniName(), "pour");
    EXPECT_EQ(flour->getAni()->getCurrentAnimationName(), "pour");

    // The row holds nine names, so 9 is already past the last index. Neither call may touch the
    // stored name or the running animation.
    flour->playAniByAniIndex(9, true);
    flour->playAniByAniIndex(-1, true);
    EXPECT_EQ(flour->getCurAniName(), "pour");
    EXPECT_EQ(flour->getAni()->getCurrentAnimationName(), "pour");

    // "null" in the row: the name says so, the skeleton and polygon stay.
    const auto polygonBefore = flour->getSkTouchPoly().vertices;
    flour->playAniByAniIndex(ESKMATERIAL_ANI_REMIND_POUR, false);
    EXPECT_EQ(flour->getCurAniName(), "null");
    EXPECT_EQ(flour->getAni()->getCurrentAnimationName(), "pour");
    EXPECT_EQ(flour->getSkTouchPoly().vertices, polygonBefore);

    flour->playAniByAniIndex(ESKMATERIAL_ANI_EFFECT_TAKE_UP, false);
    flour->playAniByAniIndex(ESKMATERIAL_ANI_EFFECT_PUT_DOWN, false);
    EXPECT_EQ(env.countEffectPlays("effect_takeprops"), 1);
    EXPECT_EQ(env.countEffectPlays("effect_propsputright"), 1);
}

class SkMaterialNullRowTest : public CookingFixture {
protected:
    // Starts the fixture on the test data folder instead of the default content, so that the
    // actors are built from the table kept there.
    void SetUp() override { setUpWith({CAKESHOP_TEST_DATA_DIR "/game/cooking"}); }
};

TEST_F(SkMaterialNullRowTest, EffectSoundsPlayEvenWithoutTheirAnimation)
{
    SkMaterialBase* egg = placeActor(scene, ESKMATERIAL_EGG, {200, 200});
    ASSERT_NE(egg, nullptr);
    // The sound belongs to the index and not to the animation: the skeleton stays in "idle"
    // through both calls, yet each sound plays once.
    egg->playAniByAniIndex(ESKMATERIAL_ANI_EFFECT_TAKE_UP, false);
    egg->playAniByAniIndex(ESKMATERIAL_ANI_EFFECT_PUT_DOWN, false);
    EXPECT_EQ(env.countEffectPlays("effect_takeprops"), 1);
    EXPECT_EQ(env.countEffectPlays("effect_propsputright"), 1);
    EXPECT_EQ(egg->getCurAniName(), "null");
    EXPECT_EQ(egg->getAni()->getCurrentAnimationName(), "idle");
    // This table has no sugar row: no actor.
    EXPECT_EQ(registry()->getMaterial(ESKMATERIAL_SUGAR), nullptr);
}

TEST_F(SkMaterialActorTest, GlidesAt1200UnitsASecond)
{
    SkMaterialBase* water = placeActor(scene, ESKMATERIAL_WATER, {100, 100});
    int arrived = 0;
    water->setPosition({700, 100}); // 600 units from home: half a second
    water->setSkMaterialState(ESKMATERIAL_STATE_HELD);
    water->moveToInitPos(engine::CallFunc::create([&arrived] { ++arrived; }));
    seconds(0.25f);
    // After 0.25 s 300 of the 600 units are covered, so x is 400. The tolerance of 12 units equals
    // 0.01 s of travel.
    EXPECT_NEAR(water->getPositionX(), 400.0f, 12.0f);
    EXPECT_EQ(arrived, 0);
    seconds(0.27f);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(water->getPosition(), Vec2(100, 100));
    EXPECT_EQ(water->getSkMaterialState(), ESKMATERIAL_STATE_IDLE);
    EXPECT_EQ(water->getAni()->getCurrentAnimationName(), "idle");

    // Already home: no time, the callback still runs.
    water->moveToInitPos(engine::CallFunc::create([&arrived] { ++arrived; }));
    frames(1);
    EXPECT_EQ(arrived, 2);

    // 240 units upwards take 0.2 s. Of the three glides only this one plays the put-down sound,
    // hence the count of 1 below.
    water->moveToPosAndPutDownWithEffect({100, 340}, engine::CallFunc::create([&arrived] { ++arrived; }));
    seconds(0.21f);
    EXPECT_EQ(arrived, 3);
    EXPECT_EQ(water->getAni()->getCurrentAnimationName(), "effect_put_down");
    EXPECT_EQ(env.countEffectPlays("effect_propsputright"), 1);
}

TEST_F(SkMaterialActorTest, ReminderOnTheBowlEndsPlacedAfterOnePointTwoSeconds)
{
    SkMaterialBase* sugar = placeActor(scene, ESKMATERIAL_SUGAR, {300, 300});
    sugar->setSkMaterialState(ESKMATERIAL_STATE_MOVING);
    sugar->playAniByAniIndexWithRemindPour();
    seconds(0.25f);
    EXPECT_EQ(sugar->getAni()->getCurrentAnimationName(), "remind_on_bowl");
    // 0.25 s and 0.9 s make 1.15 s, still short of the 1.2 s; the last 0.1 s goes past it.
    seconds(0.9f);
    EXPECT_EQ(sugar->getSkMaterialState(), ESKMATERIAL_STATE_MOVING);
    seconds(0.1f);
    EXPECT_EQ(sugar->getSkMaterialState(), ESKMATERIAL_STATE_PLACED);
}

TEST_F(SkMaterialActorTest, EachKindPoursForItsOwnTime)
{
    struct Case {
        ESKMATERIAL_TYPE type;
        float seconds;
    };
    const Case cases[] = {{ESKMATERIAL_EGG, 1.0f},      {ESKMATERIAL_SUGAR, 3.0f},    {ESKMATERIAL_JAM, 3.0f},
                          {ESKMATERIAL_YOGHOURT, 3.3f}, {ESKMATERIAL_ICECREAM, 3.3f}, {ESKMATERIAL_MANGO, 3.0f},
                          {ESKMATERIAL_CANDY, 3.0f},    {ESKMATERIAL_MILK, 3.0f},     {ESKMATERIAL_FLOUR, 3.0f},
                          {ESKMATERIAL_WATER, 3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SkMaterialBase* actor = placeActor(scene, c.type, {320, 300});
        float elapsed = -1.0f;
        float clock = 0.0f;
        // The clock adds up the frame times on the actor itself, and the callback copies it into
        // elapsed. While elapsed is -1 the pour has not ended.
        actor->schedule([&clock](float dt) { clock += dt; }, 0.0f, "clock");
        actor->playAniByAniIndexWithPour(engine::CallFunc::create([&] { elapsed = clock; }));
        // The pour starts after a lead of about 0.1 s, which these frames get past before state
        // and animation are read.
        frames(7);
        EXPECT_EQ(actor->getSkMaterialState(), ESKMATERIAL_STATE_POURING);
        EXPECT_EQ(actor->getAni()->getCurrentAnimationName(), "pour");
        // The limit of 300 frames ends the wait if the callback never comes; elapsed is then still
        // -1 and the check below fails.
        for (int frame = 0; frame < 300 && elapsed < 0.0f; ++frame) {
            frames(1);
        }
        // The expected time is the lead plus the pour, for the egg 0.1 + 1.0 = 1.1 s. The callback
        // can only land on a frame, so the margin is one and a half frames.
        EXPECT_NEAR(elapsed, 0.1f + c.seconds, 1.5f * FRAME);
        registry()->clearMaterial(c.type);
    }
}

TEST_F(SkMaterialActorTest, PourEventsPlaySoundsAndHangParticlesOnTheSkeleton)
{
    SkMaterialBase* sugar = placeActor(scene, ESKMATERIAL_SUGAR, {200, 300});
    SkMaterialBase* flour = placeActor(scene, ESKMATERIAL_FLOUR, {450, 300});
    SkMaterialBase* milk = placeActor(scene, ESKMATERIAL_MILK, {320, 600});
    for (SkMaterialBase* actor : {sugar, flour, milk}) {
        actor->playAniByAniIndex(ESKMATERIAL_ANI_POUR, false);
    }
    seconds(1.0f); // the sound, and the first "effect"
    EXPECT_EQ(env.countEffectPlays("effect_spillsuger"), 1);
    EXPECT_EQ(env.countEffectPlays("effect_daomianfen"), 1);
    // One "effect" event gives the sugar three new particles and the flour a single cloud. The
    // next event adds three more to the sugar, while the flour keeps its one cloud.
    EXPECT_EQ(countEffectParticles(sugar), 3);
    EXPECT_EQ(countEffectParticles(flour), 1);
    engine::Node* cloud = flour->getAni()->getChildByTag(SkMaterialBase::EFFECT_PARTICLE_TAG);
    // The cloud is pushed far away on purpose: it can only be back at the bone below if the second
    // event places it again.
    cloud->setPosition({999, 999});
    seconds(0.6f); // the second "effect" moves the same cloud back to the mouth
    EXPECT_EQ(countEffectParticles(sugar), 6);
    EXPECT_EQ(countEffectParticles(flour), 1);
    const engine::skeleton::Bone* mouth = flour->getAni()->findBone("effect");
    EXPECT_EQ(flour->getAni()->getChildByTag(SkMaterialBase::EFFECT_PARTICLE_TAG), cloud);
    // The bone's world coordinates are those of the skeleton, and the cloud, as the skeleton's
    // child, is positioned in the same ones.
    EXPECT_NEAR(cloud->getPositionX(), mouth->getWorldX(), 1.0f);
    EXPECT_NEAR(cloud->getPositionY(), mouth->getWorldY(), 1.0f);
    // The milk listens to nothing.
    EXPECT_EQ(env.countEffectPlays("effect_pouringwater"), 0);
    EXPECT_EQ(countEffectParticles(milk), 0);
}

} // namespace
