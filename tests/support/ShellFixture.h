#pragma once

#include "engine/audio/audio.h"
#include "engine/core/core.h"
#include "engine/events/events.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "game/data/WindowsPathTbl.h"
#include "game/platform/QorJni.h"
#include "game/shell/SceneManager.h"
#include "game/shell/WindowsManager.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/HeadlessGLFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace shell_test {

// A headless director over the shell's test content (tests/data/game/shell, then Resources/ for
// the sounds), the game test environment (writable folder, store, recordings), and a running
// empty scene. The test's game context is fresh: the route starts with no scene.
class ShellFixture : public test_support::HeadlessGLFixture {
protected:
    void SetUp() override
    {
        HeadlessGLFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        env.useResources(CAKESHOP_SOURCE_DIR, {CAKESHOP_TEST_DATA_DIR "/game/shell", "Resources"});
        // As in the game, the scene sequence is there from the start: it binds the mini-games'
        // toolkit to the sound and the host.
        SceneManager::getInstance();
        WindowsPathTbl::getInstance()->loadTbl();

        engine::Director::getInstance().runWithScene(engine::Scene::create());
        gl.renderFrames(1);
        started_ = true;
    }

    void TearDown() override
    {
        if (!started_) {
            return;
        }
        // End the scenes and their windows while the test folder and the game context are in place.
        engine::Director::getInstance().reset();
        engine::AutoreleasePool::instance().drain();
    }

    void frames(int count) { gl.renderFrames(count); }

    static engine::Scene* runningScene() { return engine::Director::getInstance().getRunningScene(); }

    // A tap at a design point of the running scene.
    void tap(engine::Vec2 at)
    {
        engine::EventDispatcher& events = engine::Director::getInstance().getEventDispatcher();
        events.dispatchTouch(engine::TouchPhase::Began, 1, at);
        events.dispatchTouch(engine::TouchPhase::Ended, 1, at);
    }

    test_support::GameTestEnvironment env;

private:
    bool started_ = false;
};

} // namespace shell_test
