#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/particles/ParticleRandom.h"
#include "engine/particles/detail/Particle.h"

#include <vector>

namespace engine::particles {

// Emits and moves the particles of one emitter; knows nothing of nodes or drawing.
class ParticleSimulation {
public:
    explicit ParticleSimulation(const ParticleConfig& config = {}, std::uint64_t seed = 0);

    const ParticleConfig& getConfig() const { return config_; }
    // Takes effect for the particles emitted from now on.
    ParticleConfig& editConfig() { return config_; }
    // Fewer than are alive: the youngest go.
    void setTotalParticles(int total);
    void reseed(std::uint64_t seed) { random_.reseed(seed); }

    // Emits for dt seconds (while active), then moves every particle by dt and drops the dead.
    // emissionFrame maps the emitter's space into simulation space now.
    void update(float dt, const AffineTransform& emissionFrame);
    // No more emission; the live particles play out.
    void stop();
    // Emission starts again from the beginning of the duration; live particles are dropped.
    void reset();
    bool isActive() const { return active_; }
    bool isFull() const { return particles_.size() >= static_cast<std::size_t>(config_.totalParticles); }
    std::size_t getParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& getParticles() const { return particles_; }
    // Seconds since the start of emission.
    float getElapsed() const { return elapsed_; }

private:
    void emit(int count, const AffineTransform& emissionFrame);
    Particle makeParticle(const AffineTransform& emissionFrame);
    static bool step(Particle& particle, const ParticleConfig& config, float dt);

    ParticleConfig config_;
    ParticleRandom random_;
    std::vector<Particle> particles_;
    bool active_ = true;
    float elapsed_ = 0.0f;
    double emitCounter_ = 0.0;
};

} // namespace engine::particles
