/*
 * Emits, ages and moves the particles of one emitter in a capped list. Each update first turns
 * elapsed time into a whole number of new particles, then checks the emission duration, then
 * advances the whole list, so a particle born in an update also moves by that update's full dt. At
 * birth a particle gets its start values and per-second rates from the config and the seeded
 * generator; later steps apply those rates without drawing random numbers again.
 */
#include "engine/particles/detail/ParticleSimulation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::particles {

namespace {
float radians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

Color4F clamped(Color4F c)
{
    return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
            std::clamp(c.a, 0.0f, 1.0f)};
}
} // namespace

ParticleSimulation::ParticleSimulation(const ParticleConfig& config, std::uint64_t seed)
    : config_(config), random_(seed)
{
    config_.totalParticles = std::max(0, config_.totalParticles);
    particles_.reserve(static_cast<std::size_t>(config_.totalParticles));
}

void ParticleSimulation::setTotalParticles(int total)
{
    config_.totalParticles = std::max(0, total);
    if (particles_.size() > static_cast<std::size_t>(config_.totalParticles)) {
        particles_.resize(static_cast<std::size_t>(config_.totalParticles));
    }
}

void ParticleSimulation::stop()
{
    active_ = false;
    emitCounter_ = 0.0;
}

// The random generator is not reseeded, so a restarted emitter goes on with the next numbers
// instead of repeating its first run.
void ParticleSimulation::reset()
{
    active_ = true;
    elapsed_ = 0.0f;
    emitCounter_ = 0.0;
    particles_.clear();
}

void ParticleSimulation::update(float dt, const AffineTransform& emissionFrame)
{
    // Written as a negation so that a NaN dt is turned away along with zero and negative ones.
    if (!(dt > 0.0f)) {
        return;
    }
    if (active_ && config_.emissionRate > 0.0f) {
        const auto room = static_cast<double>(config_.totalParticles) - static_cast<double>(particles_.size());
        emitCounter_ += static_cast<double>(dt) * config_.emissionRate;
        // Whole particles are emitted and the fraction is carried over: at 10 a second and dt 0.25
        // the counter reaches 2.5, emits 2 and keeps 0.5, and the next update reaches 3.0 and
        // emits 3.
        const double due = std::floor(emitCounter_);
        emitCounter_ -= due;
        // Capping by the room, which is at most the int total, also keeps the cast to int in range
        // after a very long dt.
        emit(static_cast<int>(std::min(due, std::max(0.0, room))), emissionFrame);
        if (isFull()) {
            // No burst of catching up when room frees again.
            emitCounter_ = 0.0;
        }
    }
    // Checked after emission, so a duration of 0 still emits for one update before it stops.
    if (active_ && config_.duration >= 0.0f) {
        elapsed_ += dt;
        if (elapsed_ >= config_.duration) {
            stop();
        }
    }
    // Swap-with-last removal; the order of particles only decides which of two overlapping
    // quads draws on top.
    for (std::size_t i = 0; i < particles_.size();) {
        if (step(particles_[i], config_, dt)) {
            ++i;
        } else {
            // i stays put, because the particle moved into this slot has not been stepped yet.
            particles_[i] = particles_.back();
            particles_.pop_back();
        }
    }
}

void ParticleSimulation::emit(int count, const AffineTransform& emissionFrame)
{
    const AffineTransform frame =
        emissionFrame * AffineTransform::translation(config_.sourcePosition.x, config_.sourcePosition.y);
    for (int i = 0; i < count; ++i) {
        particles_.push_back(makeParticle(frame));
    }
}

Particle ParticleSimulation::makeParticle(const AffineTransform& frame)
{
    const ParticleConfig& c = config_;
    // Each call draws one number, so the order of the calls below decides what a seed produces;
    // adding or moving one changes the particles that follow.
    const auto vary = [this](float value, float variance) { return value + variance * random_.nextMinus1To1(); };
    const auto varyColor = [&](Color4F value, Color4F variance) {
        const float r = vary(value.r, variance.r);
        const float g = vary(value.g, variance.g);
        const float b = vary(value.b, variance.b);
        return clamped({r, g, b, vary(value.a, variance.a)});
    };

    Particle p;
    p.frame = frame;
    p.timeToLive = std::max(0.0f, vary(c.life, c.lifeVar));
    // A life of 0 gives rates of 0 instead of dividing by zero; otherwise size 10 growing to 30
    // over 2 seconds gets 20 * 0.5 = 10 a second.
    const float perSecond = p.timeToLive > 0.0f ? 1.0f / p.timeToLive : 0.0f;
    const float offsetX = vary(0.0f, c.positionVar.x);
    p.position = {offsetX, vary(0.0f, c.positionVar.y)};

    p.color = varyColor(c.startColor, c.startColorVar);
    const Color4F end = varyColor(c.endColor, c.endColorVar);
    p.deltaColor = {(end.r - p.color.r) * perSecond, (end.g - p.color.g) * perSecond, (end.b - p.color.b) * perSecond,
                    (end.a - p.color.a) * perSecond};

    p.size = std::max(0.0f, vary(c.startSize, c.startSizeVar));
    const float endSize =
        c.endSize == ParticleConfig::SAME_AS_START ? p.size : std::max(0.0f, vary(c.endSize, c.endSizeVar));
    p.deltaSize = (endSize - p.size) * perSecond;

    p.rotation = vary(c.startSpin, c.startSpinVar);
    p.deltaRotation = (vary(c.endSpin, c.endSpinVar) - p.rotation) * perSecond;

    if (c.mode == EmitterMode::GRAVITY) {
        const float direction = radians(vary(c.angle, c.angleVar));
        const float speed = vary(c.speed, c.speedVar);
        p.velocity = {std::cos(direction) * speed, std::sin(direction) * speed};
        p.radialAccel = vary(c.radialAccel, c.radialAccelVar);
        p.tangentialAccel = vary(c.tangentialAccel, c.tangentialAccelVar);
    } else {
        p.centre = p.position;
        p.angle = vary(c.angle, c.angleVar);
        p.degreesPerSecond = vary(c.rotatePerSecond, c.rotatePerSecondVar);
        p.radius = vary(c.startRadius, c.startRadiusVar);
        p.deltaRadius = (vary(c.endRadius, c.endRadiusVar) - p.radius) * perSecond;
        p.position = p.centre + Vec2{std::cos(radians(p.angle)), std::sin(radians(p.angle))} * p.radius;
    }
    return p;
}

// False when the particle died.
bool ParticleSimulation::step(Particle& p, const ParticleConfig& config, float dt)
{
    p.timeToLive -= dt;
    if (p.timeToLive <= 0.0f) {
        return false;
    }
    if (config.mode == EmitterMode::GRAVITY) {
        // Radial and tangential pushes are taken from the emission centre.
        const Vec2 radial = p.position.normalized();
        const Vec2 tangential{-radial.y, radial.x};
        const Vec2 acceleration = radial * p.radialAccel + tangential * p.tangentialAccel + config.gravity;
        // Velocity changes before position, so this step already moves at the new speed: from
        // rest, a gravity of -100 and dt 0.1 give a velocity of -10 and a move of -1.
        p.velocity += acceleration * dt;
        p.position += p.velocity * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        p.position = p.centre + Vec2{std::cos(radians(p.angle)), std::sin(radians(p.angle))} * p.radius;
    }
    p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt, p.color.b + p.deltaColor.b * dt,
               p.color.a + p.deltaColor.a * dt};
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
    return true;
}

} // namespace engine::particles
