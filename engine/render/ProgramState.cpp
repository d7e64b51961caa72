/*
 * Stores a program's uniform values and extra textures and takes a new content id when they are
 * set, which lets the renderer compare draws by id.
 */
#include "engine/render/ProgramState.h"

namespace engine::render {

void ProgramState::setUniform(const std::string& name, const UniformValue& value)
{
    const auto found = uniforms_.find(name);
    // An equal value keeps the id, so setting the same uniform each frame does not count as a
    // change.
    if (found != uniforms_.end() && found->second == value) {
        return;
    }
    uniforms_[name] = value;
    contentId_ = nextContentId();
}

ProgramState* ProgramState::create(Program* program)
{
    return createAutoreleased<ProgramState>(program);
}

bool ProgramState::init(Program* program)
{
    program_ = program;
    contentId_ = nextContentId();
    return true;
}

void ProgramState::setUniformTexture(const std::string& name, Texture2D* texture)
{
    contentId_ = nextContentId();
    for (Sampler& sampler : samplers_) {
        if (sampler.name == name) {
            // Replaced in place, so the sampler keeps its texture unit.
            sampler.texture = texture;
            return;
        }
    }
    samplers_.push_back({name, texture});
}

Texture2D* ProgramState::getUniformTexture(const std::string& name) const
{
    for (const Sampler& sampler : samplers_) {
        if (sampler.name == name) {
            return sampler.texture.get();
        }
    }
    return nullptr;
}

} // namespace engine::render
