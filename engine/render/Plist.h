#pragma once

#include "engine/base/ReadResult.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine::render {

// One value of an XML property list. <date> and <data> are kept as their text.
class PlistValue {
public:
    using Dict = std::map<std::string, PlistValue>;
    using Array = std::vector<PlistValue>;
    enum class Type { STRING, INTEGER, REAL, BOOLEAN, ARRAY, DICT };

    PlistValue() = default;
    PlistValue(std::string s) : value_(std::move(s)) {}
    PlistValue(const char* s) : value_(std::string(s)) {}
    PlistValue(std::int64_t i) : value_(i) {}
    PlistValue(int i) : value_(std::int64_t(i)) {}
    PlistValue(double d) : value_(d) {}
    PlistValue(bool b) : value_(b) {}
    PlistValue(Array a) : value_(std::move(a)) {}
    PlistValue(Dict d) : value_(std::move(d)) {}

    Type getType() const { return Type(value_.index()); }
    bool isDict() const { return getType() == Type::DICT; }
    bool isArray() const { return getType() == Type::ARRAY; }
    bool isString() const { return getType() == Type::STRING; }
    bool isNumber() const { return getType() == Type::INTEGER || getType() == Type::REAL; }

    // Conversions never fail: numbers from numeric strings and booleans, strings from
    // numbers; otherwise the fallback.
    std::string asString(const std::string& fallback = "") const;
    std::int64_t asInt(std::int64_t fallback = 0) const;
    double asDouble(double fallback = 0.0) const;
    float asFloat(float fallback = 0.0f) const { return float(asDouble(fallback)); }
    // <true/>, non-zero numbers, "true"/"yes"/"1".
    bool asBool(bool fallback = false) const;

    // Empty containers for other types.
    const Dict& asDict() const;
    const Array& asArray() const;

    // Dictionary lookups: nullptr / the fallback when this is not a dict or the key is absent.
    const PlistValue* find(const std::string& key) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    std::int64_t getInt(const std::string& key, std::int64_t fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.0f) const;
    bool getBool(const std::string& key, bool fallback = false) const;

private:
    std::variant<std::string, std::int64_t, double, bool, Array, Dict> value_;
};

// The root value of a plist file (resolved through the resource search paths); nullopt, with a
// logged reason, when the file is missing or is not a property list.
ReadResult<PlistValue> parsePlistFile(const std::string& path);
ReadResult<PlistValue> parsePlistString(const std::string& xml);

// The geometry strings of sprite sheets: "{x,y}", "{w,h}", "{{x,y},{w,h}}"; nullopt if malformed.
std::optional<Vec2> parsePlistPoint(const std::string& text);
std::optional<Size> parsePlistSize(const std::string& text);
std::optional<Rect> parsePlistRect(const std::string& text);

} // namespace engine::render
