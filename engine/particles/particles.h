#pragma once

// What the game may use of engine/particles.
#include "engine/particles/ParticleBatchNode.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/particles/ParticleRandom.h"
#include "engine/particles/ParticleSystem.h"
