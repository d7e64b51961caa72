#include "engine/platform/KeyValueStore.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

#include <cstdio>
#include <filesystem>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace engine::platform {

namespace fs = std::filesystem;

namespace {
constexpr const char* TAG = "store";
constexpr int FORMAT_VERSION = 1;
// Past this many kept copies the last one is reused rather than searching on.
constexpr int MAX_CORRUPT_COPIES = 1000;
// The JSON names of the value types, in the order of KeyValueStore::Value's alternatives.
constexpr const char* TYPE_NAMES[] = {"bool", "int", "float", "double", "string"};

// NaN and infinities are written as NaN / Infinity so that no value makes the file unreadable.
constexpr unsigned WRITE_FLAGS = rapidjson::kWriteNanAndInfFlag;
// Iterative: a file of deeply nested brackets cannot exhaust the stack.
constexpr unsigned PARSE_FLAGS = rapidjson::kParseNanAndInfFlag | rapidjson::kParseIterativeFlag;

// "<file>.corrupt", else the first of "<file>.corrupt.2", ".3", ... that does not exist yet.
std::string freeCorruptName(const std::string& path)
{
    const std::string base = path + KeyValueStore::CORRUPT_SUFFIX;
    std::error_code error;
    std::string name = base;
    // With ".corrupt" and ".corrupt.2" present the loop stops at ".corrupt.3". At the limit it
    // returns ".corrupt.999" whether or not that exists.
    for (int number = 2; fs::exists(name, error) && number < MAX_CORRUPT_COPIES; ++number) {
        name = base + "." + std::to_string(number);
    }
    return name;
}
} // namespace

KeyValueStore& KeyValueStore::getInstance()
{
    static KeyValueStore instance;
    return instance;
}

// ----- file -----

void KeyValueStore::setFilePath(const std::string& path)
{
    std::lock_guard lock(mutex_);
    // The flush has to come before filePath_ changes, because resolvedPath() would otherwise send
    // the old values to the new file. The mutex is held already, hence flushLocked() and not
    // flush().
    if (loaded_ && dirty_) {
        flushLocked();
    }
    filePath_ = path;
    values_.clear();
    // The next access loads from the new path. The write block is lifted below as well, since it
    // concerned the old file only.
    loaded_ = false;
    dirty_ = false;
    writeBlocked_ = false;
}

std::string KeyValueStore::getFilePath()
{
    std::lock_guard lock(mutex_);
    return resolvedPath();
}

std::string KeyValueStore::resolvedPath() const
{
    return filePath_.empty() ? FileUtils::getInstance().getWritablePath() + FILE_NAME : filePath_;
}

void KeyValueStore::loadIfNeeded()
{
    if (!loaded_) {
        // Set whatever load() finds, so a missing or broken file is not tried again on each
        // access; only setFilePath() resets it.
        loaded_ = true;
        load();
    }
}

void KeyValueStore::load()
{
    const std::string path = resolvedPath();
    const std::string temporary = path + FileUtils::TEMPORARY_SUFFIX;
    std::error_code error;
    if (fs::remove(temporary, error)) {
        warn(TAG, "discarded an unfinished save: " + temporary);
    }

    if (!fs::exists(path, error)) {
        return;
    }
    std::vector<std::uint8_t> bytes;
    if (const std::string why = FileUtils::readWholeFile(path, bytes); !why.empty()) {
        // Most likely whole but out of reach (permissions, a folder in its place): keep it as it is.
        writeBlocked_ = true;
        warn(TAG, path + " cannot be read (" + why + "); running on defaults and leaving it untouched");
        return;
    }
    const std::string content(bytes.begin(), bytes.end());
    rapidjson::Document document;
    std::string problem;
    if (document.Parse<PARSE_FLAGS>(content.data(), content.size()).HasParseError()) {
        problem = std::string("is not JSON (") + rapidjson::GetParseError_En(document.GetParseError()) + ")";
    } else if (!document.IsObject()) {
        problem = "is not a JSON object";
    } else if (const auto format = document.FindMember("format");
               format != document.MemberEnd() && !(format->value.IsInt() && format->value.GetInt() >= 1)) {
        problem = "has no valid format number";
    } else if (format != document.MemberEnd() && format->value.GetInt() > FORMAT_VERSION) {
        writeBlocked_ = true;
        log(TAG, path + " has format " + std::to_string(format->value.GetInt()) +
                     ", newer than this game's; running on defaults and leaving it untouched");
        return;
    } else if (!document.HasMember("values") || !document["values"].IsObject()) {
        problem = "has no \"values\" object";
    }
    if (!problem.empty()) {
        const std::string aside = freeCorruptName(path);
        fs::rename(path, aside, error);
        warn(TAG, path + " " + problem + "; kept as " + aside + ", starting empty");
        return;
    }

    int skipped = 0;
    for (const auto& entry : document["values"].GetObject()) {
        const rapidjson::Value& typed = entry.value;
        if (!typed.IsObject() || typed.MemberCount() != 1) {
            ++skipped;
            continue;
        }
        const std::string type = typed.MemberBegin()->name.GetString();
        const rapidjson::Value& v = typed.MemberBegin()->value;
        const std::string key(entry.name.GetString(), entry.name.GetStringLength());
        if (type == "bool" && v.IsBool()) {
            values_[key] = v.GetBool();
        } else if (type == "int" && v.IsInt()) {
            values_[key] = v.GetInt();
        } else if (type == "float" && v.IsNumber()) {
            values_[key] = static_cast<float>(v.GetDouble());
        } else if (type == "double" && v.IsNumber()) {
            values_[key] = v.GetDouble();
        } else if (type == "string" && v.IsString()) {
            values_[key] = std::string(v.GetString(), v.GetStringLength());
        } else {
            ++skipped;
        }
    }
    if (skipped > 0) {
        warn(TAG, path + ": skipped " + std::to_string(skipped) + " malformed value(s)");
    }
}

