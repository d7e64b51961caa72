#pragma once

#include <map>
#include <mutex>
#include <string>
#include <variant>

namespace engine::platform {

// The platform's persistent key/value store: typed values under string keys, kept in one JSON
// file ("UserDefault.json" in the writable folder unless the host or a test names another).
//
// Values change in memory; flush() writes the whole store atomically (temporary file, fsync,
// rename), so the file always holds the last complete flush. A missing file is an empty store. A
// file that is not a store (not JSON, no values) is kept aside as "<file>.corrupt" (or, when that
// exists, ".corrupt.2", ".corrupt.3", ...) with one log line, and the store starts empty. A file
// that cannot be opened for reading, or one of a newer format, is left untouched: the store runs
// on defaults and never writes over it in this session. A temporary file left by a crash during
// a flush is discarded: the main file is the truth.
//
// A read answers the default when the key is absent or holds another type; float and double
// read each other. The file is loaded on first use.
class KeyValueStore {
public:
    static constexpr const char* FILE_NAME = "UserDefault.json";
    static constexpr const char* CORRUPT_SUFFIX = ".corrupt";

    static KeyValueStore& getInstance();

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
    void deleteValueForKey(const std::string& key);
    // Whether the key holds a value of any type.
    bool hasKey(const std::string& key);

    // Writes the store if anything changed since the last flush; false when the write failed or
    // the file must be left untouched (the previous file is then intact and the changes stay
    // pending).
    bool flush();

    // The file behind the store; "" for FILE_NAME in the writable folder. Pending changes are
    // flushed to the old file first, then the new one is loaded on next use.
    void setFilePath(const std::string& path);
    std::string getFilePath();

private:
    using Value = std::variant<bool, int, float, double, std::string>;

    KeyValueStore() = default;
    void loadIfNeeded();
    void load();
    std::string resolvedPath() const;
    std::string serialize() const;
    const Value* find(const std::string& key);
    void set(const std::string& key, Value value);
    bool flushLocked();

    std::mutex mutex_;
    std::map<std::string, Value> values_;
    std::string filePath_;
    bool loaded_ = false;
    bool dirty_ = false;
    bool writeBlocked_ = false;
};

} // namespace engine::platform
