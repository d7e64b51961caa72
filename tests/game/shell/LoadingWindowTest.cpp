#include "game/shell/LoadingWindow.h"

#include "engine/render/render.h"
#include "game/app/MainScene.h"
#include "game/shell/SecondLoadingWindow.h"
#include "tests/support/ShellFixture.h"

namespace shell_test {
namespace {

using LoadingWindowTest = ShellFixture;

TEST_F(LoadingWindowTest, TheFirstWindowHandsOverToTheTitleAfterOneFrame)
{
    WindowBase* window = WindowsManager::getInstance()->getWindow(EWINDOW_LOADING);
    auto* loading = dynamic_cast<LoadingWindow*>(window);
    ASSERT_NE(loading, nullptr);
    // getWindow does not attach the window to a scene, so it is added here to take part in the
    // frames that follow.
    runningScene()->addChild(loading);
    EXPECT_FLOAT_EQ(loading->getPercent(), 100.0f);
    ASSERT_NE(loading->getProgressBar(), nullptr);
    EXPECT_FLOAT_EQ(loading->getProgressBar()->getPercent(), 100.0f);
    EXPECT_EQ(loading->getLoadingAni()->getCurrentAnimationName(), "animation");
    // Set to something other than SCENE_MANAGER_SHOW_NONE, so that the reset checked below is
    // visible.
    SceneManager::getInstance()->setComeFormScene(SCENE_MANAGER_SHOW_GATE);

    // Kept only to compare addresses; the scene may be gone after the frame.
    engine::Scene* login = runningScene();
    frames(1);
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), 0);
    EXPECT_EQ(SceneManager::getInstance()->getComeFormScene(), SCENE_MANAGER_SHOW_NONE);
    // The title replaces the login scene within the same frame.
    ASSERT_NE(runningScene(), login);
    EXPECT_NE(dynamic_cast<MainScene*>(runningScene()->getChildren().front()), nullptr);
}

TEST_F(LoadingWindowTest, TheSecondBarFillsIn125FramesThenTheGateFollows)
{
    SceneManager* scenes = SceneManager::getInstance();
    scenes->showScene(1);
    // The ids differ: the window found under 2 belongs to scene 1.
    auto* loading = dynamic_cast<SecondLoadingWindow*>(WindowsManager::getInstance()->findWindow(2));
    ASSERT_NE(loading, nullptr);
    EXPECT_FLOAT_EQ(loading->getPercent(), 0.0f);
    EXPECT_NE(engine::render::SpriteFrameCache::getInstance().getSpriteFrameByName("second_tile.png"), nullptr);
    // No ad loaded: the bar and the animation stay where the layout puts them.
    EXPECT_FLOAT_EQ(engine::ui::Helper::seekWidgetByName(loading->getMLayout(), "Image_LoadingBarBg")->getPositionY(),
                    200.0f);
    EXPECT_FLOAT_EQ(loading->getLoadingAni()->getPositionY(), 580.0f);

    // One frame short of the end: the bar must still be below 100 and the scene unchanged.
    frames(124);
    EXPECT_LT(loading->getPercent(), 100.0f);
    EXPECT_EQ(scenes->getCurScene(), 1);
    EXPECT_EQ(env.countEffectPlays("effect_loading_tantiao") > 0, true); // the animation's "sound" events
    // Cleared just before the last frame, so the hideNativeAd counted below belongs to the
    // hand-over.
    env.hostCalls.clear();
    frames(1);
    EXPECT_FLOAT_EQ(loading->getPercent(), 100.0f);
    EXPECT_FLOAT_EQ(loading->getProgressBar()->getPercent(), 100.0f);
    EXPECT_EQ(scenes->getCurScene(), 2);
    EXPECT_EQ(scenes->getComeFormScene(), 1);
    EXPECT_EQ(env.countHostCalls("hideNativeAd"), 1);
    EXPECT_TRUE(env.logged("SecondLoadingWindow::growUpLoadingBar"));
    // The window outlives the scene change by a frame, which is why it could still be read above;
    // from here on the pointer must not be used.
    frames(1);
    EXPECT_EQ(WindowsManager::getInstance()->findWindow(2), nullptr);
}

TEST_F(LoadingWindowTest, WithANativeAdTheSecondLoadingMakesRoomForIt)
{
    // Offered before the scene is shown, because the window asks for the ad while it is being
    // built.
    env.offer("isNativeLoaded", "()Z", true);
    SceneManager::getInstance()->showScene(1);
    auto* loading = dynamic_cast<SecondLoadingWindow*>(WindowsManager::getInstance()->findWindow(2));
    ASSERT_NE(loading, nullptr);
    // The bar moves down by 300 to -100 and the animation by 350 to 230, measured from the
    // positions in the test without an ad.
    EXPECT_FLOAT_EQ(engine::ui::Helper::seekWidgetByName(loading->getMLayout(), "Image_LoadingBarBg")->getPositionY(),
                    200.0f - 300.0f);
    EXPECT_FLOAT_EQ(loading->getLoadingAni()->getPositionY(), 580.0f - 350.0f);
    EXPECT_EQ(env.countHostCalls("showNativeAdForLoading"), 1);
    EXPECT_TRUE(env.logged("SecondLoadingWindow::initSkAni HaveNativeAd"));
}

TEST_F(LoadingWindowTest, ALoadingWindowWithoutItsLayoutStillMovesOn)
{
    // With the path table empty the window is still created, but it has no layout. Its frame
    // update has to cope with that and still move on to scene 0.
    WindowsPathTbl::getInstance()->clearTbl();
    WindowBase* window = WindowsManager::getInstance()->getWindow(EWINDOW_LOADING);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getMLayout(), nullptr);
    runningScene()->addChild(window);
    frames(1);
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), 0);
}

} // namespace
} // namespace shell_test
