/*
 * A small PCG-style random generator and the source of its seeds. reseed sets a 64-bit state that
 * next advances on each call, so equal seeds give equal sequences. nextSystemSeed combines a
 * program-wide seed with a running count; setGlobalSeed restarts the count, so the same order of
 * requests yields the same seeds again.
 */
#include "engine/particles/ParticleRandom.h"

#include <atomic>

namespace engine::particles {

namespace {
constexpr std::uint64_t MULTIPLIER = 6364136223846793005ull;
constexpr std::uint64_t INCREMENT = 1442695040888963407ull;

// Spreads consecutive seeds over the whole state space.
std::uint64_t splitMix64(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

struct GlobalSeed {
    std::atomic<std::uint64_t> seed{0};
    std::atomic<std::uint64_t> systems{0};
};

GlobalSeed& globalSeed()
{
    static GlobalSeed global;
    return global;
}
} // namespace

void ParticleRandom::reseed(std::uint64_t seed)
{
    state_ = splitMix64(seed);
    next();
}

std::uint32_t ParticleRandom::next()
{
    const std::uint64_t old = state_;
    state_ = old * MULTIPLIER + INCREMENT;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    // Rotates right by the top five bits of the old state. The mask turns a left shift of 32,
    // undefined for 32 bits, into 0 when the rotation is 0.
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

float ParticleRandom::next01()
{
    // 24 random bits: every value is exact in a float and below 1.
    return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f);
}

void ParticleRandom::setGlobalSeed(std::uint64_t seed)
{
    globalSeed().seed = seed;
    globalSeed().systems = 0;
}

std::uint64_t ParticleRandom::nextSystemSeed()
{
    return splitMix64(globalSeed().seed.load() ^ splitMix64(globalSeed().systems++));
}

} // namespace engine::particles
