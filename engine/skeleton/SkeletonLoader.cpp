#include "engine/skeleton/SkeletonLoader.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/skeleton/SkeletonJson.h"

namespace engine::skeleton {

namespace {

void logSkeleton(const std::string& text)
{
    platform::warn("skeleton", text);
}

// The whole file of a resource name, and its full path; or why it cannot be read.
ReadResult<std::string> readResource(const std::string& name, std::string& fullPath)
{
    const auto& files = platform::FileUtils::getInstance();
    fullPath = name.empty() ? std::string() : files.fullPathForFilename(name);
    if (fullPath.empty()) {
        return ReadResult<std::string>::failure({name, "not found"});
    }
    return files.readText(fullPath);
}

// Keeps the trailing slash, so a file name can be appended directly: "ui/hero.atlas" gives "ui/",
// and "hero.atlas" gives an empty string.
std::string directoryOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

std::shared_ptr<const Atlas> SkeletonLoader::loadAtlas(const std::string& atlasPath)
{
    std::string fullPath;
    const auto text = readResource(atlasPath, fullPath);
    if (!text) {
        logSkeleton("atlas \"" + atlasPath + "\" " + text.error().reason);
        return nullptr;
    }
    ReadResult<Atlas> atlas = Atlas::parse(*text);
    if (!atlas) {
        logSkeleton("atlas \"" + atlasPath + "\" is not an atlas: " + atlas.error().describe());
        return nullptr;
    }
    atlas->setDirectory(directoryOf(fullPath));
    return std::make_shared<const Atlas>(std::move(*atlas));
}

std::optional<LoadedSkeleton> SkeletonLoader::load(const std::string& jsonPath, const std::string& atlasPath,
                                                   float scale)
{
    auto atlas = loadAtlas(atlasPath);
    if (!atlas) {
        return std::nullopt;
    }
    std::string fullPath;
    const auto text = readResource(jsonPath, fullPath);
    if (!text) {
        logSkeleton("skeleton \"" + jsonPath + "\" " + text.error().reason);
        return std::nullopt;
    }
    const SkeletonJson reader(atlas.get(), scale);
    ReadResult<std::shared_ptr<SkeletonData>> data = reader.readSkeletonData(*text);
    for (const std::string& warning : data.warnings()) {
        logSkeleton("skeleton \"" + jsonPath + "\": " + warning);
    }
    if (!data) {
        logSkeleton("skeleton \"" + jsonPath + "\" cannot be read: " + data.error().describe());
        return std::nullopt;
    }
    return LoadedSkeleton{std::move(data.value()), std::move(atlas)};
}

} // namespace engine::skeleton
