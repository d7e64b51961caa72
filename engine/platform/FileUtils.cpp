#include "engine/platform/FileUtils.h"

#include "engine/platform/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace engine::platform {

namespace fs = std::filesystem;

namespace {
constexpr const char* TAG = "files";

bool isAbsolute(const std::string& path)
{
    return !path.empty() && path.front() == '/';
}

std::string withTrailingSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/') {
        folder.push_back('/');
    }
    return folder;
}

// True when the relative name stays inside the folder it is looked up in: no ".." segment
// climbs above the start.
bool staysInside(const std::string& relative)
{
    int depth = 0;
    std::size_t start = 0;
    while (start <= relative.size()) {
        const std::size_t end = std::min(relative.find('/', start), relative.size());
        const std::string_view segment(relative.data() + start, end - start);
        if (segment == "..") {
            if (--depth < 0) {
                return false;
            }
        } else if (!segment.empty() && segment != ".") {
            ++depth;
        }
        start = end + 1;
    }
    return true;
}

std::string defaultWritablePath()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && isAbsolute(dataHome)) {
        return withTrailingSlash(dataHome) + "cakeshop/";
    }
    const char* home = std::getenv("HOME");
    if (home && isAbsolute(home)) {
        return withTrailingSlash(home) + ".local/share/cakeshop/";
    }
    std::error_code error;
    return withTrailingSlash(fs::temp_directory_path(error).string()) + "cakeshop/";
}

bool writeAll(int fd, const void* bytes, std::size_t size)
{
    const auto* cursor = static_cast<const char*>(bytes);
    while (size > 0) {
        const ssize_t written = ::write(fd, cursor, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        cursor += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The rename is only durable once the folder's entry is on disk too.
void syncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::mutex& writeMutex()
{
    static std::mutex mutex;
    return mutex;
}
} // namespace

FileUtils& FileUtils::getInstance()
{
    static FileUtils instance;
    return instance;
}

FileUtils::FileUtils() : writablePath_(defaultWritablePath())
{
}

// ----- search paths -----

void FileUtils::setResourceRoot(const std::string& folder)
{
    std::lock_guard lock(mutex_);
    resourceRoot_ = withTrailingSlash(folder);
}

std::string FileUtils::getResourceRoot() const
{
    std::lock_guard lock(mutex_);
    return resourceRoot_;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& folders)
{
    std::lock_guard lock(mutex_);
    searchPaths_.clear();
    for (const std::string& folder : folders) {
        searchPaths_.push_back(withTrailingSlash(folder));
    }
}

void FileUtils::addSearchPath(const std::string& folder, bool front)
{
    std::lock_guard lock(mutex_);
    const std::string path = withTrailingSlash(folder);
    searchPaths_.insert(front ? searchPaths_.begin() : searchPaths_.end(), path);
}

std::vector<std::string> FileUtils::getSearchPaths() const
{
    std::lock_guard lock(mutex_);
    return searchPaths_;
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const
{
    if (filename.empty()) {
        return "";
    }
    std::error_code error;
    if (isAbsolute(filename)) {
        return fs::exists(filename, error) ? filename : "";
    }
    if (!staysInside(filename)) {
        warn(TAG, "refused \"" + filename + "\": it climbs out of the search path");
        return "";
    }
    std::string root;
    std::vector<std::string> folders;
    {
        std::lock_guard lock(mutex_);
        root = resourceRoot_;
        folders = searchPaths_.empty() ? std::vector<std::string>{""} : searchPaths_;
    }
    for (const std::string& folder : folders) {
        const std::string candidate = (isAbsolute(folder) ? folder : root + folder) + filename;
        if (fs::exists(candidate, error)) {
            return candidate;
        }
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& filename) const
{
    const std::string path = fullPathForFilename(filename);
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
}

bool FileUtils::isDirectoryExist(const std::string& path) const
{
    const std::string full = fullPathForFilename(path);
    std::error_code error;
    return !full.empty() && fs::is_directory(full, error);
}

// ----- reading -----

std::vector<std::uint8_t> FileUtils::getDataFromFile(const std::string& filename) const
{
    const std::string path = fullPathForFilename(filename);
    std::error_code error;
    if (path.empty() || !fs::is_regular_file(path, error)) {
        warn(TAG, "not found: " + filename);
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        warn(TAG, "cannot read: " + path);
        return {};
    }
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const
{
    const std::vector<std::uint8_t> data = getDataFromFile(filename);
    return std::string(data.begin(), data.end());
}

// ----- writing -----

void FileUtils::setWritablePath(const std::string& folder)
{
    std::lock_guard lock(mutex_);
    writablePath_ = folder.empty() ? defaultWritablePath() : withTrailingSlash(folder);
}

std::string FileUtils::getWritablePath() const
{
    std::lock_guard lock(mutex_);
    return writablePath_;
}

bool FileUtils::writeStringToFile(const std::string& content, const std::string& path) const
{
    return writeBytes(content.data(), content.size(), path, Durability::ON_DISK);
}

bool FileUtils::writeReportToFile(const std::string& content, const std::string& path) const
{
    return writeBytes(content.data(), content.size(), path, Durability::CACHED);
}

bool FileUtils::writeDataToFile(const std::vector<std::uint8_t>& data, const std::string& path) const
{
    return writeBytes(data.data(), data.size(), path, Durability::ON_DISK);
}

bool FileUtils::writeBytes(const void* bytes, std::size_t size, const std::string& path, Durability durability) const
{
    if (path.empty()) {
        return false;
    }
    const std::string& target = path;
    const fs::path folder = fs::path(target).parent_path();
    std::error_code error;
    if (!folder.empty()) {
        fs::create_directories(folder, error);
    }
    std::lock_guard lock(writeMutex());
    const std::string temporary = target + TEMPORARY_SUFFIX;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        warn(TAG, "cannot write " + target + ": " + std::strerror(errno));
        return false;
    }
    const bool onDisk = durability == Durability::ON_DISK;
    const bool written = writeAll(fd, bytes, size) && (!onDisk || ::fsync(fd) == 0);
    const int savedErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), target.c_str()) != 0) {
        warn(TAG, "cannot write " + target + ": " + std::strerror(written && closed ? errno : savedErrno));
        ::unlink(temporary.c_str());
        return false;
    }
    if (onDisk) {
        syncFolder(folder);
    }
    return true;
}

bool FileUtils::removeFile(const std::string& path) const
{
    std::error_code error;
    return !path.empty() && fs::remove(path, error);
}

bool FileUtils::createDirectory(const std::string& path) const
{
    if (path.empty()) {
        return false;
    }
    std::error_code error;
    fs::create_directories(path, error);
    return fs::is_directory(path, error);
}

} // namespace engine::platform
