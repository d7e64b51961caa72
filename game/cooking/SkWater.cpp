/*
 * Builds a listening skeleton and hands its events to a shared handler.
 */
#include "game/cooking/SkWater.h"

void SkWater::initSkAni()
{
    createSkeleton(true);
}

void SkWater::skAniEventListener(int, const engine::skeleton::Event& event)
{
    playSoundOrFollowEffect(event);
}
