#pragma once

#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/render/Image.h"
#include "tests/support/HeadlessGL.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
}

namespace render_test {

constexpr engine::Color4B RED{255, 0, 0, 255};
constexpr engine::Color4B GREEN{0, 255, 0, 255};
constexpr engine::Color4B BLUE{0, 0, 255, 255};
constexpr engine::Color4B WHITE{255, 255, 255, 255};
constexpr engine::Color4B BLACK{0, 0, 0, 255};
constexpr engine::Color4B CLEAR{0, 0, 0, 0};

// A headless frame (design units = pixels) with a running, empty scene; skips without GL.
class SceneTest : public ::testing::Test {
protected:
    explicit SceneTest(engine::Size frame = {640, 960}) : gl(frame, frame) {}
    void SetUp() override;

    test_support::HeadlessGL gl;
    engine::Scene* scene = nullptr;
};

// A folder under the system temp dir, removed with its content at the end of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    // The full path of a file in the folder.
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    // Writes text (or bytes) to the named file; returns its full path.
    std::string write(const std::string& name, const std::string& content) const;

private:
    std::filesystem::path path_;
};

// A straight-alpha picture of width x height whose pixel (x, y from the top) is colour(x, y).
engine::render::Image makeImage(int width, int height, const std::function<engine::Color4B(int x, int y)>& colour);
// A picture of one colour.
engine::render::Image solidImage(int width, int height, engine::Color4B colour);
// Saves the picture as PNG into the folder; returns the full path.
std::string writePng(const TempDir& dir, const std::string& name, const engine::render::Image& image);

// Collects the debug log's lines while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<std::string>& lines() const { return lines_; }
    // How many lines contain `text`.
    std::size_t count(const std::string& text) const;

private:
    std::vector<std::string> lines_;
    std::function<void(std::string_view, std::string_view)> previous_;
};

// Points the file search at a folder while it lives (relative names resolve inside it).
class ResourceRootScope {
public:
    explicit ResourceRootScope(const std::string& folder);
    ~ResourceRootScope();
    ResourceRootScope(const ResourceRootScope&) = delete;
    ResourceRootScope& operator=(const ResourceRootScope&) = delete;

private:
    std::string root_;
    std::vector<std::string> searchPaths_;
};

// A vertex shader for test programs: positions through u_projection, texture coordinates as v_texCoord.
inline constexpr const char* TEXTURED_VERTEX = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying vec2 v_texCoord;
void main() { gl_Position = u_projection * vec4(a_position, 0.0, 1.0); v_texCoord = a_texCoord; }
)";

// Channels equal within `tolerance` (a failure message names both colours).
::testing::AssertionResult colorNear(engine::Color4B actual, engine::Color4B expected, int tolerance = 2);

} // namespace render_test
