/*
 * Steps the particle simulation by hand, without any rendering, and checks counts, motion, colours
 * and repeatability. The tests start from a shared steady config, change the settings that matter
 * and advance the time in frames of 1/60 s. Motion is checked on a single particle whose path can
 * be worked out on paper, with tolerances that allow for the stepping. Other tests cover the
 * emitter's duration, the particle limit, seeding and the reset.
 */
#include "engine/particles/detail/ParticleSimulation.h"

#include "tests/engine/particles/ParticleTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>

namespace engine::particles::testing {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Rounding to the nearest frame matters: a quotient such as 17.9999 would lose a whole frame if it
// were cut off. A quarter of a second becomes 15 updates.
void run(ParticleSimulation& simulation, float seconds, const AffineTransform& frame = AffineTransform::identity())
{
    for (int i = 0; i < static_cast<int>(std::lround(seconds / FRAME)); ++i) {
        simulation.update(FRAME, frame);
    }
}

TEST(ParticleSimulation, AnEmitterWithADurationStopsThenEmptiesWhileAnEndlessOneGoesOn)
{
    ParticleConfig timed = steadyConfig();
    timed.duration = 0.5f;
    timed.life = 0.3f;
    ParticleSimulation burst(timed);
    ParticleConfig endless = timed;
    // A negative duration means that emission does not end; everything else equals the timed
    // emitter.
    endless.duration = -1.0f;
    ParticleSimulation stream(endless);

    run(burst, 0.25f);
    run(stream, 0.25f);
    EXPECT_TRUE(burst.isActive());
    EXPECT_GT(burst.getParticleCount(), 0u);

    // The time is now about 0.55 s, past the 0.5 s of emission, while particles born near the end
    // live until about 0.8 s. The next 0.35 s lead to 0.9 s, when all of them are gone.
    run(burst, 0.3f);
    EXPECT_FALSE(burst.isActive());
    EXPECT_GT(burst.getParticleCount(), 0u); // the last ones still fly
    run(burst, 0.35f);
    EXPECT_EQ(burst.getParticleCount(), 0u);

    run(stream, 10.0f);
    EXPECT_TRUE(stream.isActive());
    // 60 a second living 0.3 s: about 18 alive at any time.
    EXPECT_NEAR(static_cast<double>(stream.getParticleCount()), 18.0, 1.0);
}

TEST(ParticleSimulation, NeverHoldsMoreThanTotalParticles)
{
    ParticleConfig config = steadyConfig();
    config.totalParticles = 25;
    // At 1000 a second some 16 particles fall due in each frame, so the limit of 25 is reached by
    // the second one. With lives of 5 s none dies during the 2 s run, so the system is still full
    // afterwards.
    config.emissionRate = 1000;
    config.life = 5;
    ParticleSimulation simulation(config);
    for (int i = 0; i < 120; ++i) {
        simulation.update(FRAME, AffineTransform::identity());
        ASSERT_LE(simulation.getParticleCount(), 25u);
    }
    EXPECT_TRUE(simulation.isFull());
    // Lowering the limit drops the surplus at once, without waiting for an update.
    simulation.setTotalParticles(10);
    EXPECT_EQ(simulation.getParticleCount(), 10u);
    // One very long frame cannot overfill it either.
    simulation.update(100.0f, AffineTransform::identity());
    EXPECT_LE(simulation.getParticleCount(), 10u);
}

// The variances are what make the seed matter: without a spread, the random numbers would have
// nothing to change in these values.
ParticleConfig variedConfig()
{
    ParticleConfig config = steadyConfig();
    config.angleVar = 180;
    config.speedVar = 50;
    config.lifeVar = 0.5f;
    config.positionVar = {20, 20};
    config.startColorVar = {0.5f, 0.5f, 0.5f, 0};
    return config;
}

std::vector<float> positionsAfterOneSecond(std::uint64_t seed)
{
    // Each call builds a new simulation, so two calls share nothing but the seed. The flat list
    // lets a single comparison cover the number of particles, their order and four values of each.
    ParticleSimulation simulation(variedConfig(), seed);
    run(simulation, 1.0f);
    std::vector<float> values;
    for (const Particle& p : simulation.getParticles()) {
        values.insert(values.end(), {p.position.x, p.position.y, p.color.r, p.timeToLive});
    }
    return values;
}

TEST(ParticleSimulation, TheSameSeedGivesTheSameParticles)
{
    EXPECT_EQ(positionsAfterOneSecond(7), positionsAfterOneSecond(7));
    EXPECT_NE(positionsAfterOneSecond(7), positionsAfterOneSecond(8));
}

TEST(ParticleSimulation, TheGlobalSeedRestartsTheSequenceOfSystemSeeds)
{
    ParticleRandom::setGlobalSeed(42);
    const std::uint64_t first = ParticleRandom::nextSystemSeed();
    const std::uint64_t second = ParticleRandom::nextSystemSeed();
    EXPECT_NE(first, second);
    // Setting the same global seed again must start the sequence over, so the next system seed
    // equals the first one and not a third.
    ParticleRandom::setGlobalSeed(42);
    EXPECT_EQ(ParticleRandom::nextSystemSeed(), first);
    ParticleRandom::setGlobalSeed(43);
    EXPECT_NE(ParticleRandom::nextSystemSeed(), first);
}

// One particle, emitted in the first frame.
ParticleConfig singleParticle(float life)
{
    ParticleConfig config = steadyConfig();
    // The high rate makes a particle due in the very first frame and the limit of 1 keeps it
    // alone. Callers choose a life longer than their run, or a replacement could be emitted and
    // measured instead.
    config.totalParticles = 1;
    config.emissionRate = 1000;
    config.life = life;
    return config;
}

TEST(ParticleSimulation, GravityModeFliesAlongTheAngleAndFalls)
{
    ParticleConfig config = singleParticle(10);
    config.angle = 90; // up
    config.gravity = {0, -100};
    ParticleSimulation simulation(config);
    run(simulation, 1.0f);
    ASSERT_EQ(simulation.getParticleCount(), 1u);
    const Vec2 p = simulation.getParticles()[0].position;
    // y = 100 t - 50 t^2 at t = 1, within the step of 1/60 s frames.
    EXPECT_NEAR(p.x, 0.0f, 1e-3f);
    // Moving in 60 steps instead of continuously shifts the height by about 0.8, which the
    // tolerance of 2 covers.
    EXPECT_NEAR(p.y, 50.0f, 2.0f);
}

TEST(ParticleSimulation, RadiusModeCirclesTheCentreWhileTheRadiusChanges)
{
    ParticleConfig config = singleParticle(1);
    config.mode = EmitterMode::RADIUS;
    config.angle = 0;
    config.startRadius = 100;
    config.endRadius = 0;
    // At 180 degrees a second, half a second turns the particle by 90 degrees, while the radius
    // has gone from 100 to 50.
    config.rotatePerSecond = 180;
    ParticleSimulation simulation(config);
    run(simulation, 0.5f);
    ASSERT_EQ(simulation.getParticleCount(), 1u);
    const Vec2 p = simulation.getParticles()[0].position;
    // Half the life: half the radius, a quarter turn counter-clockwise from +x.
    EXPECT_NEAR(p.length(), 50.0f, 2.0f);
    // One frame turns the particle by 3 degrees and shrinks the radius by about 1.7, so both
    // tolerances allow for being one frame off.
    EXPECT_NEAR(std::atan2(p.y, p.x) * 180.0f / 3.14159265f, 90.0f, 4.0f);
}

TEST(ParticleSimulation, ColourAndSizeMoveFromStartToFinishOverTheLife)
{
    ParticleConfig config = singleParticle(1);
    config.startColor = {1, 0, 0, 1};
    config.endColor = {0, 0, 1, 0};
    config.startSize = 40;
    config.endSize = 0;
    ParticleSimulation simulation(config);
    run(simulation, 0.5f);
    ASSERT_EQ(simulation.getParticleCount(), 1u);
    const Particle& p = simulation.getParticles()[0];
    // Halfway through the life each channel stands midway between its ends and the size at 20. One
    // frame changes a channel by about 0.017 and the size by about 0.67, just inside the
    // tolerances.
    EXPECT_NEAR(p.color.r, 0.5f, 0.02f);
    EXPECT_NEAR(p.color.b, 0.5f, 0.02f);
    EXPECT_NEAR(p.color.a, 0.5f, 0.02f);
    EXPECT_NEAR(p.size, 20.0f, 1.0f);

    config.endSize = ParticleConfig::SAME_AS_START;
    // A new simulation is built for the changed config. The size must now not move at all, so it
    // is compared exactly with 40.
    ParticleSimulation same(config);
    run(same, 0.5f);
    EXPECT_EQ(same.getParticles()[0].size, 40.0f);
}

TEST(ParticleSimulation, ResetDropsTheParticlesAndEmitsAgain)
{
    ParticleConfig config = steadyConfig();
    config.duration = 0.2f;
    ParticleSimulation simulation(config);
    run(simulation, 0.5f);
    // The rest of the test means something only if emission has really ended, as it should have
    // after 0.5 s with a duration of 0.2 s.
    ASSERT_FALSE(simulation.isActive());
    simulation.reset();
    EXPECT_EQ(simulation.getParticleCount(), 0u);
    EXPECT_TRUE(simulation.isActive());
    // A short run within the renewed 0.2 s shows that the reset restarted the emission clock as
    // well, and did not just set the active flag.
    run(simulation, 0.1f);
    EXPECT_GT(simulation.getParticleCount(), 0u);
}

} // namespace
} // namespace engine::particles::testing
