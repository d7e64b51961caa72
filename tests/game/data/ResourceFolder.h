#pragma once

#include "engine/platform/platform.h"
#include "game/data/JsonReader.h"

#include <string>
#include <vector>

namespace game_test {

// Points the engine's file search at one folder for a test, with an empty JSON cache; both are
// put back afterwards.
class ResourceFolder {
public:
    explicit ResourceFolder(const std::string& folder)
        : root_(files().getResourceRoot()), searchPaths_(files().getSearchPaths())
    {
        files().setResourceRoot(folder);
        files().setSearchPaths({});
        JsonReader::getInstance()->purgeAll();
    }
    ~ResourceFolder()
    {
        JsonReader::getInstance()->purgeAll();
        files().setResourceRoot(root_);
        files().setSearchPaths(searchPaths_);
    }
    ResourceFolder(const ResourceFolder&) = delete;
    ResourceFolder& operator=(const ResourceFolder&) = delete;

    static engine::platform::FileUtils& files() { return engine::platform::FileUtils::getInstance(); }

private:
    std::string root_;
    std::vector<std::string> searchPaths_;
};

inline const char* fixtureFolder()
{
    return CAKESHOP_TEST_DATA_DIR "/game";
}

} // namespace game_test
