/*
 * Hands out an autoreleased record at its defaults: scale 1, no rotation, no type.
 */
#include "game/data/DecorativeInfo.h"

DecorativeInfo* DecorativeInfo::create()
{
    return engine::createAutoreleased<DecorativeInfo>();
}
