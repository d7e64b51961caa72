/*
 * Runs each test against a director, file paths and key/value store of its own, and records what
 * the game sends to the host, the audio engine and the log. Set-up saves the global paths before
 * replacing them, hooks in the recorders, and only then loads the window table and starts an empty
 * scene. The helpers drive the scene with taps and frames and search the recordings. Tear-down
 * ends the windows first, then unhooks the recorders, which point into the fixture, and puts the
 * paths back.
 */
#pragma once

#include "engine/audio/audio.h"
#include "engine/core/core.h"
#include "engine/events/events.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "game/platform/QorJni.h"
#include "game/shell/SceneManager.h"
#include "game/shell/WindowsManager.h"
#include "game/shell/WindowsPathTbl.h"
#include "tests/support/HeadlessGL.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace shell_test {

// A headless director over the shell's test content (tests/data/game/shell, then Resources/ for
// the sounds), a temporary writable folder and key/value store, a running empty scene, and
// recordings of host calls, audio operations and log lines. The route starts with no scene.
class ShellTest : public test_support::HeadlessGLTest {
protected:
    void SetUp() override
    {
        HeadlessGLTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        engine::platform::FileUtils& files = engine::platform::FileUtils::getInstance();
        // Saved before the first change below; reading them later would store the test's own paths
        // as the ones to restore.
        savedRoot_ = files.getResourceRoot();
        savedSearchPaths_ = files.getSearchPaths();
        savedWritable_ = files.getWritablePath();
        // The process id keeps parallel runs apart and the counter keeps tests within one run
        // apart: process 70 uses names ending in 70-1, then 70-2.
        static int serial = 0;
        tempDir_ = std::filesystem::temp_directory_path() /
                   ("cakeshop-shell-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(tempDir_);
        files.setResourceRoot(CAKESHOP_SOURCE_DIR);
        // The test data folder is listed ahead of Resources, so a file present in both is taken
        // from the test data.
        files.setSearchPaths({CAKESHOP_TEST_DATA_DIR "/game/shell", "Resources"});
        files.setWritablePath(tempDir_.string() + "/");
        engine::platform::KeyValueStore::getInstance().setFilePath((tempDir_ / "store.json").string());

        // Tag and text are joined into one line, so logged() can match either of them.
        engine::platform::Log::setSink([this](std::string_view tag, std::string_view text) {
            logLines.push_back(std::string(tag) + ": " + std::string(text));
        });
        // Starts with no host methods, so a test gets only the answers it offers itself.
        hosts().unregisterAll();
        hosts().setCallObserver([this](const engine::platform::HostCall& call) { hostCalls.push_back(call); });
        engine::audio::AudioEngine::getInstance().setObserver(
            [this](const engine::audio::AudioOperation& op) { audioOps.push_back(op); });

        SceneManager* scenes = SceneManager::getInstance();
        scenes->setComeFormScene(SCENE_MANAGER_SHOW_NONE);
        scenes->setCurScene(-1);
        scenes->setPreScene(-1);
        scenes->setNextScene(-1);
        // Needs the search paths set above, since the table is to come from the test content.
        WindowsPathTbl::getInstance()->loadTbl();

        engine::Director::getInstance().runWithScene(engine::Scene::create());
        gl.renderFrames(1);
    }

    void TearDown() override
    {
        // An empty folder name means that set-up stopped at the skip, before anything was saved;
        // going on would overwrite the global paths with empty ones.
        if (tempDir_.empty()) {
            return;
        }
        // Windows write their report while they die: end them while the test folder is in place.
        engine::Director::getInstance().reset();
        // Objects still held by the pool die here, while the folder exists and the recorders are
        // still attached.
        engine::AutoreleasePool::instance().drain();
        // The recorders capture this fixture, so they must be gone before it is destroyed; a later
        // call would write into freed memory.
        engine::audio::AudioEngine::getInstance().setObserver({});
        hosts().setCallObserver({});
        hosts().unregisterAll();
        engine::platform::Log::setSink({});
        engine::platform::FileUtils& files = engine::platform::FileUtils::getInstance();
        files.setResourceRoot(savedRoot_);
        files.setSearchPaths(savedSearchPaths_);
        files.setWritablePath(savedWritable_);
        // The overload with an error code does not throw for file system errors, so a folder that
        // cannot be removed does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(tempDir_, ignored);
    }

    static engine::platform::HostMethodRegistry& hosts() { return engine::platform::HostMethodRegistry::getInstance(); }

    // The host activity answers `method` with `answer`.
    static void offer(const std::string& method, const std::string& signature, engine::platform::HostValue answer)
    {
        // The answer is copied into the handler and returned whatever the arguments are, so the
        // caller's value need not outlive the call.
        hosts().registerMethod(QorJni::HOST_ACTIVITY_CLASS, method, signature,
                               [answer](const std::vector<engine::platform::HostValue>&) { return answer; });
    }

    // Compares the whole method name, unlike the effect and log searches, which accept a part of
    // it.
    int countHostCalls(const std::string& method) const
    {
        int count = 0;
        for (const auto& call : hostCalls) {
            count += call.methodName == method ? 1 : 0;
        }
        return count;
    }

    // Effects played whose file name contains `stem`.
    int countEffectPlays(const std::string& stem) const
    {
        int count = 0;
        for (const auto& op : audioOps) {
            // Stops and other operations are recorded as well, so the kind and the operation are
            // both checked before the name.
            const bool play = op.kind == engine::audio::AudioOperation::Kind::EFFECT &&
                              op.op == engine::audio::AudioOperation::Op::PLAY;
            count += play && op.file.find(stem) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    bool logged(const std::string& text) const
    {
        for (const auto& line : logLines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    void frames(int count) { gl.renderFrames(count); }

    static engine::Scene* runningScene() { return engine::Director::getInstance().getRunningScene(); }

    // A tap at a design point of the running scene.
    void tap(engine::Vec2 at)
    {
        // Begin and end share one touch id and one place, with no frame between them. Anything the
        // tap starts that takes time needs frames() afterwards.
        engine::EventDispatcher& events = engine::Director::getInstance().getEventDispatcher();
        events.dispatchTouch(engine::TouchPhase::Began, 1, at);
        events.dispatchTouch(engine::TouchPhase::Ended, 1, at);
    }

    // The three lists grow from set-up onwards, so a test that expects an exact count clears them
    // first.
    std::vector<engine::platform::HostCall> hostCalls;
    std::vector<engine::audio::AudioOperation> audioOps;
    std::vector<std::string> logLines;
    // Also tells tear-down whether set-up got past the skip check.
    std::filesystem::path tempDir_;

private:
    std::string savedRoot_;
    std::vector<std::string> savedSearchPaths_;
    std::string savedWritable_;
};

} // namespace shell_test
