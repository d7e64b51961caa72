/*
 * Runs the base class's init first and loads the skeleton only if that succeeds.
 */
#include "game/cooking/Blender.h"

Blender* Blender::create()
{
    return engine::createAutoreleased<Blender>();
}

bool Blender::init()
{
    return SkCookingTools::init() && initSkBlender();
}

bool Blender::initSkBlender()
{
    return initSkeleton(SKELETON_JSON, SKELETON_ATLAS);
}
