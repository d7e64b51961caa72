#include "game/app/GameAssembly.h"

#include "engine/base/base.h"
#include "engine/core/core.h"
#include "game/app/MainScene.h"
#include "game/app/WindowFactory.h"
#include "game/cooking/SkMaterialManager.h"
#include "game/data/AdsTbl.h"
#include "game/data/CandleTbl.h"
#include "game/data/ConfigManager.h"
#include "game/data/CreamShellTbl.h"
#include "game/data/JsonReader.h"
#include "game/data/MessageTbl.h"
#include "game/data/Player.h"
#include "game/data/SaveManage.h"
#include "game/data/SkMaterialTbl.h"
#include "game/data/WindowsPathTbl.h"
#include "game/decoration/DecorativeManager.h"
#include "game/minigames/MiniGTools.h"
#include "game/minigames/MiniGame.h"
#include "game/minigames/MiniGameArea.h"
#include "game/platform/QorJni.h"
#include "game/platform/SoundManage.h"
#include "game/shell/MessageBoxWindow.h"
#include "game/shell/PlayTime.h"
#include "game/shell/SceneManager.h"
#include "game/shell/WindowBase.h"
#include "game/shell/WindowsManager.h"
#include "game/util/GTools.h"

namespace {

// The windows reach the scene sequence and the registry, which know windows, through this.
WindowBase::Shell windowShell()
{
    return {
        .showNextScene = [] { SceneManager::getInstance()->showNextScene(); },
        .isWindowRegistered =
            [](EWINDOW_INDEX index) { return WindowsManager::getInstance()->findWindow(index) != nullptr; },
        .setWindowShown =
            [](EWINDOW_INDEX index, bool shown) {
                if (shown) {
                    WindowsManager::getInstance()->showWindow(index);
                } else {
                    WindowsManager::getInstance()->hideWindow(index);
                }
            },
        .setMenuListShown =
            [](bool shown) {
                if (shown) {
                    WindowsManager::getInstance()->showMenuWindowMenuList();
                } else {
                    WindowsManager::getInstance()->hideMenuWindowMenuList();
                }
            },
    };
}

using qor::GameContext;

// The members of the game context in the order they die: the last row dies first, and a kind not
// listed here before every row. Each is made when first asked for; what a member needs while it
// dies is in a row above it.
std::vector<GameContext::Key> deathOrder()
{
    return {
        // The parsed files: read only while the tables load.
        GameContext::keyOf<JsonReader>(),
        // The settings over the engine's store: anything may still save while the game ends.
        GameContext::keyOf<SaveManage>(),
        // The content tables; the window paths' table stops its release timer on the director.
        GameContext::keyOf<ConfigManager>(),
        GameContext::keyOf<AdsTbl>(),
        GameContext::keyOf<CandleTbl>(),
        GameContext::keyOf<CreamShellTbl>(),
        GameContext::keyOf<MessageTbl>(),
        GameContext::keyOf<SkMaterialTbl>(),
        GameContext::keyOf<WindowsPathTbl>(),
        // The cake being made, with the decorations' records.
        GameContext::keyOf<Player>(),
        // The bridges: a window or piece that leaves while the game ends hides its ads and stops
        // its sounds through them.
        GameContext::keyOf<GTools>(),
        GameContext::keyOf<QorJni>(),
        GameContext::keyOf<SoundManage>(),
        // The mini-games' toolkit and the play time stop their timers on the director.
        GameContext::keyOf<MiniGTools>(),
        GameContext::keyOf<PlayTime>(),
        GameContext::keyOf<SceneManager>(),
        // The registries of nodes first: the decorations' list takes its pieces off the cake as it
        // goes, and those reach the rows above.
        GameContext::keyOf<WindowsManager>(),
        GameContext::keyOf<DecorativeManager>(),
        GameContext::keyOf<SkMaterialManager>(),
    };
}

} // namespace

void GameAssembly::install()
{
    WindowsManager::setWindowFactory(&WindowFactory::createWindowOfIndex);
    WindowsManager::setMessageBoxOpener(&MessageBoxWindow::open);
    WindowBase::setShell(windowShell());
    SceneManager::setTitleSceneFactory([] { return MainScene::createScene(); });
    SceneManager::setIngredientClearer([] { SkMaterialManager::getInstance()->clearAllMaterial(); });
    MiniGameArea::setHubScenes({[] { return MiniGame::createScene(); }, [] { return MiniGame::loadMiniGame(false); }});
    Player::setDecorationClearer([] { DecorativeManager::getInstance()->clearAllDec(); });
    GTools::getInstance()->setNativeAdRequest(
        [](int x, int y, int w, int h, int flag) { QorJni::getInstance()->ShowNativeAdWithRect(x, y, w, h, flag); });
    // The second loading window leads to the gate: the title music plays while it is up.
    SoundManage::setTitleMusicQuery(
        [] { return SceneManager::getInstance()->getNextScene() == SCENE_MANAGER_SHOW_GATE; });
}

std::unique_ptr<qor::GameContext> GameAssembly::makeContext()
{
    auto context = std::make_unique<qor::GameContext>();
    context->setDeathOrder(deathOrder());
    return context;
}

void GameAssembly::endContext(std::unique_ptr<qor::GameContext>& context)
{
    engine::Director::getInstance().reset();
    engine::AutoreleasePool::instance().drain();
    context.reset();
}
