#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/render/Program.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/ContentId.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine::render {

// A program plus the values of its own uniforms and extra texture samplers; one per node that
// uses a custom shader. Part of the renderer's batching key, so nodes sharing one state batch.
class ProgramState : public Ref {
public:
    using Vec3 = std::array<float, 3>;
    using Vec4 = std::array<float, 4>;
    // Column-major, as GL takes it.
    using Mat4 = std::array<float, 16>;
    using UniformValue = std::variant<float, Vec2, Vec3, Vec4, int, Mat4>;

    // A null or broken program draws with the default program.
    static ProgramState* create(Program* program);
    ProgramState() = default;
    bool init(Program* program);

    Program* getProgram() const { return program_.get(); }
    void setUniformFloat(const std::string& name, float value) { setUniform(name, value); }
    void setUniformVec2(const std::string& name, Vec2 value) { setUniform(name, value); }
    void setUniformVec3(const std::string& name, const Vec3& value) { setUniform(name, value); }
    void setUniformVec4(const std::string& name, const Vec4& value) { setUniform(name, value); }
    void setUniformInt(const std::string& name, int value) { setUniform(name, value); }
    void setUniformMat4(const std::string& name, const Mat4& value) { setUniform(name, value); }
    // Binds `texture` (retained) to the sampler uniform `name` on units 1, 2, ... in order of
    // first use; unit 0 is the drawn texture.
    void setUniformTexture(const std::string& name, Texture2D* texture);
    Texture2D* getUniformTexture(const std::string& name) const;

    const std::map<std::string, UniformValue>& getUniforms() const { return uniforms_; }
    // Changes whenever a uniform's value or a sampler's texture changes, and is never the same for
    // two states: draws with the same id (and the same texels in its samplers) look the same.
    std::uint64_t getContentId() const { return contentId_; }
    struct Sampler {
        std::string name;
        RefPtr<Texture2D> texture;
    };
    // In unit order (the first is unit 1).
    const std::vector<Sampler>& getSamplers() const { return samplers_; }

private:
    void setUniform(const std::string& name, const UniformValue& value);

    RefPtr<Program> program_;
    std::map<std::string, UniformValue> uniforms_;
    std::vector<Sampler> samplers_;
    std::uint64_t contentId_ = nextContentId();
};

} // namespace engine::render
