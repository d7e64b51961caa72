#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Why a file could not be read: where (a file, a line, a key path such as "bones[2].parent") and
// what is wrong there.
struct ReadError {
    std::string place;
    std::string reason;

    // "place: reason", or the reason alone when there is no place.
    std::string describe() const { return place.empty() ? reason : place + ": " + reason; }
};

// What every file reader of the engine gives back: the value it read, or the error that stopped it;
// and, either way, the warnings about what it skipped or repaired while reading (a timeline for an
// unknown bone, a negative life read as 0). Readers never throw and never abort.
template <typename T> class ReadResult {
public:
    static ReadResult success(T value, std::vector<std::string> warnings = {})
    {
        ReadResult result;
        result.value_ = std::move(value);
        result.warnings_ = std::move(warnings);
        return result;
    }
    static ReadResult failure(ReadError error, std::vector<std::string> warnings = {})
    {
        ReadResult result;
        result.error_ = std::move(error);
        result.warnings_ = std::move(warnings);
        return result;
    }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }

    // Only when ok().
    const T& value() const { return *value_; }
    T& value() { return *value_; }
    const T* operator->() const { return &*value_; }
    T* operator->() { return &*value_; }
    const T& operator*() const { return *value_; }
    T& operator*() { return *value_; }

    // Meaningful only when !ok().
    const ReadError& error() const { return error_; }
    const std::vector<std::string>& warnings() const { return warnings_; }

private:
    ReadResult() = default;

    std::optional<T> value_;
    ReadError error_;
    std::vector<std::string> warnings_;
};

} // namespace engine
