#pragma once

// What the game may use of engine/platform.
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
