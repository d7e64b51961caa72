#pragma once

#include <string>

namespace host {

// Where the desktop host asks the game to save its photos: numbered JPEG files in a "Cake Shop"
// folder of the user's Pictures folder.
class CapturePaths {
public:
    static constexpr const char* FOLDER_NAME = "Cake Shop";

    explicit CapturePaths(std::string picturesDir);

    // $XDG_PICTURES_DIR when it is an absolute path, else $HOME/Pictures.
    static std::string defaultPicturesDir();

    // A new path for each call, ".../Cake Shop/cake-0001.jpg" and on: one past the highest number
    // already in the folder and past the last path given (its file may not be written yet).
    // Creates the folder; "" (and a log line) when it cannot. The first call removes what saves
    // cut short by earlier versions of the game left there ("cake-0042.jpg.tmp").
    std::string nextPath();

    const std::string& getFolder() const { return folder_; }

private:
    int highestNumberInFolder() const;
    void removeUnfinishedSaves() const;

    std::string folder_;
    int lastNumber_ = 0;
    bool swept_ = false;
};

} // namespace host
