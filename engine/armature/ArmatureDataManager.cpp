#include "engine/armature/ArmatureDataManager.h"

#include "engine/armature/detail/ArmatureFileReader.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteFrameCache.h"

#include <algorithm>

namespace engine::armature {

namespace {
std::string folderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A relative sheet name is taken from the armature file's folder: "hero.plist" named in
// "/res/a/hero.json" becomes "/res/a/hero.plist". A name starting with a slash stays as it is.
std::string sheetPath(const std::string& fileFullPath, const std::string& sheet)
{
    return !sheet.empty() && sheet.front() == '/' ? sheet : folderOf(fileFullPath) + sheet;
}
} // namespace

ArmatureDataManager& ArmatureDataManager::getInstance()
{
    static ArmatureDataManager instance;
    return instance;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& path)
{
    platform::FileUtils& files = platform::FileUtils::getInstance();
    const std::string fullPath = files.fullPathForFilename(path);
    if (fullPath.empty()) {
        platform::warn("armature", "armature file \"" + path + "\" not found");
        return false;
    }
    if (const auto loaded = files_.find(fullPath); loaded != files_.end()) {
        // The sheets may have been taken out of the sprite-frame cache since; loading a sheet
        // that is still there costs nothing.
        for (const std::string& sheet : loaded->second.spriteSheets) {
            render::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
        }
        return true;
    }
    const ReadResult<std::string> text = files.readText(fullPath);
    if (!text) {
        platform::warn("armature", "armature file \"" + path + "\" skipped: " + text.error().reason);
        return false;
    }
    ReadResult<ArmatureFile> file = readArmatureFile(*text);
    if (!file) {
        platform::warn("armature", "armature file \"" + path + "\" skipped: " + file.error().describe());
        return false;
    }
    for (const std::string& warning : file.warnings()) {
        platform::warn("armature", path + ": " + warning);
    }

    LoadedFile loaded;
    render::SpriteFrameCache& frames = render::SpriteFrameCache::getInstance();
    for (const std::string& sheet : file->spriteSheets) {
        const std::string sheetFile = sheetPath(fullPath, sheet);
        // A missing sheet costs its pictures, not the animation; it is tried again when the file is.
        frames.addSpriteFramesWithFile(sheetFile);
        loaded.spriteSheets.push_back(sheetFile);
    }
    for (ArmatureData& armature : file->armatures) {
        loaded.armatures.push_back(std::make_shared<const ArmatureData>(std::move(armature)));
    }
    files_.emplace(fullPath, std::move(loaded));
    loadOrder_.push_back(fullPath);
    rebuildIndex();
    return true;
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& path)
{
    // A file deleted since it was loaded is still known by its full path.
    const std::string fullPath = platform::FileUtils::getInstance().fullPathForFilename(path);
    removeLoadedFile(files_.count(fullPath) != 0 ? fullPath : path);
}

// An unknown path changes nothing. If the file was hiding an armature of the same name from an
// earlier file, the rebuild brings that one back.
void ArmatureDataManager::removeLoadedFile(std::string fullPath)
{
    const auto it = files_.find(fullPath);
    if (it == files_.end()) {
        return;
    }
    for (const std::string& sheet : it->second.spriteSheets) {
        // This file is still in files_ here, so the check has to leave it out or no sheet would
        // ever be released.
        if (!isSheetUsedByAnotherFile(sheet, fullPath)) {
            render::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(sheet);
        }
    }
    files_.erase(it);
    std::erase(loadOrder_, fullPath);
    rebuildIndex();
}

bool ArmatureDataManager::isArmatureFileLoaded(const std::string& path) const
{
    return files_.count(platform::FileUtils::getInstance().fullPathForFilename(path)) != 0;
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(const std::string& name) const
{
    const auto it = armatures_.find(name);
    return it == armatures_.end() ? nullptr : it->second;
}

void ArmatureDataManager::removeAll()
{
    while (!loadOrder_.empty()) {
        // Each call takes its path out of loadOrder_, which is what ends the loop. A sheet shared
        // by several files goes with the last of them.
        removeLoadedFile(loadOrder_.back());
    }
}

bool ArmatureDataManager::isSheetUsedByAnotherFile(const std::string& sheet, const std::string& exceptFile) const
{
    return std::any_of(files_.begin(), files_.end(), [&](const auto& entry) {
        const std::vector<std::string>& sheets = entry.second.spriteSheets;
        return entry.first != exceptFile && std::find(sheets.begin(), sheets.end(), sheet) != sheets.end();
    });
}

// Starting from empty on every change avoids having to work out which file's armature should take
// over a name when one is removed.
void ArmatureDataManager::rebuildIndex()
{
    armatures_.clear();
    // Later files win a name both use.
    for (const std::string& file : loadOrder_) {
        for (const auto& armature : files_.at(file).armatures) {
            armatures_[armature->name] = armature;
        }
    }
}

} // namespace engine::armature
