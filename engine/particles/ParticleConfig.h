#pragma once

#include "engine/base/BlendFunc.h"
#include "engine/base/Color.h"
#include "engine/base/Vec2.h"

#include <string>

namespace engine::particles {

// Gravity: particles fly off at a speed and fall with gravity. Radius: they circle the emitter
// while their radius shrinks or grows.
enum class EmitterMode { GRAVITY = 0, RADIUS = 1 };

// Everything an emitter file says (docs/particle-format.md). "Var" fields are the variance:
// each particle takes value + variance x a random number in [-1, 1].
struct ParticleConfig {
    EmitterMode mode = EmitterMode::GRAVITY;
    float duration = -1.0f;               // seconds of emission; negative = endless
    int totalParticles = 100;             // the most alive at once
    float emissionRate = 100.0f;          // particles a second
    float life = 1.0f, lifeVar = 0.0f;    // seconds
    float angle = 90.0f, angleVar = 0.0f; // degrees, counter-clockwise from +x: 90 = up
    Vec2 sourcePosition;                  // the emission centre, design units from the node's origin
    Vec2 positionVar;

    Color4F startColor{1, 1, 1, 1}, startColorVar{0, 0, 0, 0};
    Color4F endColor{1, 1, 1, 0}, endColorVar{0, 0, 0, 0};
    float startSize = 16.0f, startSizeVar = 0.0f; // design units
    static constexpr float SAME_AS_START = -1.0f;
    float endSize = SAME_AS_START, endSizeVar = 0.0f;
    float startSpin = 0.0f, startSpinVar = 0.0f; // degrees, clockwise
    float endSpin = 0.0f, endSpinVar = 0.0f;

    // Gravity mode; units a second (squared).
    Vec2 gravity;
    float speed = 100.0f, speedVar = 0.0f;
    float radialAccel = 0.0f, radialAccelVar = 0.0f;
    float tangentialAccel = 0.0f, tangentialAccelVar = 0.0f;

    // Radius mode: from startRadius to endRadius over the life, turning rotatePerSecond degrees
    // a second counter-clockwise.
    float startRadius = 0.0f, startRadiusVar = 0.0f;
    float endRadius = 0.0f, endRadiusVar = 0.0f;
    float rotatePerSecond = 0.0f, rotatePerSecondVar = 0.0f;

    // As the file states it, for straight-alpha colours (SRC_ALPHA, ONE_MINUS_SRC_ALPHA).
    BlendFunc blend{BlendFunc::SRC_ALPHA, BlendFunc::ONE_MINUS_SRC_ALPHA};
    // The picture, as a path the TextureCache resolves; empty = the built-in soft dot.
    std::string textureFile;
};

} // namespace engine::particles
