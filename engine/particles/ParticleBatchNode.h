#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine::render {
class Texture2D;
}

namespace engine::particles {

class ParticleSystem;

// Draws the particle systems among its children in one draw call: consecutive systems that share
// a texture and a blend function go into one batch (systems of one texture, as the batch is
// meant for, are one call). Other children draw as usual, in their order. Systems in a batch
// draw without children of their own.
class ParticleBatchNode : public Node {
public:
    // file: a picture, or an emitter plist whose texture the batch takes; through the caches
    // (missing: logged; the batch still draws its systems). capacity: particles to make room for
    // up front (the batch grows as needed).
    static ParticleBatchNode* create(const std::string& file, int capacity = 500);
    static ParticleBatchNode* createWithTexture(render::Texture2D* texture, int capacity = 500);
    ParticleBatchNode();
    ~ParticleBatchNode() override;
    bool init(render::Texture2D* texture, int capacity);

    render::Texture2D* getTexture() const { return texture_.get(); }

    void visit(render::Renderer& renderer, const AffineTransform& parentTransform, std::uint8_t parentOpacity,
               Color3B parentColor) override;

private:
    void flush(render::Renderer& renderer);

    RefPtr<render::Texture2D> texture_;
    std::vector<render::Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    // The texture and blend of what vertices_ holds.
    render::Texture2D* batchTexture_ = nullptr;
    BlendFunc batchBlend_;
};

} // namespace engine::particles
