#pragma once

#include "engine/audio/audio.h"
#include "engine/core/core.h"
#include "engine/events/events.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "game/cooking/SkMaterialManager.h"
#include "game/data/JsonReader.h"
#include "game/data/SkMaterialTbl.h"
#include "game/shell/SceneManager.h"
#include "game/shell/WindowsPathTbl.h"
#include "tests/support/HeadlessGL.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace cooking_test {

// A headless director over the game's real content (with extra search folders in front when a
// test asks), the ingredient and window tables loaded, a temporary writable folder and store, a
// running empty scene, and a recording of the audio operations. Frames are 1/60 s.
class CookingTest : public test_support::HeadlessGLTest {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    void SetUp() override { setUpWith({}); }

    void setUpWith(const std::vector<std::string>& frontFolders)
    {
        HeadlessGLTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        engine::platform::FileUtils& files = engine::platform::FileUtils::getInstance();
        savedRoot_ = files.getResourceRoot();
        savedSearchPaths_ = files.getSearchPaths();
        savedWritable_ = files.getWritablePath();
        static int serial = 0;
        tempDir_ = std::filesystem::temp_directory_path() /
                   ("cakeshop-cooking-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(tempDir_);
        files.setResourceRoot(CAKESHOP_SOURCE_DIR);
        std::vector<std::string> paths = frontFolders;
        paths.push_back("Resources");
        files.setSearchPaths(paths);
        files.setWritablePath(tempDir_.string() + "/");
        engine::platform::KeyValueStore::getInstance().setFilePath((tempDir_ / "store.json").string());
        JsonReader::getInstance()->purgeAll();
        SkMaterialTbl::getInstance()->loadTbl();
        WindowsPathTbl::getInstance()->loadTbl();
        engine::audio::AudioEngine::getInstance().setObserver(
            [this](const engine::audio::AudioOperation& op) { audioOps.push_back(op); });

        SceneManager* scenes = SceneManager::getInstance();
        scenes->setComeFormScene(SCENE_MANAGER_SHOW_NONE);
        scenes->setCurScene(-1);
        scenes->setPreScene(-1);
        scenes->setNextScene(-1);

        scene = engine::Scene::create();
        engine::Director::getInstance().runWithScene(scene);
        frames(1);
    }

    void TearDown() override
    {
        if (tempDir_.empty()) {
            return;
        }
        SkMaterialManager::getInstance()->clearAllMaterial();
        engine::Director::getInstance().reset();
        engine::AutoreleasePool::instance().drain();
        engine::audio::AudioEngine::getInstance().setObserver({});
        engine::platform::FileUtils& files = engine::platform::FileUtils::getInstance();
        files.setResourceRoot(savedRoot_);
        files.setSearchPaths(savedSearchPaths_);
        files.setWritablePath(savedWritable_);
        JsonReader::getInstance()->purgeAll();
        std::error_code ignored;
        std::filesystem::remove_all(tempDir_, ignored);
    }

    void frames(int count) { gl.renderFrames(count); }
    // Whole frames covering `duration` seconds.
    void seconds(float duration) { frames(static_cast<int>(duration / FRAME + 0.5f)); }

    // Effects played (loop as given) whose file name contains `stem`.
    int countEffectPlays(const std::string& stem, bool loop = false) const
    {
        int count = 0;
        for (const auto& op : audioOps) {
            const bool play = op.kind == engine::audio::AudioOperation::Kind::EFFECT &&
                              op.op == engine::audio::AudioOperation::Op::PLAY && op.loop == loop;
            count += play && op.file.find(stem) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    int countEffectStops() const
    {
        int count = 0;
        for (const auto& op : audioOps) {
            count += op.kind == engine::audio::AudioOperation::Kind::EFFECT &&
                             op.op == engine::audio::AudioOperation::Op::STOP
                         ? 1
                         : 0;
        }
        return count;
    }

    static engine::EventDispatcher& events() { return engine::Director::getInstance().getEventDispatcher(); }
    static void touch(engine::TouchPhase phase, engine::Vec2 at) { events().dispatchTouch(phase, 1, at); }

    std::vector<engine::audio::AudioOperation> audioOps;
    engine::Scene* scene = nullptr;

private:
    std::filesystem::path tempDir_;
    std::string savedRoot_;
    std::vector<std::string> savedSearchPaths_;
    std::string savedWritable_;
};

} // namespace cooking_test
