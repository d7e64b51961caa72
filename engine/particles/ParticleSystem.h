#pragma once

#include "engine/base/BlendFunc.h"
#include "engine/base/RefPtr.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/particles/detail/ParticleSimulation.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine::particles {

// Where live particles stay when the system's node moves.
//  FREE: in the world: a moving emitter leaves a trail (the default).
//  RELATIVE: in the parent's space: they follow the parent, not the node.
//  GROUPED: in the node's space: they move, turn and scale with it.
enum class PositionType { FREE, RELATIVE, GROUPED };

// A particle emitter drawn as textured quads, one draw call per system. It runs while it is in a
// running scene (scheduled every frame); emission stops after its duration, and a finished system
// (not emitting, no particle left) removes itself from its parent when auto-remove is on.
class ParticleSystem : public Node {
public:
    // An emitter file (plist, through the resource search paths). A missing or broken file is
    // logged and gives an empty system that has already finished (never nullptr), so a lost effect
    // costs nothing else.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithConfig(const ParticleConfig& config);
    ParticleSystem();
    ~ParticleSystem() override;
    bool init() override;
    virtual bool init(const std::string& plistFile);
    virtual bool init(const ParticleConfig& config);

    // Ends emission; the live particles play out.
    void stopSystem();
    // Emission starts over (from the start of the duration); live particles are dropped.
    void resetSystem();
    // Still emitting.
    bool isActive() const { return simulation_.isActive(); }
    bool isFull() const { return simulation_.isFull(); }
    int getParticleCount() const { return static_cast<int>(simulation_.getParticleCount()); }
    void setAutoRemoveOnFinish(bool autoRemove) { autoRemoveOnFinish_ = autoRemove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }
    // Re-seeds this system's random source (systems take their seeds from ParticleRandom's
    // global sequence when made).
    void setSeed(std::uint64_t seed) { simulation_.reseed(seed); }

    const ParticleConfig& getConfig() const { return simulation_.getConfig(); }
    // Applies to particles emitted from now on.
    void setConfig(const ParticleConfig& config);
    // Seconds; negative = endless.
    void setDuration(float seconds) { simulation_.editConfig().duration = seconds; }
    float getDuration() const { return getConfig().duration; }
    // Particles a second.
    void setEmissionRate(float rate) { simulation_.editConfig().emissionRate = rate; }
    float getEmissionRate() const { return getConfig().emissionRate; }
    // The most alive at once; lowering it drops the surplus.
    void setTotalParticles(int total) { simulation_.setTotalParticles(total); }
    int getTotalParticles() const { return getConfig().totalParticles; }
    // Seconds.
    void setLife(float seconds) { simulation_.editConfig().life = seconds; }
    void setLifeVar(float seconds) { simulation_.editConfig().lifeVar = seconds; }
    // Degrees, counter-clockwise from +x.
    void setAngle(float degrees) { simulation_.editConfig().angle = degrees; }
    void setAngleVar(float degrees) { simulation_.editConfig().angleVar = degrees; }
    // Design units a second.
    void setSpeed(float speed) { simulation_.editConfig().speed = speed; }
    void setSpeedVar(float speed) { simulation_.editConfig().speedVar = speed; }
    void setGravity(const Vec2& gravity) { simulation_.editConfig().gravity = gravity; }
    void setStartColor(const Color4F& color) { simulation_.editConfig().startColor = color; }
    void setStartColorVar(const Color4F& color) { simulation_.editConfig().startColorVar = color; }
    void setEndColor(const Color4F& color) { simulation_.editConfig().endColor = color; }
    void setEndColorVar(const Color4F& color) { simulation_.editConfig().endColorVar = color; }
    // Design units; end size ParticleConfig::SAME_AS_START keeps the start size.
    void setStartSize(float size) { simulation_.editConfig().startSize = size; }
    void setStartSizeVar(float size) { simulation_.editConfig().startSizeVar = size; }
    void setEndSize(float size) { simulation_.editConfig().endSize = size; }
    void setEndSizeVar(float size) { simulation_.editConfig().endSizeVar = size; }
    // The emission centre (design units from the node's origin) and the area around it.
    void setSourcePosition(const Vec2& position) { simulation_.editConfig().sourcePosition = position; }
    void setPosVar(const Vec2& variance) { simulation_.editConfig().positionVar = variance; }

    // Retained; nullptr restores the built-in soft dot.
    void setTexture(render::Texture2D* texture);
    render::Texture2D* getTexture() const { return texture_.get(); }
    // As an emitter file states it (straight alpha); see getDrawBlendFunc.
    void setBlendFunc(const BlendFunc& blend) { simulation_.editConfig().blend = blend; }
    const BlendFunc& getBlendFunc() const { return getConfig().blend; }
    // What the quads draw with: textures are premultiplied, so a source factor SRC_ALPHA becomes
    // ONE and the colours are premultiplied instead (the same picture).
    BlendFunc getDrawBlendFunc() const;

    // World positions (design units) of the live particles' centres.
    std::vector<Vec2> getParticleWorldPositions() const;

    void update(float dt) override;
    void draw(render::Renderer& renderer, const AffineTransform& worldTransform, std::uint8_t displayedOpacity,
              Color3B displayedColor) override;
    // Appends this system's quads in world space (two triangles each); the batch node draws many
    // systems with one call. worldTransform as for draw.
    void appendQuads(const AffineTransform& worldTransform, std::uint8_t displayedOpacity, Color3B displayedColor,
                     std::vector<render::Vertex>& vertices, std::vector<std::uint16_t>& indices) const;

private:
    // Emitter space -> simulation space, as the node stands now.
    AffineTransform emissionFrame() const;
    // Simulation space -> world, for a node drawn with worldTransform.
    AffineTransform simulationToWorld(const AffineTransform& worldTransform) const;
    void removeIfFinished();

    ParticleSimulation simulation_;
    RefPtr<render::Texture2D> texture_;
    PositionType positionType_ = PositionType::FREE;
    bool autoRemoveOnFinish_ = false;
    std::vector<render::Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
};

// The name the game's effects code knows the quad-drawn system by.
using ParticleSystemQuad = ParticleSystem;

} // namespace engine::particles
