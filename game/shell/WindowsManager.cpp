#include "game/shell/WindowsManager.h"

#include "engine/core/core.h"
#include "engine/events/events.h"
#include "engine/platform/platform.h"
#include "engine/render/render.h"
#include "engine/scene/scene.h"
#include "game/shell/WindowBase.h"

#include <utility>

namespace {

constexpr const char* LOG_TAG = "WindowsManager";

// A function-local static is built on the first call, so the factory can be set even during
// another file's static initialisation.
WindowsManager::WindowFactory& windowFactory()
{
    static WindowsManager::WindowFactory factory;
    return factory;
}

WindowsManager::MessageBoxOpener& messageBoxOpener()
{
    static WindowsManager::MessageBoxOpener opener;
    return opener;
}

int zOrderOfIndex(int index)
{
    switch (index) {
    case EWINDOW_MENU:
        return WindowsManager::MENU_Z_ORDER;
    case EWINDOW_SHARE:
        return WindowsManager::SHARE_Z_ORDER;
    default:
        return 0;
    }
}

} // namespace

void WindowsManager::setWindowFactory(WindowFactory factory)
{
    windowFactory() = std::move(factory);
}

void WindowsManager::setMessageBoxOpener(MessageBoxOpener opener)
{
    messageBoxOpener() = std::move(opener);
}

WindowBase* WindowsManager::getWindow(int index)
{
    if (WindowBase* registered = findWindow(index)) {
        return registered;
    }
    WindowBase* window = windowFactory() ? windowFactory()(index) : nullptr;
    if (window == nullptr) {
        return nullptr;
    }
    window->setLocalZOrder(zOrderOfIndex(index));
    window->setTag(index);
    window->setWindowType(static_cast<EWINDOW_TYPE>(index));
    window->setDestroyedCallback([window] { WindowsManager::getInstance()->forgetWindow(window); });
    windows_[index] = window;
    return window;
}

WindowBase* WindowsManager::findWindow(int index) const
{
    const auto found = windows_.find(index);
    return found == windows_.end() ? nullptr : found->second;
}

void WindowsManager::showWindow(int index)
{
    WindowBase* window = getWindow(index);
    if (window == nullptr) {
        return;
    }
    if (window->getParent() != nullptr) {
        window->setVisible(true);
    } else if (engine::Scene* scene = engine::Director::getInstance().getRunningScene()) {
        scene->addChild(window);
    } else {
        // Nothing would hold the window past this frame; keep no pointer to it.
        engine::platform::warnf(LOG_TAG, "showWindow %d: no running scene", index);
        windows_.erase(index);
        return;
    }
    if (cameFromStep_) {
        window->checkPlayAd();
    }
    window->update();
}

void WindowsManager::hideWindow(int index)
{
    if (WindowBase* window = getWindow(index)) {
        window->setVisible(false);
    }
}

void WindowsManager::hideAllWindow()
{
    for (auto& [index, window] : windows_) {
        window->setVisible(false);
    }
}

void WindowsManager::clearWindow(int index)
{
    const auto found = windows_.find(index);
    if (found == windows_.end()) {
        return;
    }
    WindowBase* window = found->second;
    // Erased through the iterator before the removal: if the removal destroys the window, the
    // forgetWindow call from its destructor finds no entry, and no iterator is used after the map
    // may have changed.
    windows_.erase(found);
    window->removeFromParentAndCleanup(true);
}

void WindowsManager::clearAllWindow()
{
    // Taken out first: a window destroyed below must not find itself still registered.
    std::map<int, WindowBase*> leaving;
    leaving.swap(windows_);
    engine::EventDispatcher& events = engine::Director::getInstance().getEventDispatcher();
    for (auto& [index, window] : leaving) {
        // A window on its way out hears no more touches or keys: input of the frame that changed
        // the step belongs to the new step's windows.
        events.pauseEventListenersForTarget(window, true);
        window->runAction(engine::RemoveSelf::create(true));
    }
    saveLog();
}

void WindowsManager::forgetWindow(const WindowBase* window)
{
    if (window == nullptr) {
        return;
    }
    const auto found = windows_.find(window->getTag());
    // The tag alone proves nothing: a message box carries EWINDOW_MESSAGE_BOX without being
    // registered, and a window cleared earlier may be destroyed after a new one took its index.
    // Comparing the pointer keeps the newer entry.
    if (found != windows_.end() && found->second == window) {
        windows_.erase(found);
    }
}

void WindowsManager::updateData(int)
{
}

void WindowsManager::updateDataAllWindow()
{
    for (auto& [index, window] : windows_) {
        // An update() must not unregister the window being visited, since erasing the map's
        // current element invalidates the loop's iterator.
        window->update();
    }
}

void WindowsManager::hideMenuWindowMenuList()
{
    if (WindowBase* menu = getWindow(EWINDOW_MENU)) {
        menu->hideMenu();
    }
}

void WindowsManager::showMenuWindowMenuList()
{
    if (WindowBase* menu = getWindow(EWINDOW_MENU)) {
        menu->showMenu();
    }
}

void WindowsManager::setWindowsTouchEnabled(bool enabled)
{
    for (auto& [index, window] : windows_) {
        if (window->getWindowType() == EWINDOW_MESSAGE_BOX) {
            // Skipping this type leaves its touch state as it was, even while the other registered
            // windows are being disabled.
            continue;
        }
        if (engine::ui::Widget* layout = window->getMLayout()) {
            layout->setTouchEnabled(enabled);
        }
    }
}

std::vector<engine::RenderTexture*> WindowsManager::getRenderTextures()
{
    // The member list is refilled on each call and returned by value, so a list the caller already
    // holds does not change; its pointers still belong to the windows' side.
    renderTextures_.clear();
    for (auto& [index, window] : windows_) {
        if (engine::RenderTexture* picture = window->getPictureRender()) {
            // Copied at the time of the call: a later change to the window's z-order reaches the
            // texture only at the next call.
            picture->setLocalZOrder(window->getLocalZOrder());
            renderTextures_.push_back(picture);
        }
    }
    return renderTextures_;
}

void WindowsManager::saveLog()
{
    const engine::platform::FileUtils& files = engine::platform::FileUtils::getInstance();
    const std::string path = files.getWritablePath() + LOG_FILE_NAME;
    engine::platform::logf(LOG_TAG, "save file path = %s", path.c_str());
    const std::string report = engine::render::TextureCache::getInstance().getCachedTextureInfo();
    if (!files.writeReportToFile(report, path)) {
        engine::platform::warn(LOG_TAG, "save file error.");
    }
}

MessageBoxWindow* WindowsManager::showMsgBox(const std::string& text, int type)
{
    if (!messageBoxOpener()) {
        engine::platform::warnf(LOG_TAG, "showMsgBox (type %d): no message box: %s", type, text.c_str());
        return nullptr;
    }
    return messageBoxOpener()(text, type);
}

std::vector<int> WindowsManager::getWindowIndices() const
{
    std::vector<int> indices;
    for (const auto& [index, window] : windows_) {
        indices.push_back(index);
    }
    return indices;
}
