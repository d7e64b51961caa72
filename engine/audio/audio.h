#pragma once

// What the game may use of engine/audio: background music, effects, and the recording seam.
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioOperation.h"
