/*
 * Passes skeleton events to the shared sound and follow-the-bone handler.
 */
#include "game/cooking/SkFlour.h"

void SkFlour::initSkAni()
{
    createSkeleton(true);
}

void SkFlour::skAniEventListener(int, const engine::skeleton::Event& event)
{
    playSoundOrFollowEffect(event);
}
