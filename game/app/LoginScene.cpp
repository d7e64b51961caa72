#include "game/app/LoginScene.h"

#include "engine/platform/platform.h"
#include "engine/render/TextureCache.h"
#include "game/data/ConfigManager.h"
#include "game/data/StepPictures.h"
#include "game/data/WindowsPathTbl.h"
#include "game/shell/SceneManager.h"
#include "game/shell/WindowBase.h"
#include "game/shell/WindowsManager.h"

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
    // A sheet that is not there yet belongs to a window that comes later (the share window with
    // the photo station): a note, not a warning; the window warns itself if it is built without it.
    constexpr EWINDOW_INDEX kept[] = {EWINDOW_LOADING, EWINDOW_MENU, EWINDOW_SHARE, EWINDOW_MESSAGE_BOX};
    // Decoded side by side on worker threads, with the title's sheet, which is needed two frames later.
    for (EWINDOW_INDEX index : kept) {
        paths->prefetchImgByWindowIndex(index);
    }
    paths->prefetchImgByWindowIndex(EWINDOW_MAIN);
    for (const std::string& picture : StepPictures::of(SCENE_MANAGER_SHOW_MAIN)) {
        engine::render::TextureCache::getInstance().prefetchImage(picture);
    }
    for (EWINDOW_INDEX index : kept) {
        const WindowInfo* info = paths->getWindowInfo(index);
        if (info != nullptr && info->hasSheet() &&
            !engine::platform::FileUtils::getInstance().isFileExist(info->getPlistPath())) {
            engine::platform::logf("LoginScene", "window %d: no sheet %s yet", static_cast<int>(index),
                                   info->getPlistPath().c_str());
            continue;
        }
        paths->loadImgByWindowIndex(index);
    }
    if (WindowBase* loading = WindowsManager::getInstance()->getWindow(EWINDOW_LOADING)) {
        addChild(loading);
    }
    return true;
}
