#pragma once

// What the game may use of engine/platform.
#include "engine/platform/Clock.h"
#include "engine/platform/ClockBackend.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HostMethodRegistry.h"
#include "engine/platform/HostValue.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/LocalTime.h"
#include "engine/platform/Log.h"
#include "engine/platform/SystemClock.h"
#include "engine/platform/VirtualClock.h"
