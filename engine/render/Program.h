#pragma once

#include "engine/base/Ref.h"
#include "engine/render/detail/GLHandle.h"

#include <string>
#include <unordered_map>

namespace engine::render {

// A GLSL ES 1.00 shader program. What shaders can rely on:
//   attribute vec2 a_position;   // world design units
//   attribute vec4 a_color;      // premultiplied vertex colour, 0..1
//   attribute vec2 a_texCoord;   // 0..1, v = 0 at the texture's first (top) row
//   uniform mat4 u_projection;   // design units -> clip space of the current target
//   uniform sampler2D u_texture; // the drawn texture, unit 0
// Extra uniforms and samplers (e.g. "u_texture1" on unit 1) come from a ProgramState.
// Blending is premultiplied: a fragment shader should output colour already multiplied by alpha.
class Program : public Ref {
public:
    static constexpr int ATTRIBUTE_POSITION = 0;
    static constexpr int ATTRIBUTE_COLOR = 1;
    static constexpr int ATTRIBUTE_TEXCOORD = 2;

    // Files through the resource search paths. nullptr when a file is missing or the shaders do
    // not compile or link; the reason is logged with the file names.
    static Program* createWithFiles(const std::string& vertexFile, const std::string& fragmentFile);
    // `name` is used in log messages.
    static Program* createWithSource(const std::string& vertexSource, const std::string& fragmentSource,
                                     const std::string& name = "program");
    // The engine's textured program: texture * vertex colour.
    static const char* defaultVertexSource();
    static const char* defaultFragmentSource();

    Program() = default;
    bool init(const std::string& vertexSource, const std::string& fragmentSource, const std::string& name);

    // 0 once the context it was built in is gone.
    unsigned getName() const { return handle_.get(); }
    bool isValid() const { return handle_.isValid(); }
    const std::string& getDebugName() const { return name_; }
    // -1 when the program has no such active uniform.
    int getUniformLocation(const std::string& uniform) const;

private:
    struct ProgramDeleter {
        void operator()(unsigned name) const;
    };
    GLHandle<ProgramDeleter> handle_;
    std::string name_;
    mutable std::unordered_map<std::string, int> uniformLocations_;
};

} // namespace engine::render
