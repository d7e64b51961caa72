#include "game/data/WindowsPathTbl.h"

#include "engine/core/core.h"
#include "engine/render/render.h"

namespace {

constexpr const char* RELEASE_KEY = "WindowsPathTbl::clearImgInNextFrame";

} // namespace

WindowsPathTbl::~WindowsPathTbl()
{
    // The scheduled lambda captures this, so it must not outlive the table.
    engine::Director::getInstance().getScheduler().unschedule(RELEASE_KEY, this);
}

void WindowsPathTbl::loadTbl()
{
    // loadRows empties the rows by itself; this call is needed for the release list.
    clearTbl();
    table_.loadRows(FILE_PATH, "ID");
}

void WindowsPathTbl::clearTbl()
{
    table_.clearRows();
    releaseList_.clear();
    holds_.clear();
}

const WindowInfo* WindowsPathTbl::getWindowInfo(EWINDOW_INDEX index) const
{
    return table_.findRow(index);
}

std::string WindowsPathTbl::getWindowPath(EWINDOW_INDEX index) const
{
    const WindowInfo* info = getWindowInfo(index);
    return info ? info->getUIPath() : std::string();
}

void WindowsPathTbl::loadImgByWindowIndex(EWINDOW_INDEX index)
{
    const WindowInfo* info = getWindowInfo(index);
    if (info == nullptr || !info->hasSheet()) {
        return;
    }
    ++holds_[index];
    // Taken again before its texture went: the texture stays.
    std::erase(releaseList_, info->getImgPath());
    engine::render::SpriteFrameCache::getInstance().addSpriteFramesWithFile(info->getPlistPath());
}

void WindowsPathTbl::prefetchImgByWindowIndex(EWINDOW_INDEX index)
{
    const WindowInfo* info = getWindowInfo(index);
    if (info != nullptr && info->hasSheet()) {
        engine::render::TextureCache::getInstance().prefetchImage(info->getImgPath());
    }
}

void WindowsPathTbl::clearImgByWindowIndex(EWINDOW_INDEX index)
{
    const WindowInfo* info = getWindowInfo(index);
    if (info == nullptr || !info->hasSheet()) {
        return;
    }
    if (const auto held = holds_.find(index); held != holds_.end() && --held->second > 0) {
        return;
    }
    holds_.erase(index);
    engine::render::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(info->getPlistPath());
    releaseList_.push_back(info->getImgPath());
    // Rescheduling while scheduled only restarts the interval.
    engine::Director::getInstance().getScheduler().schedule([this](float dt) { clearImgInNextFrame(dt); }, this,
                                                            RELEASE_INTERVAL, false, RELEASE_KEY);
}

void WindowsPathTbl::clearImgInNextFrame(float)
{
    // With keys A and B queued, the first tick removes B, the second A, and the third ends the
    // schedule here.
    if (releaseList_.empty()) {
        engine::Director::getInstance().getScheduler().unschedule(RELEASE_KEY, this);
        return;
    }
    // The key is read from the list's last entry, so the pop has to follow the removal.
    engine::render::TextureCache::getInstance().removeTextureForKey(releaseList_.back());
    releaseList_.pop_back();
}
