/*
 * Connects skeleton events to the base's sound and single-particle handling.
 */
#include "game/cooking/SkJam.h"

void SkJam::initSkAni()
{
    createSkeleton(true);
}

void SkJam::skAniEventListener(int, const engine::skeleton::Event& event)
{
    playSoundOrFollowEffect(event);
}
