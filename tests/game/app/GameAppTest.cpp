#include "game/app/GameApp.h"

#include "game/app/LoginScene.h"
#include "game/app/MainScene.h"
#include "game/data/SaveManage.h"
#include "game/shell/LoadingWindow.h"
#include "game/util/DesignMetrics.h"
#include "host/gl/HeadlessGLView.h"
#include "tests/support/ShellFixture.h"

namespace {

struct ScreenCase {
    float w, h;
    // Expected results: the canvas size, its ratio to 640 x 960, and the screen pixels for one
    // canvas unit.
    float canvasW, canvasH, scaleW, scaleH, destinyX, destinyY;
};

TEST(DesignMetricsTest, TheCanvasTakesTheScreensAspectAndNeverShrinks)
{
    // One side keeps its base length and the other grows. For 1080 x 1920 the height becomes 640 *
    // 1920 / 1080 = 1137.78, which is 1.185 times 960, and a unit is 1080 / 640 = 1.6875 pixels.
    // For 1536 x 2048 the width becomes 960 * 1536 / 2048 = 720, or 1.125 times 640.
    const ScreenCase table[] = {
        // Exactly 2:3 counts as tall: the canvas stays 640 x 960.
        {640, 960, 640, 960, 1.0f, 1.0f, 1.0f, 1.0f},
        {1080, 1920, 640, 1137.7778f, 1.0f, 1.1851852f, 1.6875f, 1.6875f},
        {1536, 2048, 720, 960, 1.125f, 1.0f, 2.1333333f, 2.1333333f},
    };
    for (const ScreenCase& c : table) {
        SCOPED_TRACE(std::to_string(int(c.w)) + "x" + std::to_string(int(c.h)));
        const DesignMetrics m = DesignMetrics::fromScreen(c.w, c.h, c.w, c.h);
        EXPECT_FLOAT_EQ(m.canvasW, c.canvasW);
        EXPECT_FLOAT_EQ(m.canvasH, c.canvasH);
        EXPECT_FLOAT_EQ(m.scaleW, c.scaleW);
        EXPECT_FLOAT_EQ(m.scaleH, c.scaleH);
        EXPECT_FLOAT_EQ(m.destinyX, c.destinyX);
        EXPECT_FLOAT_EQ(m.destinyY, c.destinyY);
    }
}

TEST(DesignMetricsTest, AnEmptyWindowGivesThePlainCanvas)
{
    // A zero size would otherwise mean dividing zero by zero for the aspect. The canvas falls back
    // to its base size, while the pixels per unit stay 0.
    const DesignMetrics m = DesignMetrics::fromScreen(0, 0, 0, 0);
    EXPECT_FLOAT_EQ(m.canvasW, 640.0f);
    EXPECT_FLOAT_EQ(m.canvasH, 960.0f);
    EXPECT_FLOAT_EQ(m.destinyX, 0.0f);
}

class GameAppTest : public shell_test::ShellFixture {
protected:
    void TearDown() override
    {
        DesignMetrics{}.apply(); // the globals as the process starts
        ShellFixture::TearDown();
    }
};

TEST_F(GameAppTest, LaunchFixesTheMetricsAndShowsTheLoadingWindow)
{
    // Must precede the launch, which works out the metrics from the frame size. The numbers below
    // are the 1080 x 1920 row of the table above.
    gl.view().setFrameSize({1080, 1920});
    GameApp* app = GameApp::nativeAppInit();
    ASSERT_EQ(GameApp::getInstance(), app);
    EXPECT_TRUE(env.logged("main: "));
    ASSERT_TRUE(app->applicationDidFinishLaunching());

    EXPECT_FLOAT_EQ(DZ_DEFAULT_W, 640.0f);
    EXPECT_FLOAT_EQ(DZ_DEFAULT_H, 1137.7778f);
    EXPECT_FLOAT_EQ(DZ_SCALE_W, 1.0f);
    EXPECT_FLOAT_EQ(DZ_SCALE_H, 1.1851852f);
    EXPECT_FLOAT_EQ(GAME_DESTINY_X, 1.6875f);
    EXPECT_FLOAT_EQ(GAME_DESTINY_Y, 1.6875f);
    const engine::Size design = gl.view().getDesignResolutionSize();
    EXPECT_FLOAT_EQ(design.width, 640.0f);
    EXPECT_FLOAT_EQ(design.height, 1137.7778f);
    EXPECT_EQ(gl.view().getResolutionPolicy(), engine::ResolutionPolicy::SHOW_ALL);
    EXPECT_FLOAT_EQ(engine::Director::getInstance().getAnimationInterval(), 1.0f / 60.0f);

    // The login scene takes over with the loading window, which hands over to the title.
    engine::Scene* before = runningScene();
    engine::Director::getInstance().mainLoop(0.0f);
    engine::Scene* login = runningScene();
    ASSERT_NE(login, before);
    ASSERT_EQ(login->getChildrenCount(), 1u);
    auto* layer = dynamic_cast<LoginScene*>(login->getChildren().front());
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<LoadingWindow*>(layer->getChildren().front()), nullptr);
    // One frame is enough for the loading window to hand over, as it has nothing to wait for here.
    frames(1);
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), 0);
    EXPECT_NE(dynamic_cast<MainScene*>(runningScene()->getChildren().front()), nullptr);
}

TEST_F(GameAppTest, OnlyTheFirstLaunchStoresTheFirstInstallFlag)
{
    GameApp app;
    app.initGameConfig();
    // The default passed is false, so true can only come from a stored value.
    EXPECT_TRUE(SaveManage::getInstance()->getBoolSave(SAVE_ID_BOOL_IS_FIRST_INSTALL, false));
    ASSERT_TRUE(std::filesystem::exists(env.storeFile()));

    // A later launch writes nothing: the store file stays away.
    std::filesystem::remove(env.storeFile());
    app.initGameConfig();
    EXPECT_FALSE(std::filesystem::exists(env.storeFile()));
    EXPECT_TRUE(SaveManage::getInstance()->getBoolSave(SAVE_ID_BOOL_IS_FIRST_INSTALL, false));
}

TEST_F(GameAppTest, BackgroundStopsTheMainLoopAndForegroundRestartsIt)
{
    GameApp app;
    engine::Director& director = engine::Director::getInstance();
    app.applicationDidEnterBackground();
    EXPECT_FALSE(director.isAnimating());
    app.applicationWillEnterForeground();
    EXPECT_TRUE(director.isAnimating());
}

TEST_F(GameAppTest, WithoutAViewTheAppMakesAPlainOne)
{
    engine::Director& director = engine::Director::getInstance();
    // Takes away the fixture's view, so the launch has to make its own. That one is 640 wide,
    // which gives exactly one pixel per unit.
    director.setOpenGLView(nullptr);
    GameApp app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    engine::GLView* view = director.getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getTitle(), GameApp::WINDOW_TITLE);
    EXPECT_FLOAT_EQ(view->getFrameSize().width, 640.0f);
    EXPECT_FLOAT_EQ(DZ_DEFAULT_H, 960.0f);
    EXPECT_FLOAT_EQ(GAME_DESTINY_X, 1.0f);
    // The director is reset before the fixture's view is handed back, so the fixture's own
    // clean-up finds the view it set up.
    director.reset();
    director.setOpenGLView(&gl.view());
}

} // namespace
