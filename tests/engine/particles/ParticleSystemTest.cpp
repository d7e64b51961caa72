/*
 * Runs particle systems inside a live scene and checks how they finish, emit, move and load. A
 * test builds a system from a ParticleConfig or a plist file, puts it in the scene, steps time
 * with frames(n), then reads particle counts or world positions. The expected numbers take 60
 * frames to the second, so frames(30) is half a second. Positions are brought up to date by a
 * frame, so a moved node needs at least one more frame before its particles are read.
 */
#include "engine/particles/particles.h"
#include "tests/engine/particles/ParticleTestSupport.h"
#include "tests/support/FrameFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace engine::particles::testing {
namespace {

class ParticleSystemNode : public engine::testing::FrameFixture {
protected:
    // A system in the scene that was made in an earlier frame, so that the scene is its only owner.
    ParticleSystem* addSystem(const ParticleConfig& config, Node* parent = nullptr)
    {
        // The node tree keeps the system alive, so the returned pointer is usable only until the
        // system is removed from its parent.
        ParticleSystem* system = ParticleSystem::createWithConfig(config);
        (parent ? parent : &scene())->addChild(system);
        return system;
    }
};

TEST_F(ParticleSystemNode, AFinishedSystemRemovesItselfWhenItsLastParticleDies)
{
    // Emission ends at 0.25 s and the last particle lives 0.5 s longer, so the system is done near
    // 0.75 s, about frame 45. The checks at frames 30 and 60 lie on either side of that.
    ParticleConfig timed = steadyConfig();
    timed.duration = 0.25f;
    timed.life = 0.5f;
    ParticleSystem* burst = addSystem(timed);
    burst->setAutoRemoveOnFinish(true);
    ParticleConfig endless = timed;
    // A duration of -1 means that emission never ends, so auto-removal must never trigger for this
    // one.
    endless.duration = -1;
    ParticleSystem* stream = addSystem(endless);
    stream->setAutoRemoveOnFinish(true);
    ParticleSystem* kept = addSystem(timed); // finishes but stays

    frames(30);
    EXPECT_FALSE(burst->isActive());
    EXPECT_EQ(burst->getParent(), &scene()); // its particles still fly
    frames(30);
    // burst has left the scene, its only owner, so its pointer must not be used from here on. The
    // two children left are stream and kept.
    EXPECT_EQ(scene().getChildrenCount(), 2u);
    EXPECT_EQ(stream->getParent(), &scene());
    EXPECT_EQ(kept->getParent(), &scene());
    EXPECT_EQ(kept->getParticleCount(), 0);
    // Ten more seconds, many times the particle life, show that the endless system goes on
    // replacing its dead particles.
    frames(600);
    EXPECT_TRUE(stream->isActive());
    EXPECT_GT(stream->getParticleCount(), 0);
}

TEST_F(ParticleSystemNode, StopAndResetControlEmission)
{
    ParticleSystem* system = addSystem(steadyConfig());
    frames(10);
    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    // About ten particles exist by now and each lives one second, so the count may only stay or
    // fall while emission is stopped.
    const int count = system->getParticleCount();
    frames(5);
    EXPECT_LE(system->getParticleCount(), count);
    // A reset does two things at once: it drops the live particles and starts emission again.
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 0);
    frames(5);
    EXPECT_GT(system->getParticleCount(), 0);
}

// Both shifts are in world space, and the second is measured from where the first move left the
// particle, not from the start.
struct MoveCase {
    PositionType type;
    Vec2 expectedShiftAfterNodeMoves;   // the node moves by (50, 0) in its parent
    Vec2 expectedShiftAfterParentMoves; // then the parent moves by (0, 30)
};

class ParticlePositionType : public ParticleSystemNode, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ParticlePositionType, DecidesWhetherLiveParticlesFollowTheNode)
{
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    scene().addChild(parent);
    // With no speed and a life far longer than the test, a particle moves only if a node's
    // transform carries it.
    ParticleConfig still = steadyConfig();
    still.speed = 0;
    still.life = 100;
    ParticleSystem* system = addSystem(still, parent);
    system->setPositionType(GetParam().type);
    frames(10);
    // Without new or dying particles, index 0 names the same particle in each of the three
    // readings.
    system->stopSystem();
    const std::vector<Vec2> before = system->getParticleWorldPositions();
    ASSERT_FALSE(before.empty());
    // The system sits at (0, 0) in its parent, so its particles are born at the parent's own
    // place.
    EXPECT_TRUE(before[0].fuzzyEquals({100, 100}, 1e-3f));

    system->setPosition(50, 0);
    frames(1);
    const Vec2 afterNode = system->getParticleWorldPositions()[0];
    EXPECT_TRUE(afterNode.fuzzyEquals(before[0] + GetParam().expectedShiftAfterNodeMoves, 1e-3f))
        << afterNode.x << ", " << afterNode.y;

    // Only y changes, from 100 to 130. A GROUPED particle has then gone from (100, 100) to (150,
    // 100) to (150, 130), while a RELATIVE one stays at (100, 100) until this step and ends at
    // (100, 130).
    parent->setPosition(100, 130);
    frames(1);
    const Vec2 afterParent = system->getParticleWorldPositions()[0];
    EXPECT_TRUE(afterParent.fuzzyEquals(afterNode + GetParam().expectedShiftAfterParentMoves, 1e-3f))
        << afterParent.x << ", " << afterParent.y;
}

