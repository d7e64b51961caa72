#include "game/app/GameAssembly.h"

#include "game/app/MainScene.h"
#include "game/app/WindowFactory.h"
#include "game/cooking/SkMaterialManager.h"
#include "game/data/Player.h"
#include "game/decoration/DecorativeManager.h"
#include "game/minigames/MiniGame.h"
#include "game/minigames/MiniGameArea.h"
#include "game/platform/QorJni.h"
#include "game/platform/SoundManage.h"
#include "game/shell/MessageBoxWindow.h"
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
