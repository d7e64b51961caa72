#pragma once

#include "engine/base/ReadResult.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace engine::platform {

// Files of the game: content found through an ordered list of search paths, and the writable
// folder for what the game saves. The host sets the resource root and the writable folder; tests
// point both into temporary folders.
//
// Names looked up never leave their search path: a name whose ".." segments climb above it is
// refused (logged, not found). Paths given for writing are taken as they are (absolute, or
// relative to the working directory); the game builds them from getWritablePath(). Writes are
// atomic: an unnamed file in the target's folder (a temporary file beside the target where the
// system has none), flushed to disk, then given the target's name, so a crash leaves the old file
// or the new one, never half of one, and no half-written file ever has a name.
class FileUtils {
public:
    // A write goes to "<path>.tmp" first where the folder cannot hold a file without a name.
    static constexpr const char* TEMPORARY_SUFFIX = ".tmp";
    // No file of the game comes near this: a larger one is damaged, never read into memory.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 64u << 20;

    static FileUtils& getInstance();

    // The folder relative search paths hang from (default: the working directory).
    void setResourceRoot(const std::string& folder);
    std::string getResourceRoot() const;
    // Folders searched in order; relative ones are taken from the resource root. An empty list
    // searches the resource root itself.
    void setSearchPaths(const std::vector<std::string>& folders);
    void addSearchPath(const std::string& folder, bool front = false);
    std::vector<std::string> getSearchPaths() const;

    // The first search path holding `filename`; absolute names are returned as they are when the
    // file exists. "" when not found or refused.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;
    // Resolved like a file name.
    bool isDirectoryExist(const std::string& path) const;

    // Reads through fullPathForFilename; a missing or unreadable file (a folder, a device, larger
    // than MAX_FILE_BYTES) gives "" / no bytes and one warning.
    std::string getStringFromFile(const std::string& filename) const;
    std::vector<std::uint8_t> getDataFromFile(const std::string& filename) const;

    // The same without the warning, for readers that report a failure in their own words: the
    // text, or (its place the name) "no such file" or why it cannot be read.
    ReadResult<std::string> readText(const std::string& filename) const;

    // The whole regular file at a full path, without logging (safe on any thread): "" and the
    // bytes, or why it cannot be read ("a folder", "not a regular file", "larger than 64 MB", ...);
    // a pipe or a device is never waited on.
    static std::string readWholeFile(const std::string& fullPath, std::vector<std::uint8_t>& bytes);
    // Why readWholeFile would refuse the file, without reading it; "" when it would not.
    static std::string whyUnreadable(const std::string& fullPath);

    // Creates missing parent folders. false (and one log line) when the file could not be
    // written; the old file is then intact.
    bool writeStringToFile(const std::string& content, const std::string& path) const;
    bool writeDataToFile(const std::vector<std::uint8_t>& data, const std::string& path) const;
    // The same, the file still replaced whole, but without waiting for the disk to hold it: for a
    // report written often that a power cut may take back (two waits for the disk each time are
    // milliseconds of the caller's frame).
    bool writeReportToFile(const std::string& content, const std::string& path) const;
    bool removeFile(const std::string& path) const;
    // Creates the folder and its missing parents; true when it exists afterwards.
    bool createDirectory(const std::string& path) const;

    // Ends with '/'. Default: $XDG_DATA_HOME/cakeshop/ (or ~/.local/share/cakeshop/).
    void setWritablePath(const std::string& folder);
    std::string getWritablePath() const;

private:
    FileUtils();
    enum class Durability { ON_DISK, CACHED };
    bool writeBytes(const void* bytes, std::size_t size, const std::string& path, Durability durability) const;

    mutable std::mutex mutex_;
    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
};

} // namespace engine::platform
