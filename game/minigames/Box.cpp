/*
 * Chooses which of the armature's animations to play from the state given at init, and starts it
 * at once or after a delay. Both open methods go through playAfter.
 */
#include "game/minigames/Box.h"

#include "engine/core/core.h"

Box* Box::create(const std::string& armatureName, BOXSTATE state)
{
    return engine::createAutoreleased<Box>(armatureName, state);
}

bool Box::init(const std::string& armatureName, BOXSTATE state)
{
    if (!engine::armature::Armature::init(armatureName)) {
        return false;
    }
    state_ = state;
    return true;
}

void Box::playInitAnimation()
{
    getAnimation()->playWithIndex(state_ == BOXSTATE_CAT ? ANIMATION_CAT_SHOWN : ANIMATION_CLOSED);
}

void Box::playOpenAnimation(float delay)
{
    playAfter(delay, state_ == BOXSTATE_CAT ? ANIMATION_OPEN_CAT : ANIMATION_OPEN_EMPTY);
}

void Box::playOpenWrongAnimation(float delay)
{
    playAfter(delay, ANIMATION_OPEN_WRONG);
}

void Box::playAfter(float delay, int animation)
{
    // A zero or negative delay plays within this call, without creating an action.
    if (delay <= 0.0f) {
        getAnimation()->playWithIndex(animation);
        return;
    }
    runAction(engine::Sequence::create({engine::DelayTime::create(delay), engine::CallFunc::create([this, animation] {
                                            getAnimation()->playWithIndex(animation);
                                        })}));
}

engine::Rect Box::collisionRect() const
{
    const engine::Vec2 at = getPosition();
    const engine::Size size = getContentSize();
    // The rectangle starts at its lower left corner: a box of 100 by 80 at (200, 150) gives (150,
    // 110, 100, 80).
    return {at.x - 0.5f * size.width, at.y - 0.5f * size.height, size.width, size.height};
}
