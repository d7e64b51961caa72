#include "engine/platform/FileUtils.h"

#include "engine/platform/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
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
    // An empty folder stays empty, because a slash would turn it into the filesystem root.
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
    // The depth for a/../b goes 1, 0, 1 and passes, while a/../../b goes 1, 0, -1 and fails.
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
    // A relative value is ignored, as it would shift with the working directory.
    if (dataHome && isAbsolute(dataHome)) {
        return withTrailingSlash(dataHome) + "cakeshop/";
    }
    const char* home = std::getenv("HOME");
    if (home && isAbsolute(home)) {
        return withTrailingSlash(home) + ".local/share/cakeshop/";
    }
    std::error_code error;
    // The error_code overload does not throw on a failed lookup; the path is then empty and the
    // result is relative to the working directory.
    return withTrailingSlash(fs::temp_directory_path(error).string()) + "cakeshop/";
}

bool writeAll(int fd, const void* bytes, std::size_t size)
{
    const auto* cursor = static_cast<const char*>(bytes);
    while (size > 0) {
        // write may take only part of the bytes, so the loop goes on from where it stopped; a
        // signal before the first byte gives EINTR and a retry.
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

// The file written as an unnamed file of the folder, then linked in whole: nothing half written
// ever has a name there, even when the program is killed (a photo folder that other programs read
// shows only whole pictures). A new target gets its name at once; an existing one is replaced by
// renaming a name given to the whole file. false with an empty failure when the system has no
// unnamed files (or no /proc to link them through).
bool writeUnnamed(const void* bytes, std::size_t size, const fs::path& folder, const std::string& target,
                  const std::string& temporary, bool onDisk, std::string& failure)
{
#ifdef O_TMPFILE
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    bool named = false;
    if (!writeAll(fd, bytes, size) || (onDisk && ::fsync(fd) != 0)) {
        failure = std::strerror(errno);
    } else {
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        auto linkAs = [&self](const std::string& name) {
            return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
        };
        named = linkAs(target);
        if (!named && errno == EEXIST) {
            ::unlink(temporary.c_str());
            named = linkAs(temporary) && ::rename(temporary.c_str(), target.c_str()) == 0;
            if (!named) {
                failure = std::strerror(errno);
                ::unlink(temporary.c_str());
            }
        } else if (!named && errno != ENOENT) {
            failure = std::strerror(errno);
        }
    }
    ::close(fd);
    return named;
#else
    (void)bytes, (void)size, (void)folder, (void)target, (void)temporary, (void)onDisk, (void)failure;
    return false;
#endif
}

// The file written to "<target>.tmp" beside it, then renamed over it.
bool writeNamed(const void* bytes, std::size_t size, const std::string& target, const std::string& temporary,
                bool onDisk, std::string& failure)
{
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        failure = std::strerror(errno);
        return false;
    }
    const bool written = writeAll(fd, bytes, size) && (!onDisk || ::fsync(fd) == 0);
    const int savedErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), target.c_str()) != 0) {
        failure = std::strerror(written && closed ? errno : savedErrno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

// The rename is only durable once the folder's entry is on disk too.
void syncFolder(const fs::path& folder)
{
    // A bare file name has an empty parent, which means the working directory.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::string tooLarge()
{
    return "larger than " + std::to_string(FileUtils::MAX_FILE_BYTES >> 20) + " MB";
}

// Why a file with this status is not read whole; "" when it may be.
std::string whyNotReadable(const struct stat& status)
{
    if (S_ISDIR(status.st_mode)) {
        return "a folder";
    }
    if (!S_ISREG(status.st_mode)) {
        return "not a regular file";
    }
    if (static_cast<std::uintmax_t>(status.st_size) > FileUtils::MAX_FILE_BYTES) {
        return tooLarge();
    }
    return "";
}

std::mutex& writeMutex()
{
    // Shared by all writers, since two writes to one target would use the same temporary name.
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
    // Earlier folders win in the lookup, so front gives this one priority.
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
        // Copies under the lock, so the disk is probed without holding it. With no search paths,
        // one empty entry makes the lookup try the resource root itself.
        std::lock_guard lock(mutex_);
        root = resourceRoot_;
        folders = searchPaths_.empty() ? std::vector<std::string>{""} : searchPaths_;
    }
    for (const std::string& folder : folders) {
        // Root res/ and folder images/ turn a.png into res/images/a.png; an absolute folder skips
        // the root.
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
    if (path.empty()) {
        warn(TAG, "not found: " + filename);
        return {};
    }
    std::vector<std::uint8_t> data;
    if (const std::string why = readWholeFile(path, data); !why.empty()) {
        warn(TAG, "cannot read " + path + ": " + why);
        return {};
    }
    return data;
}

ReadResult<std::string> FileUtils::readText(const std::string& filename) const
{
    const std::string path = fullPathForFilename(filename);
    if (path.empty()) {
        return ReadResult<std::string>::failure({filename, "no such file"});
    }
    std::vector<std::uint8_t> data;
    if (std::string why = readWholeFile(path, data); !why.empty()) {
        return ReadResult<std::string>::failure({filename, "cannot be read (" + why + ")"});
    }
    return ReadResult<std::string>::success(std::string(data.begin(), data.end()));
}

std::string FileUtils::whyUnreadable(const std::string& fullPath)
{
    struct stat status {};
    if (::stat(fullPath.c_str(), &status) != 0) {
        return std::strerror(errno);
    }
    return whyNotReadable(status);
}

std::string FileUtils::readWholeFile(const std::string& fullPath, std::vector<std::uint8_t>& bytes)
{
    bytes.clear();
    // Not blocking: opening a pipe without a writer would wait for one.
    const int fd = ::open(fullPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return std::strerror(errno);
    }
    struct stat status {};
    std::string why = ::fstat(fd, &status) != 0 ? std::strerror(errno) : whyNotReadable(status);
    if (why.empty()) {
        // Read to the end rather than to the size seen (the file may change meanwhile), one byte
        // past it to see the end without growing, and never past the limit.
        const std::size_t limit = static_cast<std::size_t>(MAX_FILE_BYTES) + 1;
        bytes.resize(std::min(static_cast<std::size_t>(status.st_size) + 1, limit));
        std::size_t filled = 0;
        while (why.empty()) {
            if (filled == bytes.size()) {
                if (bytes.size() >= limit) {
                    why = tooLarge();
                    break;
                }
                bytes.resize(std::min(std::max<std::size_t>(bytes.size() * 2, 4096), limit));
            }
            const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
            if (got == 0) {
                break;
            }
            if (got < 0) {
                why = errno == EINTR ? "" : std::strerror(errno);
                continue;
            }
            filled += static_cast<std::size_t>(got);
        }
        bytes.resize(why.empty() ? filled : 0);
    }
    ::close(fd);
    return why;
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
    const bool onDisk = durability == Durability::ON_DISK;
    std::string failure;
    if (!writeUnnamed(bytes, size, folder, target, temporary, onDisk, failure) &&
        (!failure.empty() || !writeNamed(bytes, size, target, temporary, onDisk, failure))) {
        warn(TAG, "cannot write " + target + ": " + failure);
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
    // False also when nothing was there to remove.
    return !path.empty() && fs::remove(path, error);
}

bool FileUtils::createDirectory(const std::string& path) const
{
    if (path.empty()) {
        return false;
    }
    std::error_code error;
    fs::create_directories(path, error);
    // create_directories returns false for a folder that already exists, so the result comes from
    // asking the disk.
    return fs::is_directory(path, error);
}

} // namespace engine::platform
