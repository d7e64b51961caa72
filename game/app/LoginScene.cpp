#include "game/app/LoginScene.h"

#include "game/data/ConfigManager.h"
#include "game/shell/WindowBase.h"
#include "game/shell/WindowsManager.h"
#include "game/data/WindowsPathTbl.h"

engine::Scene* LoginScene::createScene()
{
    engine::Scene* scene = engine::Scene::create();
    if (LoginScene* layer = LoginScene::create()) {
        scene->addChild(layer);
    }
    return scene;
}

bool LoginScene::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    ConfigManager::getInstance()->loadConfig();
    // The sheets of the windows that never release theirs: loading, menu, share, message box.
    WindowsPathTbl* paths = WindowsPathTbl::getInstance();
    for (EWINDOW_INDEX index : {EWINDOW_LOADING, EWINDOW_MENU, EWINDOW_SHARE, EWINDOW_MESSAGE_BOX}) {
        paths->loadImgByWindowIndex(index);
    }
    if (WindowBase* loading = WindowsManager::getInstance()->getWindow(EWINDOW_LOADING)) {
        addChild(loading);
    }
    return true;
}
