#pragma once

#include "game/cooking/SkMaterialManager.h"
#include "game/data/JsonReader.h"
#include "game/data/SkMaterialTbl.h"
#include "tests/support/ShellFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace cooking_test {

// The shell's headless director, writable folder and recordings, over the game's real content
// (with extra folders searched first when a test asks), the ingredient and window tables loaded.
// Frames are 1/60 s.
class CookingTest : public shell_test::ShellTest {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    void SetUp() override { setUpWith({}); }

    void setUpWith(std::vector<std::string> frontFolders)
    {
        ShellTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        frontFolders.push_back("Resources");
        env.useResources(CAKESHOP_SOURCE_DIR, frontFolders);
        SkMaterialTbl::getInstance()->loadTbl();
        WindowsPathTbl::getInstance()->loadTbl();
        scene = runningScene();
    }

    // Whole frames covering `duration` seconds.
    void seconds(float duration) { frames(static_cast<int>(duration / FRAME + 0.5f)); }

    // Moves the finger from `from` to `to` in `steps` equal moves, a frame after each; stops early
    // when `until` says so.
    void slide(engine::Vec2 from, engine::Vec2 to, int steps, const std::function<bool()>& until = {})
    {
        for (int step = 1; step <= steps; ++step) {
            touch(engine::TouchPhase::Moved, from + (to - from) * (static_cast<float>(step) / steps));
            frames(1);
            if (until && until()) {
                return;
            }
        }
    }
    // Runs frames until `done` (at most `limit` seconds); false when it never was.
    bool waitFor(const std::function<bool()>& done, float limit)
    {
        for (int frame = 0; frame < static_cast<int>(limit / FRAME); ++frame) {
            if (done()) {
                return true;
            }
            frames(1);
        }
        return done();
    }

    static engine::EventDispatcher& events() { return engine::Director::getInstance().getEventDispatcher(); }
    static void touch(engine::TouchPhase phase, engine::Vec2 at) { events().dispatchTouch(phase, 1, at); }

    engine::Scene* scene = nullptr;
};

} // namespace cooking_test
