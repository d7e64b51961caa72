/*
 * A timed action whose only setting is its duration, from which clone() builds a fresh one.
 */
#include "engine/core/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float seconds)
{
    return createAutoreleased<DelayTime>(seconds);
}

bool DelayTime::init(float seconds)
{
    setDuration(seconds);
    return true;
}

DelayTime* DelayTime::clone() const
{
    return create(duration_);
}

} // namespace engine
