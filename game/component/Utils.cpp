/*
 * Looks a sprite frame up by name in the shared cache and substitutes a fixed one on a miss.
 */
#include "game/component/Utils.h"

engine::render::SpriteFrame* Utils::getSpriteFrame(const std::string& name)
{
    auto& cache = engine::render::SpriteFrameCache::getInstance();
    if (engine::render::SpriteFrame* frame = cache.getSpriteFrameByName(name)) {
        return frame;
    }
    return cache.getSpriteFrameByName(FALLBACK_FRAME);
}
