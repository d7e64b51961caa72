#include "engine/render/ProgramState.h"

namespace engine::render {

ProgramState* ProgramState::create(Program* program)
{
    return createAutoreleased<ProgramState>(program);
}

bool ProgramState::init(Program* program)
{
    program_ = program;
    return true;
}

void ProgramState::setUniformTexture(const std::string& name, Texture2D* texture)
{
    for (Sampler& sampler : samplers_) {
        if (sampler.name == name) {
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
