#include "game/app/GameApp.h"

#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "game/app/GameAssembly.h"
#include "game/app/LoginScene.h"
#include "game/data/SaveManage.h"
#include "game/shell/PlayTime.h"
#include "game/shell/SceneManager.h"
#include "game/util/DesignMetrics.h"

#include <memory>

namespace {

// The view made when the host gave none: a frame of the design size, nothing to draw into.
class PlainGLView : public engine::GLView {
public:
    bool init() { return true; }
};

// Built at the first call, so it does not depend on the order in which other files set up their
// statics. The pointer is empty until nativeAppInit fills it.
std::unique_ptr<GameApp>& appSlot()
{
    static std::unique_ptr<GameApp> app;
    return app;
}

} // namespace

GameApp* GameApp::nativeAppInit()
{
    engine::platform::log("main", "nativeAppInit: creating the application");
    appSlot() = std::make_unique<GameApp>();
    return appSlot().get();
}

GameApp* GameApp::getInstance()
{
    return appSlot().get();
}

bool GameApp::applicationDidFinishLaunching()
{
    GameAssembly::install();
    engine::Director& director = engine::Director::getInstance();
    engine::GLView* view = director.getOpenGLView();
    if (view == nullptr) {
        view = engine::createAutoreleased<PlainGLView>();
        view->setFrameSize(engine::Size{DZ_DEFAULT_W, DZ_DEFAULT_H});
        view->setTitle(WINDOW_TITLE);
        director.setOpenGLView(view);
    }
    director.setDisplayStats(false);
    director.setAnimationInterval(FRAME_INTERVAL);

    // Points and pixels are the same at a frame zoom of 1.
    const engine::Size frame = view->getFrameSize();
    const DesignMetrics metrics = DesignMetrics::fromScreen(frame.width, frame.height, frame.width, frame.height);
    metrics.apply();
    view->setDesignResolutionSize(DZ_DEFAULT_W, DZ_DEFAULT_H, engine::ResolutionPolicy::SHOW_ALL);

    initGameConfig();
    // A step reached back (the back key, Return, Home) shows once its pictures are decoded, not
    // decoding them in the frame that shows it.
    SceneManager::getInstance()->setBackWaitsForPictures(true);
    director.runWithScene(LoginScene::createScene());
    PlayTime::getInstance()->start();
    return true;
}

void GameApp::applicationDidEnterBackground()
{
    engine::Director::getInstance().stopAnimation();
}

void GameApp::applicationWillEnterForeground()
{
    engine::Director::getInstance().startAnimation();
}

void GameApp::initGameConfig()
{
    SaveManage* save = SaveManage::getInstance();
    // A flag that was never stored reads as the default, false, which marks the first launch.
    if (save->getBoolSave(SAVE_ID_BOOL_IS_FIRST_INSTALL, false)) {
        return;
    }
    // The setter flushes the store at once.
    save->setBoolSave(SAVE_ID_BOOL_IS_FIRST_INSTALL, true);
}
