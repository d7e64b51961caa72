/*
 * Builds the mango's skeleton with skAniEventListener left unconnected.
 */
#include "game/cooking/SkMango.h"

void SkMango::initSkAni()
{
    createSkeleton(false);
}
