#include "game/app/GameApp.h"
#include "game/app/GameAssembly.h"
#include "game/data/Player.h"
#include "game/shell/PlayTime.h"
#include "game/util/DesignMetrics.h"
#include "tests/support/ShellFixture.h"

namespace {

class GameContextEndTest : public shell_test::ShellFixture {
protected:
    void TearDown() override
    {
        DesignMetrics{}.apply(); // the globals as the process starts
        ShellFixture::TearDown();
    }
};

TEST_F(GameContextEndTest, AnEndedGameLeavesNothingToTheNextOne)
{
    auto game = GameAssembly::makeContext();
    GameApp app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    frames(60);
    ASSERT_EQ(SceneManager::getInstance()->getCurScene(), SCENE_MANAGER_SHOW_MAIN);
    ASSERT_NE(WindowsManager::getInstance()->findWindow(EWINDOW_MAIN), nullptr);
    ASSERT_GT(PlayTime::getInstance()->getPlayedSeconds(), 0.5f);
    // Every step of the route in turn; the leak check of the sanitizer build then finds whatever
    // the ended game kept.
    SceneManager* scenes = SceneManager::getInstance();
    for (int step = SCENE_MANAGER_SHOW_MAIN + 1; step <= SceneManager::LAST_SCENE; ++step) {
        scenes->showScene(step);
        frames(5);
    }
    ASSERT_EQ(scenes->getCurScene(), SceneManager::LAST_SCENE);
    Player::getInstance()->setSelectCakeMoldTag(305);
    Player::getInstance()->setMiniFlag(true);

    GameAssembly::endContext(game);
    EXPECT_EQ(runningScene(), nullptr);

    auto next = GameAssembly::makeContext();
    EXPECT_EQ(Player::findInstance(), nullptr);
    EXPECT_EQ(SceneManager::findInstance(), nullptr);
    EXPECT_EQ(Player::getInstance()->getSelectCakeMoldTag(), 301);
    EXPECT_FALSE(Player::getInstance()->getMiniFlag());
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), -1);
    EXPECT_TRUE(WindowsManager::getInstance()->getWindowIndices().empty());
    // The ended game's clock counts no more frames, and the new one has not started.
    const float played = PlayTime::getInstance()->getPlayedSeconds();
    engine::Director::getInstance().runWithScene(engine::Scene::create());
    frames(30);
    EXPECT_FLOAT_EQ(PlayTime::getInstance()->getPlayedSeconds(), played);
    GameAssembly::endContext(next);
}

} // namespace
