/*
 * Gathers the quads of consecutive particle systems in shared vertex and index lists and draws
 * each run with one call. visit walks the children in order and fills the lists; flush draws and
 * empties them. A run ends when the texture or blend function changes, when the vertices would
 * outgrow one call, at a child of another kind, and after the last child. Drawing uses the texture
 * of the systems, not the one given to init.
 */
#include "engine/particles/ParticleBatchNode.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/detail/ParticleConfigReader.h"
#include "engine/platform/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <limits>

namespace engine::particles {

namespace {
// Indices are 16-bit, so one call can address vertices 0 to 65535, which is 16384 quads of four.
constexpr std::size_t MAX_VERTICES = std::numeric_limits<std::uint16_t>::max() + std::size_t{1};

std::uint8_t scaled(std::uint8_t value, std::uint8_t by)
{
    // The product is an int, so it does not wrap at 255. Division rounds down: 128 by 128 gives
    // 64, and by 255 leaves a value unchanged.
    return static_cast<std::uint8_t>(value * by / 255);
}
} // namespace

ParticleBatchNode* ParticleBatchNode::create(const std::string& file, int capacity)
{
    std::string textureFile = file;
    if (file.ends_with(".plist")) {
        // The batch of an effect: the texture its emitter file names.
        const ReadResult<ParticleConfig> config = loadParticleConfig(file);
        // A plist that fails to load or names no picture leaves the path empty; the node is then
        // created with a null texture after the warning.
        textureFile = config ? config->textureFile : std::string();
    }
    render::Texture2D* texture =
        textureFile.empty() ? nullptr : render::TextureCache::getInstance().addImage(textureFile);
    if (!texture) {
        platform::warn("particles", "no texture for the batch of " + file);
    }
    return createAutoreleased<ParticleBatchNode>(texture, capacity);
}

ParticleBatchNode* ParticleBatchNode::createWithTexture(render::Texture2D* texture, int capacity)
{
    return createAutoreleased<ParticleBatchNode>(texture, capacity);
}

ParticleBatchNode::ParticleBatchNode() = default;
ParticleBatchNode::~ParticleBatchNode() = default;

bool ParticleBatchNode::init(render::Texture2D* texture, int capacity)
{
    texture_ = texture;
    // A negative capacity counts as zero, because the cast would turn it into a huge size. The
    // default of 500 reserves 2000 vertices and 3000 indices.
    const std::size_t quads = static_cast<std::size_t>(std::max(0, capacity));
    vertices_.reserve(std::min(quads * 4, MAX_VERTICES));
    indices_.reserve(std::min(quads * 6, MAX_VERTICES / 4 * 6));
    return true;
}

void ParticleBatchNode::flush(render::Renderer& renderer)
{
    if (!indices_.empty()) {
        renderer.drawTriangles(batchTexture_, nullptr, batchBlend_, vertices_, indices_);
    }
    vertices_.clear();
    indices_.clear();
    // This pointer is not retained, so it is dropped with the batch instead of being compared
    // against in a later frame.
    batchTexture_ = nullptr;
}

void ParticleBatchNode::visit(render::Renderer& renderer, const AffineTransform& parentTransform,
                              std::uint8_t parentOpacity, Color3B parentColor)
{
    if (!isVisible()) {
        return;
    }
    // The same inheritance of opacity and colour as any node's visit.
    const AffineTransform world = parentTransform * getNodeToParentTransform();
    const std::uint8_t opacity = scaled(getOpacity(), parentOpacity);
    const Color3B color{scaled(getColor().r, parentColor.r), scaled(getColor().g, parentColor.g),
                        scaled(getColor().b, parentColor.b)};
    const std::uint8_t childOpacity = isCascadeOpacityEnabled() ? opacity : 255;
    const Color3B childColor = isCascadeColorEnabled() ? color : Color3B::white();

    for (Node* child : Node::getChildren()) {
        auto* system = dynamic_cast<ParticleSystem*>(child);
        if (!system) {
            // Draw the systems gathered so far first, so that this child lands above them and
            // below the systems that follow.
            flush(renderer);
            child->visit(renderer, world, childOpacity, childColor);
            continue;
        }
        // Skipped before the batch test, so an invisible or empty system does not split a run.
        if (!system->isVisible() || system->getParticleCount() == 0) {
            continue;
        }
        const BlendFunc blend = system->getDrawBlendFunc();
        const std::size_t needed = static_cast<std::size_t>(system->getParticleCount()) * 4;
        // With 65000 vertices gathered, a system of 200 particles needs 800 more, passes 65536 and
        // starts a new batch.
        if (system->getTexture() != batchTexture_ || !(blend == batchBlend_) ||
            vertices_.size() + needed > MAX_VERTICES) {
            flush(renderer);
            batchTexture_ = system->getTexture();
            batchBlend_ = blend;
        }
        const AffineTransform systemWorld = world * system->getNodeToParentTransform();
        const Color3B systemColor{scaled(system->getColor().r, childColor.r),
                                  scaled(system->getColor().g, childColor.g),
                                  scaled(system->getColor().b, childColor.b)};
        // One draw call covers several systems, so each system's transform, opacity and tint go in
        // with its quads.
        system->appendQuads(systemWorld, scaled(system->getOpacity(), childOpacity), systemColor, vertices_, indices_);
    }
    flush(renderer);
}

} // namespace engine::particles
