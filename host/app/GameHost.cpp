#include "host/app/GameHost.h"

#include "engine/base/base.h"
#include "engine/core/Director.h"
#include "game/app/GameApp.h"
#include "game/app/GameAssembly.h"
#include "game/data/Player.h"
#include "game/minigames/MiniGTools.h"
#include "game/minigames/MiniGame.h"
#include "game/minigames/MiniRandom.h"
#include "game/shell/SceneManager.h"
#include "game/shell/WindowsManager.h"
#include "host/app/DesktopHost.h"
#include "host/runner/Runner.h"

namespace host {

GameHost::GameHost(Runner& runner, DesktopHost& desktop)
    : context_(GameAssembly::makeContext()), runner_(runner), desktop_(desktop)
{
    desktop_.setQuitHandler([this] { runner_.requestQuit(); });
    desktop_.setTitleShownQuery([] { return isTitleShown(); });
}

GameHost::~GameHost()
{
    if (context_) {
        GameAssembly::endContext(context_);
    }
}

bool GameHost::isTitleShown()
{
    return SceneManager::getInstance()->getCurScene() == SCENE_MANAGER_SHOW_MAIN &&
           WindowsManager::getInstance()->findWindow(EWINDOW_MAIN) != nullptr &&
           engine::Director::getInstance().getSceneCount() == 1;
}

GameHooks GameHost::makeHooks()
{
    GameHooks hooks;
    hooks.launch = [this] { launch(); };
    hooks.enterBackground = [] {
        if (GameApp* app = GameApp::getInstance()) {
            app->applicationDidEnterBackground();
        }
    };
    hooks.enterForeground = [] {
        if (GameApp* app = GameApp::getInstance()) {
            app->applicationWillEnterForeground();
        }
    };
    hooks.gotoScene = [this](int scene) { gotoScene(scene); };
    hooks.currentScene = [] { return SceneManager::getInstance()->getCurScene(); };
    hooks.lastScene = SceneManager::LAST_SCENE;
    hooks.windowCount = [] { return static_cast<int>(WindowsManager::getInstance()->getWindowIndices().size()); };
    hooks.afterFrame = [this](TraceWriter& trace) { afterFrame(trace); };
    hooks.finalState = [this] { return endSession(); };
    return hooks;
}

void GameHost::launch()
{
    MiniRandom::seed(runner_.getOptions().seed);
    MiniGTools::getInstance()->visitObserver = [this](const std::string& op, int game, int result) {
        TraceEvent event("minigame");
        event.set("op", op);
        if (op == "pop") {
            event.set("game", game).set("result", result);
        }
        runner_.getTrace().write(event);
    };
    GameApp::nativeAppInit()->applicationDidFinishLaunching();
    // The first window is made during the launch and gone after the first frames: trace it now.
    trace_.observe(runner_.getTrace());
}

TraceEvent GameHost::endSession()
{
    TraceEvent state = GameTrace::finalState();
    // The windows say goodbye to the host when they go (ads hidden, the texture report written):
    // let them go now, so that the state stays the last line of the trace. The managers they
    // reach go after them.
    GameAssembly::endContext(context_);
    return state;
}

void GameHost::gotoScene(int scene)
{
    MiniGTools* tools = MiniGTools::getInstance();
    if (!tools->isVisiting()) {
        SceneManager::getInstance()->showScene(scene);
        return;
    }
    // The area's scene is on top: windows shown now would go with it. Leave it as its close
    // button would (the jump replaces whatever a station meant to do next), jump after the pop.
    tools->SetResultCallback(nullptr);
    Player::getInstance()->setMiniFlag(false);
    tools->returnGameMainScene(MiniGame::RESULT_NOT_PLAYED);
    pendingScene_ = scene;
}

void GameHost::afterFrame(TraceWriter& trace)
{
    desktop_.afterFrame();
    if (pendingScene_) {
        const int scene = *pendingScene_;
        pendingScene_.reset();
        SceneManager::getInstance()->showScene(scene);
    }
    trace_.observe(trace);
}

} // namespace host
