/*
 * Builds frame animations from sprite frames passed in directly or looked up by name in
 * SpriteFrameCache. Both ways end in addSpriteFrame, which drops nulls, so users of the list need
 * not test for them.
 */
#include "engine/render/Animation.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/detail/LogOnce.h"

namespace engine::render {

Animation* Animation::create()
{
    return createAutoreleased<Animation>();
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops)
{
    return createAutoreleased<Animation>(frames, delayPerUnit, loops);
}

bool Animation::init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops)
{
    for (SpriteFrame* frame : frames) {
        addSpriteFrame(frame);
    }
    // The setters clamp: a negative or NaN delay becomes 0, and 0 loops becomes 1.
    setDelayPerUnit(delayPerUnit);
    setLoops(loops);
    return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame)
{
    if (frame) {
        frames_.emplace_back(frame);
    }
}

void Animation::addSpriteFrameWithName(const std::string& frameName)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (!frame) {
        // Keyed by the frame's name, so asking again for the same missing frame adds no further
        // line.
        logOnce("frame:" + frameName, "animation frame not found: " + frameName);
        return;
    }
    addSpriteFrame(frame);
}

} // namespace engine::render
