#pragma once

#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/core/GLView.h"
#include "engine/render/Image.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string_view>

namespace engine::render {
class Renderer;
}
namespace host {
class HeadlessGLView;
}

namespace test_support {

// A headless GL view and a renderer installed in the Director for one test. Frames run through
// Director::mainLoop, so schedulers, actions and scene swaps behave as in the game.
// Tearing down resets the Director and empties the texture, sprite-frame, animation and program
// caches (their GL objects belong to this context). A test that saves a render texture runs frames
// until its callback has come: a callback still queued would run in the next test's first frame.
class HeadlessGL {
public:
    // frame: pixels; design: design units (SHOW_ALL by default).
    explicit HeadlessGL(engine::Size frame = {640, 960}, engine::Size design = {640, 960},
                        engine::ResolutionPolicy policy = engine::ResolutionPolicy::SHOW_ALL);
    ~HeadlessGL();
    HeadlessGL(const HeadlessGL&) = delete;
    HeadlessGL& operator=(const HeadlessGL&) = delete;

    // False when no GL context could be made (the reason is logged).
    bool isReady() const;
    // Runs frames of dt seconds (1/60 by default).
    void renderFrames(int count = 1, float dt = 1.0f / 60.0f);
    // The last frame's pixel; x from the left, y from the BOTTOM (as design units go).
    engine::Color4B pixelAt(int x, int y);
    // The same with y from the TOP (as picture files go).
    engine::Color4B pixelAtFromTop(int x, int y);
    // The last frame, top row first.
    const engine::render::Image& frameImage();

    host::HeadlessGLView& view() const { return *view_; }
    engine::render::Renderer& renderer() const;

private:
    host::HeadlessGLView* view_ = nullptr;
    std::optional<engine::render::Image> frame_;
};

// True where CI runs (CI=true): there a missing GL context fails the GL tests instead of skipping them.
inline bool isGLRequired()
{
    const char* ci = std::getenv("CI");
    return ci && std::string_view(ci) == "true";
}

} // namespace test_support

// Ends a test that cannot run without GL: a skip on a machine without it, a failure in CI.
#define CAKESHOP_WITHOUT_GL(reason)                                                                                    \
    if (::test_support::isGLRequired()) {                                                                              \
        GTEST_FAIL() << reason;                                                                                        \
    } else                                                                                                             \
        GTEST_SKIP() << reason
