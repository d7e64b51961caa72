#pragma once

#include <cstdint>

namespace engine::particles {

// A small, fast, seedable generator (PCG32), so that the same seed gives the same particles on
// every run and every machine.
class ParticleRandom {
public:
    explicit ParticleRandom(std::uint64_t seed = 0) { reseed(seed); }
    void reseed(std::uint64_t seed);

    std::uint32_t next();
    // Uniform in [0, 1).
    float next01();
    // Uniform in [-1, 1).
    float nextMinus1To1() { return next01() * 2.0f - 1.0f; }

    // Every new particle system takes its seed from this sequence, which restarts whenever the
    // global seed is set (the headless host sets it from --seed; tests set it per case).
    static void setGlobalSeed(std::uint64_t seed);
    static std::uint64_t nextSystemSeed();

private:
    std::uint64_t state_ = 0;
};

} // namespace engine::particles
