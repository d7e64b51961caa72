#pragma once

#include "game/cooking/SkMaterialManager.h"
#include "game/data/JsonReader.h"
#include "game/data/SkMaterialTbl.h"
#include "tests/game/shell/ShellFixture.h"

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
        engine::platform::FileUtils::getInstance().setSearchPaths(frontFolders);
        JsonReader::getInstance()->purgeAll();
        SkMaterialTbl::getInstance()->loadTbl();
        WindowsPathTbl::getInstance()->loadTbl();
        scene = runningScene();
    }

    void TearDown() override
    {
        ShellTest::TearDown();
        JsonReader::getInstance()->purgeAll();
    }

    // Whole frames covering `duration` seconds.
    void seconds(float duration) { frames(static_cast<int>(duration / FRAME + 0.5f)); }

    // Effect operations of a kind whose file name contains `stem`.
    int countEffects(engine::audio::AudioOperation::Op op, const std::string& stem, bool loop = false) const
    {
        int count = 0;
        for (const auto& recorded : audioOps) {
            count += recorded.kind == engine::audio::AudioOperation::Kind::EFFECT && recorded.op == op &&
                             recorded.loop == loop && recorded.file.find(stem) != std::string::npos
                         ? 1
                         : 0;
        }
        return count;
    }
    int countEffectStops() const
    {
        int count = 0;
        for (const auto& recorded : audioOps) {
            count += recorded.kind == engine::audio::AudioOperation::Kind::EFFECT &&
                             recorded.op == engine::audio::AudioOperation::Op::STOP
                         ? 1
                         : 0;
        }
        return count;
    }

    static engine::EventDispatcher& events() { return engine::Director::getInstance().getEventDispatcher(); }
    static void touch(engine::TouchPhase phase, engine::Vec2 at) { events().dispatchTouch(phase, 1, at); }

    engine::Scene* scene = nullptr;
};

} // namespace cooking_test