std::string KeyValueStore::serialize() const
{
    // One value a line, keys sorted: the file reads well and diffs well.
    using Writer = rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::UTF8<>,
                                     rapidjson::CrtAllocator, WRITE_FLAGS>;
    // The outer object is put together by hand, because the compact writer would place everything
    // on one line; the writer is used per entry for escaping and number format.
    std::string text = "{\n  \"format\": " + std::to_string(FORMAT_VERSION) + ",\n  \"values\": {";
    const char* separator = "\n";
    for (const auto& [key, value] : values_) {
        rapidjson::StringBuffer buffer;
        Writer writer(buffer);
        // A writer takes one root: the key and its typed value go in as a one-member object.
        writer.StartObject();
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        writer.StartObject();
        writer.Key(TYPE_NAMES[value.index()]);
        std::visit(
            [&writer](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, bool>) {
                    writer.Bool(v);
                } else if constexpr (std::is_same_v<T, int>) {
                    writer.Int(v);
                } else if constexpr (std::is_same_v<T, std::string>) {
                    writer.String(v.data(), static_cast<rapidjson::SizeType>(v.size()));
                } else {
                    // Widening a float to double is exact, so the narrowing in load() gives the
                    // same float back.
                    writer.Double(static_cast<double>(v));
                }
            },
            value);
        writer.EndObject();
        writer.EndObject();
        // Cuts off the outer braces: the 19 characters {"coins":{"int":5}} become the 17 of
        // "coins":{"int":5}. The view points into buffer, so it must be appended before this
        // iteration ends.
        const std::string_view member(buffer.GetString() + 1, buffer.GetSize() - 2);
        text += separator;
        text += "    ";
        text += member;
        // Changed only after the first entry, so the commas fall between entries and none trails;
        // an empty store still gives a valid empty object.
        separator = ",\n";
    }
    text += "\n  }\n}\n";
    return text;
}

bool KeyValueStore::flush()
{
    std::lock_guard lock(mutex_);
    return flushLocked();
}

// The caller must hold mutex_, which is not recursive. A store without changes reports success
// even when writing is blocked, because there is nothing to lose.
bool KeyValueStore::flushLocked()
{
    if (!dirty_) {
        return true;
    }
    if (writeBlocked_) {
        // The file on disk is one this game could not read: its contents win over this session's.
        return false;
    }
    if (!FileUtils::getInstance().writeStringToFile(serialize(), resolvedPath())) {
        return false;
    }
    // Cleared only after a successful write, so a failed flush can be tried again with the same
    // changes.
    dirty_ = false;
    return true;
}

// ----- values -----

const KeyValueStore::Value* KeyValueStore::find(const std::string& key)
{
    loadIfNeeded();
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void KeyValueStore::set(const std::string& key, Value value)
{
    std::lock_guard lock(mutex_);
    // Loading must come first: a load after the assignment would put the file's older value over
    // the new one.
    loadIfNeeded();
    values_[key] = std::move(value);
    dirty_ = true;
}

bool KeyValueStore::hasKey(const std::string& key)
{
    std::lock_guard lock(mutex_);
    return find(key) != nullptr;
}

void KeyValueStore::deleteValueForKey(const std::string& key)
{
    std::lock_guard lock(mutex_);
    loadIfNeeded();
    // Deleting an absent key changes nothing, so it causes no write.
    if (values_.erase(key) > 0) {
        dirty_ = true;
    }
}

bool KeyValueStore::getBoolForKey(const std::string& key, bool defaultValue)
{
    std::lock_guard lock(mutex_);
    const Value* value = find(key);
    // get_if gives null for another type, so an int 1 is not read as true; the default is answered
    // instead.
    const bool* stored = value ? std::get_if<bool>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

int KeyValueStore::getIntegerForKey(const std::string& key, int defaultValue)
{
    std::lock_guard lock(mutex_);
    const Value* value = find(key);
    const int* stored = value ? std::get_if<int>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

// Takes no lock itself, because getDoubleForKey() does and a second lock on the same thread would
// deadlock. A stored float comes back unchanged; a stored double is rounded to float.
float KeyValueStore::getFloatForKey(const std::string& key, float defaultValue)
{
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

double KeyValueStore::getDoubleForKey(const std::string& key, double defaultValue)
{
    std::lock_guard lock(mutex_);
    const Value* value = find(key);
    if (!value) {
        return defaultValue;
    }
    if (const float* f = std::get_if<float>(value)) {
        return *f;
    }
    // Only the two floating types are read here: a 5 stored as an int answers the default.
    const double* d = std::get_if<double>(value);
    return d ? *d : defaultValue;
}

std::string KeyValueStore::getStringForKey(const std::string& key, const std::string& defaultValue)
{
    std::lock_guard lock(mutex_);
    const Value* value = find(key);
    const std::string* stored = value ? std::get_if<std::string>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

// Replaces the key's value whatever its type was, so an integer read of the same key answers its
// default from then on.
void KeyValueStore::setBoolForKey(const std::string& key, bool value)
{
    set(key, value);
}

void KeyValueStore::setIntegerForKey(const std::string& key, int value)
{
    set(key, value);
}

// The argument's own type picks the variant alternative, so this value is kept and written as
// "float", not "double".
void KeyValueStore::setFloatForKey(const std::string& key, float value)
{
    set(key, value);
}

void KeyValueStore::setDoubleForKey(const std::string& key, double value)
{
    set(key, value);
}

void KeyValueStore::setStringForKey(const std::string& key, const std::string& value)
{
    set(key, value);
}

} // namespace engine::platform
