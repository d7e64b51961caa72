#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace host {

// A JSON value already written out (the game's state object, an argument list).
struct RawJson {
    std::string text;
};

// One trace line: {"frame": N, "event": NAME, ...fields in the order added}.
class TraceEvent {
public:
    using Value = std::variant<std::string, std::int64_t, double, bool, RawJson>;

    explicit TraceEvent(std::string name) : name_(std::move(name)) {}

    TraceEvent& set(std::string key, std::string value) { return add(std::move(key), Value{std::move(value)}); }
    TraceEvent& set(std::string key, const char* value) { return add(std::move(key), Value{std::string(value)}); }
    TraceEvent& set(std::string key, std::int64_t value) { return add(std::move(key), Value{value}); }
    TraceEvent& set(std::string key, int value) { return add(std::move(key), Value{std::int64_t{value}}); }
    TraceEvent& set(std::string key, unsigned value) { return add(std::move(key), Value{std::int64_t{value}}); }
    TraceEvent& set(std::string key, double value) { return add(std::move(key), Value{value}); }
    TraceEvent& set(std::string key, float value) { return add(std::move(key), Value{double{value}}); }
    TraceEvent& set(std::string key, bool value) { return add(std::move(key), Value{value}); }
    TraceEvent& set(std::string key, RawJson value) { return add(std::move(key), Value{std::move(value)}); }

    const std::string& getName() const { return name_; }
    // The line without a newline.
    std::string toJson(std::uint64_t frame) const;

private:
    TraceEvent& add(std::string key, Value value)
    {
        fields_.emplace_back(std::move(key), std::move(value));
        return *this;
    }

    std::string name_;
    std::vector<std::pair<std::string, Value>> fields_;
};

// JSON string literal with quotes and escapes.
std::string jsonQuote(const std::string& text);

} // namespace host
