#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Vec2.h"

namespace engine::particles {

// One live particle. It moves in its emission space: the emitter's space at the moment it was
// emitted, with the emission centre at the origin; `frame` maps that space into the system's
// simulation space (world, parent or node space, by the system's position type).
struct Particle {
    Vec2 position;
    AffineTransform frame;
    float timeToLive = 0.0f; // seconds

    Color4F color, deltaColor; // deltas a second
    float size = 0.0f, deltaSize = 0.0f;
    float rotation = 0.0f, deltaRotation = 0.0f; // degrees, clockwise

    // Gravity mode.
    Vec2 velocity;
    float radialAccel = 0.0f, tangentialAccel = 0.0f;

    // Radius mode: position = centre + radius along angle (degrees, counter-clockwise).
    Vec2 centre;
    float angle = 0.0f, degreesPerSecond = 0.0f;
    float radius = 0.0f, deltaRadius = 0.0f;
};

} // namespace engine::particles
