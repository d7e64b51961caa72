#pragma once

#include "engine/base/base.h"
#include "game/data/JsonTable.h"
#include "game/data/WindowIndex.h"
#include "game/data/WindowInfo.h"
#include "game/util/Singleton.h"

#include <map>
#include <string>
#include <vector>

// The UI path table: for each window its layout file and sprite sheet, and the loading and
// releasing of those sheets around the window's life.
class WindowsPathTbl : public qor::Singleton<WindowsPathTbl, engine::Ref> {
public:
    static constexpr const char* FILE_PATH = "Config/UIPaths.json";
    // Seconds between two texture releases.
    static constexpr float RELEASE_INTERVAL = 0.02f;

    WindowsPathTbl() = default;
    ~WindowsPathTbl() override;

    // Empties the table and the release list, then reads FILE_PATH; a missing or malformed file
    // leaves the table empty.
    void loadTbl();
    void clearTbl();

    // The row of the window, or null. Owned by the table; valid until the next load or clear.
    const WindowInfo* getWindowInfo(EWINDOW_INDEX index) const;
    // The layout file of the window; "" when it has no row.
    std::string getWindowPath(EWINDOW_INDEX index) const;
    // Adds the window's sprite sheet to the sprite-frame cache (nothing for "null" or no row).
    // Each load holds the sheet until its clear: windows of the same row overlap when the step
    // changes more than once in a frame (the new step's window is built before the old one goes).
    void loadImgByWindowIndex(EWINDOW_INDEX index);
    // Starts decoding the window's sheet on a worker thread, so that loading it later (when the
    // window is built) does not decode it in that frame.
    void prefetchImgByWindowIndex(EWINDOW_INDEX index);
    // Lets go of one load; the last one removes the sheet's frames now and queues its texture,
    // released one per RELEASE_INTERVAL tick, newest first.
    void clearImgByWindowIndex(EWINDOW_INDEX index);
    // One scheduler tick of the release queue; unschedules itself when the queue is empty.
    void clearImgInNextFrame(float dt);

    // Texture keys still waiting, oldest first.
    const std::vector<std::string>& getPendingReleases() const { return releaseList_; }

private:
    JsonTable<WindowInfo> table_;
    std::vector<std::string> releaseList_;
    // Loads not yet cleared, by row.
    std::map<EWINDOW_INDEX, int> holds_;
};
