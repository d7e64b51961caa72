/*
 * Builds GL shader programs and answers uniform lookups. createWithFiles loads two files and
 * passes their text to createWithSource, whose init compiles both shaders, fixes the attribute
 * slots, links, and stores the program handle last. GL objects sit in handles that delete them, so
 * early returns need no cleanup code. Failures are logged with the program's name.
 */
#include "engine/render/Program.h"

#include "engine/platform/FileUtils.h"
#include "engine/render/detail/LogOnce.h"

#include <GLES2/gl2.h>
#include <vector>

namespace engine::render {

namespace {

// Positions arrive in design units and u_projection takes them to clip space. The attribute names
// must match those bound in init.
const char* const DEFAULT_VERTEX = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main()
{
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* const DEFAULT_FRAGMENT = R"(
precision mediump float;
uniform sampler2D u_texture;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main()
{
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

struct ShaderDeleter {
    void operator()(unsigned name) const { glDeleteShader(name); }
};
using ShaderHandle = GLHandle<ShaderDeleter>;

// The reported length counts the terminator, so 1 means an empty log. Must be called while the
// object still exists.
std::string infoLog(GLuint object, bool isProgram)
{
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    if (length <= 1) {
        return "(no details)";
    }
    std::vector<char> text(std::size_t(length) + 1, '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return text.data();
}

// Returns an empty handle on failure after logging why; a shader that did not compile is deleted
// as its handle goes out of scope.
ShaderHandle compile(GLenum type, const std::string& source, const std::string& name)
{
    ShaderHandle shader(glCreateShader(type));
    if (!shader.get()) {
        logRender("cannot create a shader for " + name);
        return {};
    }
    const char* text = source.c_str();
    glShaderSource(shader.get(), 1, &text, nullptr);
    glCompileShader(shader.get());
    GLint ok = GL_FALSE;
    glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        logRender(std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader of " + name +
                  " does not compile: " + infoLog(shader.get(), false));
        return {};
    }
    return shader;
}

} // namespace

void Program::ProgramDeleter::operator()(unsigned name) const
{
    glDeleteProgram(name);
}

Program* Program::createWithFiles(const std::string& vertexFile, const std::string& fragmentFile)
{
    const auto& files = platform::FileUtils::getInstance();
    const std::string name = vertexFile + " + " + fragmentFile;
    std::string sources[2];
    const std::string* paths[2] = {&vertexFile, &fragmentFile};
    // The paths are resolved in turn, and the first missing one ends the build before GL is
    // touched.
    for (int i = 0; i < 2; ++i) {
        const std::string fullPath = files.fullPathForFilename(*paths[i]);
        if (fullPath.empty()) {
            logRender("shader file not found: " + *paths[i] + " (program " + name + ")");
            return nullptr;
        }
        sources[i] = files.getStringFromFile(fullPath);
    }
    return createWithSource(sources[0], sources[1], name);
}

Program* Program::createWithSource(const std::string& vertexSource, const std::string& fragmentSource,
                                   const std::string& name)
{
    return createAutoreleased<Program>(vertexSource, fragmentSource, name);
}

const char* Program::defaultVertexSource()
{
    return DEFAULT_VERTEX;
}

const char* Program::defaultFragmentSource()
{
    return DEFAULT_FRAGMENT;
}

// handle_ is set as the last step, so a failed build leaves it as it was.
bool Program::init(const std::string& vertexSource, const std::string& fragmentSource, const std::string& name)
{
    name_ = name;
    if (!isGLContextAvailable()) {
        logRender("no GL context to build program " + name);
        return false;
    }
    // Both are compiled before either is checked, so one run logs the errors of both.
    const ShaderHandle vertex = compile(GL_VERTEX_SHADER, vertexSource, name);
    const ShaderHandle fragment = compile(GL_FRAGMENT_SHADER, fragmentSource, name);
    if (!vertex.get() || !fragment.get()) {
        return false;
    }
    GLHandle<ProgramDeleter> program(glCreateProgram());
    if (!program.get()) {
        logRender("cannot create program " + name);
        return false;
    }
    glAttachShader(program.get(), vertex.get());
    glAttachShader(program.get(), fragment.get());
    // Slots take effect at link time, so they are bound before it. The renderer points its vertex
    // arrays at these fixed numbers whatever program is drawn.
    glBindAttribLocation(program.get(), ATTRIBUTE_POSITION, "a_position");
    glBindAttribLocation(program.get(), ATTRIBUTE_COLOR, "a_color");
    glBindAttribLocation(program.get(), ATTRIBUTE_TEXCOORD, "a_texCoord");
    glLinkProgram(program.get());
    GLint ok = GL_FALSE;
    glGetProgramiv(program.get(), GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        logRender("program " + name + " does not link: " + infoLog(program.get(), true));
        return false;
    }
    // An attached shader outlives glDeleteShader until its program goes; detaching lets both be
    // freed when the handles above go out of scope.
    glDetachShader(program.get(), vertex.get());
    glDetachShader(program.get(), fragment.get());
    handle_ = std::move(program);
    return true;
}

// Results are remembered, misses included, so a name the program lacks is asked of GL once and
// answered with -1 from then on.
int Program::getUniformLocation(const std::string& uniform) const
{
    const auto it = uniformLocations_.find(uniform);
    if (it != uniformLocations_.end()) {
        return it->second;
    }
    const int location = handle_.get() ? glGetUniformLocation(handle_.get(), uniform.c_str()) : -1;
    uniformLocations_.emplace(uniform, location);
    return location;
}

} // namespace engine::render
