/*
 * Draws every number from one shared Mersenne Twister, which starts from seed 1 until seed() is
 * called.
 */
#include "game/minigames/MiniRandom.h"

std::mt19937& MiniRandom::generator()
{
    static std::mt19937 engine(1u);
    return engine;
}

void MiniRandom::seed(std::uint32_t value)
{
    generator().seed(value);
}

int MiniRandom::next()
{
    // Dropping one of the 32 bits keeps the result non-negative in an int.
    return static_cast<int>(generator()() >> 1);
}

int MiniRandom::below(int modulo)
{
    return modulo < 1 ? 0 : next() % modulo;
}
