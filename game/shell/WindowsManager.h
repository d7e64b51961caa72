#pragma once

#include "engine/base/base.h"
#include "game/data/WindowIndex.h"
#include "game/util/Singleton.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class RenderTexture;
}
class MessageBoxWindow;
class WindowBase;

// The windows in use, by window index. Creates each window on first request and removes them all
// at a step change. The registry does not own the windows (the node tree does): a window that
// getWindow creates must be attached in the same frame, or the frame's release pool destroys it.
// It knows windows only as WindowBase: the window classes and the message box come from the
// factories the game's assembly installs, and the scene sequence tells it where the child came
// from.
class WindowsManager : public qor::Singleton<WindowsManager, engine::Ref> {
public:
    static constexpr const char* LOG_FILE_NAME = "log.txt";
    // Local z-orders of the windows that float over the stations.
    static constexpr int MENU_Z_ORDER = 10;
    static constexpr int SHARE_Z_ORDER = 11;

    WindowsManager() = default;

    // Makes the window of an index (autoreleased, not attached), or null for an index without a
    // window class: the game's assembly installs the one factory that knows every window class.
    using WindowFactory = std::function<WindowBase*(int index)>;
    static void setWindowFactory(WindowFactory factory);
    // Opens a new message box with that text and buttons (EMSG_BOX_TYPE) over everything, or
    // answers null: installed by the game's assembly.
    using MessageBoxOpener = std::function<MessageBoxWindow*(const std::string& text, int type)>;
    static void setMessageBoxOpener(MessageBoxOpener opener);

    // Whether the child came to this step from another one (false at the start of the route);
    // the scene sequence tells it whenever that changes.
    void setCameFromStep(bool cameFromStep) { cameFromStep_ = cameFromStep; }

    // The registered window, or a new one registered under index (tag and window type = index,
    // not attached to any parent). Null for an index without a window class or a failed init.
    WindowBase* getWindow(int index);
    // The registered window; never creates one.
    WindowBase* findWindow(int index) const;
    // Attaches the window to the running scene (or makes it visible), then checkPlayAd() when the
    // player came from a step, then update().
    void showWindow(int index);
    void hideWindow(int index);
    void hideAllWindow();
    // Unregisters the window and removes it from its parent at once.
    void clearWindow(int index);
    // Every registered window removes itself at the next action step (a frame later); the
    // registry is empty at once, and the texture report is written (saveLog).
    void clearAllWindow();

    void updateData(int index);
    // update() on every registered window, in index order.
    void updateDataAllWindow();
    // The menu overlay's hideMenu() / showMenu(): its folding list.
    void hideMenuWindowMenuList();
    void showMenuWindowMenuList();
    // Touch of every window's root layout, message boxes excepted.
    void setWindowsTouchEnabled(bool enabled);
    // The picture render textures of the registered windows, in index order, each given its
    // window's local z-order.
    std::vector<engine::RenderTexture*> getRenderTextures();

    // Writes the texture cache's report to LOG_FILE_NAME in the writable folder.
    void saveLog();

    // A new message box over everything (not registered); it removes itself when answered. Null
    // without the box's layout, a running scene or an installed opener.
    MessageBoxWindow* showMsgBox(const std::string& text, int type);

    // Run when a registered window is destroyed: a window destroyed while still registered (its
    // scene ended) leaves no dangling entry.
    void forgetWindow(const WindowBase* window);

    // The registered indices, in order.
    std::vector<int> getWindowIndices() const;

private:
    std::map<int, WindowBase*> windows_;
    std::vector<engine::RenderTexture*> renderTextures_;
    bool cameFromStep_ = false;
};
