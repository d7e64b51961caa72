/*
 * Attaches the event listener so that sounds and powder particles start.
 */
#include "game/cooking/SkIcecream.h"

void SkIcecream::initSkAni()
{
    createSkeleton(true);
}

void SkIcecream::skAniEventListener(int, const engine::skeleton::Event& event)
{
    playSoundOrFollowEffect(event);
}
