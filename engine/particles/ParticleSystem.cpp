/*
 * Connects a particle simulation to a scene node: a config or plist sets up the simulation and its
 * texture, the per-frame update advances it, and draw turns the live particles into quads. Two
 * transforms must stay a matching pair: emissionFrame is stored in each particle at birth, and
 * simulationToWorld maps the space it leads to into the drawn world. The position type picks both.
 * Vertex colours carry their alpha already multiplied in, which getDrawBlendFunc takes into
 * account when it picks the source factor.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/particles/detail/ParticleConfigReader.h"
#include "engine/platform/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine::particles {

namespace {

// Indices are 16 bits wide, so 65536 vertices, or 16384 quads, are the most one batch can address.
constexpr std::size_t MAX_VERTICES = std::numeric_limits<std::uint16_t>::max() + std::size_t{1};

// A soft white disc, premultiplied: the picture of emitters whose file names none (or one that
// cannot be loaded).
render::Texture2D* softDotTexture()
{
    static const std::string key = "engine/particles/soft-dot";
    render::TextureCache& cache = render::TextureCache::getInstance();
    if (render::Texture2D* texture = cache.getTextureForKey(key)) {
        return texture;
    }
    constexpr int size = 32;
    std::vector<std::uint8_t> rgba(std::size_t{size} * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / (size / 2.0f) - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / (size / 2.0f) - 1.0f;
            const float edge = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            // Smoothstep from the rim to the centre: halfway out, edge 0.5 gives 0.25 * 2 = 0.5
            // and a byte of 128, while the corners lie beyond distance 1 and stay 0.
            const float alpha = edge * edge * (3.0f - 2.0f * edge);
            const auto value = static_cast<std::uint8_t>(alpha * 255.0f + 0.5f);
            std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * size + static_cast<std::size_t>(x)) * 4];
            // White times alpha is alpha, so four equal bytes are already premultiplied.
            pixel[0] = pixel[1] = pixel[2] = pixel[3] = value;
        }
    }
    render::Image image;
    image.initWithRawData(size, size, std::move(rgba), true);
    return cache.addImage(image, key);
}

std::uint8_t toByte(float value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

} // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile)
{
    return createAutoreleased<ParticleSystem>(plistFile);
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config)
{
    return createAutoreleased<ParticleSystem>(config);
}

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::init()
{
    return init(ParticleConfig{});
}

bool ParticleSystem::init(const std::string& plistFile)
{
    const ReadResult<ParticleConfig> config = loadParticleConfig(plistFile);
    if (!config) {
        // Nothing to show: a system that has already finished.
        ParticleConfig empty;
        empty.totalParticles = 0;
        // This still schedules the update, which is what lets auto-remove take the system out of
        // its parent.
        init(empty);
        simulation_.stop();
        return true;
    }
    return init(*config);
}

bool ParticleSystem::init(const ParticleConfig& config)
{
    // Replaces the whole simulation, live particles included, and takes one seed from the global
    // sequence, so the order in which systems are set up decides their seeds.
    simulation_ = ParticleSimulation(config, ParticleRandom::nextSystemSeed());
    texture_ = nullptr;
    if (!config.textureFile.empty()) {
        texture_ = render::TextureCache::getInstance().addImage(config.textureFile);
        if (!texture_) {
            platform::warn("particles", "texture " + config.textureFile + " not loaded; drawing soft dots");
        }
    }
    if (!texture_) {
        texture_ = softDotTexture();
    }
    scheduleUpdate();
    return true;
}

void ParticleSystem::setConfig(const ParticleConfig& config)
{
    simulation_.editConfig() = config;
    // The assignment above copies the total as given; this call clamps it at 0 and drops particles
    // beyond it.
    simulation_.setTotalParticles(config.totalParticles);
}

void ParticleSystem::stopSystem()
{
    simulation_.stop();
}

void ParticleSystem::resetSystem()
{
    simulation_.reset();
}

void ParticleSystem::setTexture(render::Texture2D* texture)
{
    texture_ = texture ? texture : softDotTexture();
}

BlendFunc ParticleSystem::getDrawBlendFunc() const
{
    BlendFunc blend = getConfig().blend;
    // A white texel at half alpha is stored as 0.5, and SRC_ALPHA would scale it again to 0.25.
    if (blend.src == BlendFunc::SRC_ALPHA && (!texture_ || texture_->hasPremultipliedAlpha())) {
        blend.src = BlendFunc::ONE;
    }
    return blend;
}

AffineTransform ParticleSystem::emissionFrame() const
{
    switch (positionType_) {
    case PositionType::FREE:
        // A particle born with the node at x 100 keeps that 100 in its frame, so moving the node
        // to 150 leaves it at 100.
        return getNodeToWorldTransform();
    case PositionType::RELATIVE:
        return getNodeToParentTransform();
    case PositionType::GROUPED:
        break;
    }
    return AffineTransform::identity();
}

AffineTransform ParticleSystem::simulationToWorld(const AffineTransform& worldTransform) const
{
    // Undo the node's own placement, then draw as the node is drawn: in a normal scene that leaves
    // free particles exactly where they were emitted, and still honours a different drawing root
    // (a render texture).
    switch (positionType_) {
    case PositionType::FREE:
        return worldTransform * getNodeToWorldTransform().inverse();
    case PositionType::RELATIVE:
        // With the parent at x 20 and the node at 5, world 25 less 5 leaves the parent's 20.
        return worldTransform * getNodeToParentTransform().inverse();
    case PositionType::GROUPED:
        break;
    }
    return worldTransform;
}

std::vector<Vec2> ParticleSystem::getParticleWorldPositions() const
{
    const AffineTransform toWorld = simulationToWorld(getNodeToWorldTransform());
    std::vector<Vec2> positions;
    positions.reserve(simulation_.getParticleCount());
    for (const Particle& particle : simulation_.getParticles()) {
        positions.push_back(toWorld.apply(particle.frame.apply(particle.position)));
    }
    return positions;
}

void ParticleSystem::update(float dt)
{
    simulation_.update(dt, emissionFrame());
    // Comes after the step, so the system leaves its parent in the same update that kills its last
    // particle.
    removeIfFinished();
}

void ParticleSystem::removeIfFinished()
{
    if (!autoRemoveOnFinish_ || simulation_.isActive() || simulation_.getParticleCount() != 0 || !getParent()) {
        return;
    }
    // The parent may hold the last reference, and this runs inside the system's own update.
    retain();
    // Balances the retain when the autorelease pool drains, after this update has returned.
    autorelease();
    removeFromParent();
}

void ParticleSystem::appendQuads(const AffineTransform& worldTransform, std::uint8_t displayedOpacity,
                                 Color3B displayedColor, std::vector<render::Vertex>& vertices,
                                 std::vector<std::uint16_t>& indices) const
{
    const AffineTransform toWorld = simulationToWorld(worldTransform);
    const float opacity = static_cast<float>(displayedOpacity) / 255.0f;
    const float tintR = displayedColor.r / 255.0f, tintG = displayedColor.g / 255.0f, tintB = displayedColor.b / 255.0f;
    for (const Particle& p : simulation_.getParticles()) {
        // The lists may already hold other quads, so the limit counts them too; with 65532
        // vertices one more quad fits and ends at index 65535, and particles beyond that are not
        // drawn.
        if (vertices.size() + 4 > MAX_VERTICES) {
            break;
        }
        const AffineTransform m = toWorld * p.frame;
        const float half = p.size / 2.0f;
        // The quad's half axes, turned clockwise by the particle's rotation.
        const float radians = p.rotation * std::numbers::pi_v<float> / 180.0f;
        // At 90 degrees across points down and up points right, a clockwise quarter turn.
        const Vec2 across{half * std::cos(radians), -half * std::sin(radians)};
        const Vec2 up{half * std::sin(radians), half * std::cos(radians)};
        // Clamped first because it scales the other channels: alpha 0.5 at opacity 128 makes an
        // untinted white 64 in all four bytes.
        const float alpha = std::clamp(p.color.a, 0.0f, 1.0f) * opacity;
        const Color4B color{toByte(p.color.r * tintR * alpha), toByte(p.color.g * tintG * alpha),
                            toByte(p.color.b * tintB * alpha), toByte(alpha)};
        const auto base = static_cast<std::uint16_t>(vertices.size());
        vertices.push_back({m.apply(p.position - across - up), color, {0.0f, 1.0f}});
        vertices.push_back({m.apply(p.position + across - up), color, {1.0f, 1.0f}});
        vertices.push_back({m.apply(p.position - across + up), color, {0.0f, 0.0f}});
        vertices.push_back({m.apply(p.position + across + up), color, {1.0f, 0.0f}});
        // Corners run lower left, lower right, upper left, upper right, and the two triangles
        // share the edge from 1 to 2, both winding the same way.
        for (const std::uint16_t corner : {0, 1, 2, 1, 3, 2}) {
            indices.push_back(static_cast<std::uint16_t>(base + corner));
        }
    }
}

void ParticleSystem::draw(render::Renderer& renderer, const AffineTransform& worldTransform,
                          std::uint8_t displayedOpacity, Color3B displayedColor)
{
    vertices_.clear();
    indices_.clear();
    appendQuads(worldTransform, displayedOpacity, displayedColor, vertices_, indices_);
    if (!indices_.empty()) {
        renderer.drawTriangles(texture_.get(), nullptr, getDrawBlendFunc(), vertices_, indices_);
    }
}

} // namespace engine::particles
