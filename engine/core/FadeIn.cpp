/*
 * Fixes the end opacity of FadeTo at 255, so the duration alone rebuilds a clone.
 */
#include "engine/core/FadeIn.h"

namespace engine {

FadeIn* FadeIn::create(float seconds)
{
    return createAutoreleased<FadeIn>(seconds);
}

bool FadeIn::init(float seconds)
{
    return FadeTo::init(seconds, 255);
}

FadeIn* FadeIn::clone() const
{
    return create(duration_);
}

} // namespace engine
