#include "game/app/MainScene.h"

#include "game/shell/WindowBase.h"
#include "game/shell/WindowsManager.h"

engine::Scene* MainScene::createScene()
{
    engine::Scene* scene = engine::Scene::create();
    if (MainScene* layer = MainScene::create()) {
        scene->addChild(layer);
    }
    return scene;
}

bool MainScene::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    // The title window's sheet was loaded by whoever built this scene.
    if (WindowBase* title = WindowsManager::getInstance()->getWindow(EWINDOW_MAIN)) {
        addChild(title);
    }
    return true;
}
