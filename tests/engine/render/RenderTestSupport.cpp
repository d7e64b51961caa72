/*
 * Sets up the world that render tests run in and puts back what it changes. The fixture starts an
 * empty scene on a headless context, while pictures are computed pixel by pixel in memory and, if
 * needed, saved into a temporary folder. The log and resource helpers save global state in their
 * constructors and restore it in their destructors, so nested ones must end in reverse order, as
 * locals do.
 */
#include "tests/engine/render/RenderTestSupport.h"

#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <random>

namespace render_test {

void SceneTest::SetUp()
{
    // A skip raised here does not stop a derived SetUp that called this one, so derived fixtures
    // check IsSkipped() before they use the context.
    if (!gl.isReady()) {
        CAKESHOP_WITHOUT_GL("no headless GL ES 2.0 context");
    }
    scene = engine::Scene::create();
    engine::Director::getInstance().runWithScene(scene);
}

TempDir::TempDir()
{
    std::random_device random;
    // The random suffix keeps test processes that run side by side out of each other's folders.
    path_ = std::filesystem::temp_directory_path() / ("cakeshop-render-" + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir()
{
    // With an error code remove_all reports failure without a filesystem exception, which would
    // end the process if it left a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::write(const std::string& name, const std::string& content) const
{
    const std::string full = file(name);
    // The name may hold subfolders, as in "Shaders/Tint.vsh", and opening a stream does not create
    // them.
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    std::ofstream out(full, std::ios::binary);
    out << content;
    return full;
}

engine::render::Image makeImage(int width, int height, const std::function<engine::Color4B(int x, int y)>& colour)
{
    std::vector<std::uint8_t> rgba(std::size_t(width) * std::size_t(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const engine::Color4B c = colour(x, y);
            // Rows follow each other from the top, four bytes a pixel: in a picture 130 wide, (64,
            // 1) starts at byte (130 + 64) * 4 = 776.
            const std::size_t i = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
            rgba[i] = c.r;
            rgba[i + 1] = c.g;
            rgba[i + 2] = c.b;
            rgba[i + 3] = c.a;
        }
    }
    engine::render::Image image;
    image.initWithRawData(width, height, std::move(rgba), false);
    return image;
}

engine::render::Image solidImage(int width, int height, engine::Color4B colour)
{
    return makeImage(width, height, [colour](int, int) { return colour; });
}

std::string writePng(const TempDir& dir, const std::string& name, const engine::render::Image& image)
{
    const std::string path = dir.file(name);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value; the
    // path is returned even if saving failed.
    EXPECT_TRUE(image.saveToFile(path, engine::render::Image::Format::PNG)) << path;
    return path;
}

LogCapture::LogCapture()
{
    // The sink holds this object's address, which stays good because the class cannot be copied
    // and the destructor takes the sink out again.
    previous_ =
        engine::platform::Log::setSink([this](std::string_view, std::string_view text) { lines_.emplace_back(text); });
}

LogCapture::~LogCapture()
{
    engine::platform::Log::setSink(previous_);
}

std::size_t LogCapture::count(const std::string& text) const
{
    std::size_t n = 0;
    for (const std::string& line : lines_) {
        // A line counts once however often it contains the text.
        n += line.find(text) != std::string::npos ? 1 : 0;
    }
    return n;
}

ResourceRootScope::ResourceRootScope(const std::string& folder)
{
    auto& files = engine::platform::FileUtils::getInstance();
    root_ = files.getResourceRoot();
    searchPaths_ = files.getSearchPaths();
    // The folder must not be empty, since back() needs a character. Both "data" and "data/" end up
    // as "data/".
    files.setResourceRoot(folder.back() == '/' ? folder : folder + "/");
    files.setSearchPaths({});
}

ResourceRootScope::~ResourceRootScope()
{
    auto& files = engine::platform::FileUtils::getInstance();
    files.setResourceRoot(root_);
    files.setSearchPaths(searchPaths_);
}

::testing::AssertionResult colorNear(engine::Color4B actual, engine::Color4B expected, int tolerance)
{
    // The channels widen to int before the subtraction, so 0 - 255 is -255 and its distance 255,
    // with no wrap-around.
    const auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b) &&
        near(actual.a, expected.a)) {
        return ::testing::AssertionSuccess();
    }
    // The int casts print numbers; an 8-bit channel would be streamed as a character.
    return ::testing::AssertionFailure() << "colour (" << int(actual.r) << ", " << int(actual.g) << ", "
                                         << int(actual.b) << ", " << int(actual.a) << ") is not (" << int(expected.r)
                                         << ", " << int(expected.g) << ", " << int(expected.b) << ", "
                                         << int(expected.a) << ") within " << tolerance;
}

} // namespace render_test
