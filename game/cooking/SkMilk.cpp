/*
 * Builds the milk actor's skeleton with event listening switched off.
 */
#include "game/cooking/SkMilk.h"

void SkMilk::initSkAni()
{
    createSkeleton(false);
}
