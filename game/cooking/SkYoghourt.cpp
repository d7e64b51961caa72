/*
 * Builds a listening skeleton and leaves its events to a shared handler.
 */
#include "game/cooking/SkYoghourt.h"

void SkYoghourt::initSkAni()
{
    createSkeleton(true);
}

void SkYoghourt::skAniEventListener(int, const engine::skeleton::Event& event)
{
    playSoundOrFollowEffect(event);
}
