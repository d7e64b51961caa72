#pragma once

#include <cstdint>
#include <random>

// The one source of the mini-games' randomness, so that a seeded run replays exactly. The host
// seeds it at launch; tests seed it per case.
class MiniRandom {
public:
    static void seed(std::uint32_t value);
    // A whole number from 0 to 2^31 - 1, as rand() gives.
    static int next();
    // next() modulo `modulo`; a modulo below 1 counts as 1 (answers 0).
    static int below(int modulo);

private:
    static std::mt19937& generator();
};