// FREE particles ignore both moves, RELATIVE ones follow the parent but not the node, and GROUPED
// ones follow both.
INSTANTIATE_TEST_SUITE_P(Types, ParticlePositionType,
                         ::testing::Values(MoveCase{PositionType::FREE, {0, 0}, {0, 0}},
                                           MoveCase{PositionType::RELATIVE, {0, 0}, {0, 30}},
                                           MoveCase{PositionType::GROUPED, {50, 0}, {0, 30}}));

// This uses the default position type, which has to leave live particles behind; with GROUPED the
// front one would move to (400, 300) too.
TEST_F(ParticleSystemNode, NewParticlesComeOutAtTheNodesCurrentPlace)
{
    ParticleConfig still = steadyConfig();
    still.speed = 0;
    still.life = 100;
    ParticleSystem* system = addSystem(still);
    system->setPosition(200, 300);
    frames(3);
    system->setPosition(400, 300);
    frames(1);
    const std::vector<Vec2> positions = system->getParticleWorldPositions();
    // Particles are listed oldest first, so the front one dates from before the move and the back
    // one from after it.
    ASSERT_GE(positions.size(), 2u);
    EXPECT_TRUE(positions.front().fuzzyEquals({200, 300}, 1e-3f));
    EXPECT_TRUE(positions.back().fuzzyEquals({400, 300}, 1e-3f));
}

TEST_F(ParticleSystemNode, ARotatedEmitterTurnsItsParticlesDirection)
{
    ParticleConfig right = steadyConfig();
    // A single particle makes index 0 certain, and its life of one second outlasts the 30 frames.
    right.totalParticles = 1;
    ParticleSystem* system = addSystem(right);
    system->setRotation(90); // clockwise: +x now points down
    frames(30);
    const Vec2 p = system->getParticleWorldPositions().at(0);
    EXPECT_NEAR(p.x, 0.0f, 1e-2f);
    // Half a second at 100 units a second is 50 units, and y grows upwards, so down is negative.
    // The tolerance of 1 is less than the 1.67 units flown in one frame.
    EXPECT_NEAR(p.y, -50.0f, 1.0f);
}

TEST_F(ParticleSystemNode, SystemsMadeAfterTheSameGlobalSeedMatch)
{
    ParticleConfig varied = steadyConfig();
    // Wide spreads in angle and speed make the positions depend on the random numbers drawn.
    varied.angleVar = 180;
    varied.speedVar = 60;
    const auto positionsAfterHalfASecond = [&] {
        // The seed has to be set before the system is made, since that is when it takes effect for
        // it.
        ParticleRandom::setGlobalSeed(99);
        ParticleSystem* system = addSystem(varied);
        frames(30);
        // The positions are copied out before the removal, which takes away the system's only
        // owner.
        std::vector<Vec2> positions = system->getParticleWorldPositions();
        system->removeFromParent();
        return positions;
    };
    const std::vector<Vec2> first = positionsAfterHalfASecond();
    const std::vector<Vec2> second = positionsAfterHalfASecond();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // The comparison is exact: equal seeds must repeat the same arithmetic, not merely come
        // close.
        EXPECT_EQ(first[i], second[i]);
    }
}

TEST_F(ParticleSystemNode, AMissingOrBrokenFileGivesAFinishedSystemThatLeavesQuietly)
{
    const std::string brokenFile = std::string(CAKESHOP_TEST_DATA_DIR) + "/particles/broken.plist";
    for (const std::string& file : {std::string("Particles/no_such_effect.plist"), brokenFile}) {
        // A fresh capture for each file keeps the log of the first from satisfying the check on
        // the second.
        engine::testing::LogCapture capture;
        ParticleSystem* system = ParticleSystem::create(file);
        ASSERT_NE(system, nullptr) << file;
        EXPECT_FALSE(system->isActive());
        EXPECT_FALSE(capture.lines().empty()) << file;
        system->setAutoRemoveOnFinish(true);
        scene().addChild(system);
        // With nothing to emit and no live particles, the system already counts as finished, so
        // one frame is enough to remove it.
        frames(1);
        EXPECT_EQ(scene().getChildrenCount(), 0u) << file;
    }
}

TEST_F(ParticleSystemNode, LoadsAGeneratedEffectWithItsTexture)
{
    const std::string file = std::string(CAKESHOP_SOURCE_DIR) + "/Resources/gallery/particles/firework.plist";
    engine::testing::LogCapture capture;
    ParticleSystem* firework = ParticleSystemQuad::create(file);
    ASSERT_NE(firework, nullptr);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(capture.lines().empty()) << capture.lines().front();
    EXPECT_EQ(firework->getTotalParticles(), 150);
    ASSERT_NE(firework->getTexture(), nullptr);
    EXPECT_EQ(firework->getTexture()->getPixelsWide(), 64);
    // Additive from the file; premultiplied textures draw it with ONE.
    EXPECT_EQ(firework->getDrawBlendFunc(), (BlendFunc{BlendFunc::ONE, BlendFunc::ONE}));
    scene().addChild(firework);
    frames(10);
    // All 150 particles are out within ten frames, a sixth of a second, and none has died yet.
    EXPECT_EQ(firework->getParticleCount(), 150);
}

} // namespace
} // namespace engine::particles::testing
