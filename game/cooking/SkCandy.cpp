/*
 * Builds the candy's skeleton; only its start and end listeners are attached.
 */
#include "game/cooking/SkCandy.h"

void SkCandy::initSkAni()
{
    createSkeleton(false);
}
