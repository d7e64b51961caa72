/*
 * Fixes the end opacity of FadeTo at 0, so the duration alone rebuilds a clone.
 */
#include "engine/core/FadeOut.h"

namespace engine {

FadeOut* FadeOut::create(float seconds)
{
    return createAutoreleased<FadeOut>(seconds);
}

bool FadeOut::init(float seconds)
{
    return FadeTo::init(seconds, 0);
}

FadeOut* FadeOut::clone() const
{
    return create(duration_);
}

} // namespace engine
