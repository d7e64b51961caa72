#pragma once

#include "engine/armature/detail/ArmatureData.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::armature {

// The armatures of the loaded armature files, by armature name. Adding a file also loads the
// sprite sheets it names into the SpriteFrameCache; removing it drops its armatures and the sheets
// no other loaded armature file uses. Armatures already made keep their data.
class ArmatureDataManager {
public:
    static ArmatureDataManager& getInstance();

    // path: through the resource search paths. False (logged with the reason) when the file is
    // missing or malformed; nothing of it is then added. Adding a loaded file again does nothing.
    bool addArmatureFileInfo(const std::string& path);
    void removeArmatureFileInfo(const std::string& path);
    bool isArmatureFileLoaded(const std::string& path) const;
    // nullptr when no loaded file has an armature of that name. An armature name used by two
    // files is the one of the file added last.
    std::shared_ptr<const ArmatureData> getArmatureData(const std::string& name) const;
    // Forgets every file (tests, leaving the game).
    void removeAll();

private:
    struct LoadedFile {
        std::vector<std::string> spriteSheets; // as given to the SpriteFrameCache
        std::vector<std::shared_ptr<const ArmatureData>> armatures;
    };

    ArmatureDataManager() = default;
    void removeLoadedFile(std::string fullPath); // by value: it may name an element of loadOrder_
    bool isSheetUsedByAnotherFile(const std::string& sheet, const std::string& exceptFile) const;
    void rebuildIndex();

    std::map<std::string, LoadedFile> files_;
    std::vector<std::string> loadOrder_;
    std::map<std::string, std::shared_ptr<const ArmatureData>> armatures_;
};

} // namespace engine::armature
