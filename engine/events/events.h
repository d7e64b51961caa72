#pragma once

// What the game may use of engine/events.
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListener.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/KeyCode.h"
#include "engine/events/NotificationCenter.h"
#include "engine/events/Touch.h"
