/*
 * Listens to skeleton events but acts on "sound" alone, without particles.
 */
#include "game/cooking/SkEgg.h"

void SkEgg::initSkAni()
{
    createSkeleton(true);
}

void SkEgg::skAniEventListener(int, const engine::skeleton::Event& event)
{
    playSoundEvent(event);
}
