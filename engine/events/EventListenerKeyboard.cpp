/*
 * Creates keyboard listeners autoreleased: retain or register one to keep it.
 */
#include "engine/events/EventListenerKeyboard.h"

namespace engine {

EventListenerKeyboard* EventListenerKeyboard::create()
{
    return createAutoreleased<EventListenerKeyboard>();
}

} // namespace engine
