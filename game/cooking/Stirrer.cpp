/*
 * Builds the whisk: base set-up first, then, only if that succeeds, its skeleton.
 */
#include "game/cooking/Stirrer.h"

Stirrer* Stirrer::create()
{
    return engine::createAutoreleased<Stirrer>();
}

bool Stirrer::init()
{
    return SkCookingTools::init() && initSkStirrer();
}

bool Stirrer::initSkStirrer()
{
    return initSkeleton(SKELETON_JSON, SKELETON_ATLAS);
}
