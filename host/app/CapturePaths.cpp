#include "host/app/CapturePaths.h"

#include "engine/platform/platform.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

namespace host {

namespace {

constexpr const char* LOG_TAG = "host";
constexpr const char* PREFIX = "cake-";
constexpr const char* EXTENSION = ".jpg";

// The number in "cake-0042.jpg"; 0 for any other name.
int numberOfName(const std::string& name)
{
    const std::string prefix = PREFIX;
    const std::string extension = EXTENSION;
    // The <= demands at least one character between prefix and extension, so "cake-.jpg" gives 0.
    if (name.size() <= prefix.size() + extension.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - extension.size(), extension.size(), extension) != 0) {
        return 0;
    }
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - extension.size());
    // Nine digits stay below the int limit, so atoi cannot overflow.
    if (digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); })) {
        return 0;
    }
    return std::atoi(digits.c_str());
}

} // namespace

CapturePaths::CapturePaths(std::string picturesDir)
    : folder_((std::filesystem::path(std::move(picturesDir)) / FOLDER_NAME).string())
{
}

std::string CapturePaths::defaultPicturesDir()
{
    // The XDG rules ignore a relative setting.
    if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg == '/') {
        return xdg;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/Pictures";
    }
    return "Pictures";
}

int CapturePaths::highestNumberInFolder() const
{
    int highest = 0;
    std::error_code ec;
    // With ec passed, a folder that cannot be opened gives an empty range and the result 0.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        highest = std::max(highest, numberOfName(entry.path().filename().string()));
    }
    return highest;
}

void CapturePaths::removeUnfinishedSaves() const
{
    const std::string suffix = engine::platform::FileUtils::TEMPORARY_SUFFIX;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(suffix) && numberOfName(name.substr(0, name.size() - suffix.size())) > 0 &&
            entry.is_regular_file(ec)) {
            std::filesystem::remove(entry.path(), ec);
        }
    }
}

std::string CapturePaths::nextPath()
{
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec || !std::filesystem::is_directory(folder_)) {
        engine::platform::warnf(LOG_TAG, "cannot create the pictures folder %s", folder_.c_str());
        return {};
    }
    if (!std::exchange(swept_, true)) {
        removeUnfinishedSaves();
    }
    lastNumber_ = std::max(lastNumber_, highestNumberInFolder()) + 1;
    char name[32];
    std::snprintf(name, sizeof name, "%s%04d%s", PREFIX, lastNumber_, EXTENSION);
    return (std::filesystem::path(folder_) / name).string();
}

} // namespace host
