/*
 * Wraps RapidJSON for readers that need checked values and errors with a place in them. parse()
 * turns text into a document or a failure naming source, line and column. The lookup and
 * conversion functions then take values out of that document and answer null or nullopt when the
 * type does not fit, leaving the reaction to the caller. The remaining helpers word a value's type
 * and its path.
 */
#include "engine/platform/detail/Json.h"

#include <cmath>
#include <rapidjson/error/en.h>
#include <utility>

namespace engine::platform::json {

namespace {

struct LineAndColumn {
    std::size_t line = 1;
    std::size_t column = 1;
};

LineAndColumn lineAndColumn(std::string_view text, std::size_t offset)
{
    LineAndColumn place;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++place.line;
            place.column = 1;
        } else {
            ++place.column;
        }
    }
    return place;
}

} // namespace

ReadResult<rapidjson::Document> parse(std::string_view text, const std::string& source, bool lenient)
{
    rapidjson::Document document;
    constexpr unsigned STRICT = rapidjson::kParseIterativeFlag;
    constexpr unsigned LENIENT = STRICT | rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag;
    // The flags are template arguments, so the choice takes two calls rather than one call with a
    // variable.
    if (lenient) {
        document.Parse<LENIENT>(text.data(), text.size());
    } else {
        document.Parse<STRICT>(text.data(), text.size());
    }
    if (document.HasParseError()) {
        const LineAndColumn place = lineAndColumn(text, document.GetErrorOffset());
        return ReadResult<rapidjson::Document>::failure(
            {source + ":" + std::to_string(place.line) + ":" + std::to_string(place.column),
             rapidjson::GetParseError_En(document.GetParseError())});
    }
    return ReadResult<rapidjson::Document>::success(std::move(document));
}

const rapidjson::Value* find(const rapidjson::Value& object, const char* key)
{
    if (!object.IsObject()) {
        return nullptr;
    }
    const auto it = object.FindMember(key);
    // The pointer leads into the document, so it is valid only while that document lives and is
    // not changed.
    return it == object.MemberEnd() ? nullptr : &it->value;
}

std::optional<float> finiteNumber(const rapidjson::Value& value)
{
    if (!value.IsNumber() || !std::isfinite(value.GetDouble())) {
        return std::nullopt;
    }
    return static_cast<float>(value.GetDouble());
}

std::optional<int> wholeNumber(const rapidjson::Value& value)
{
    // IsInt() looks at how the number was parsed: 3 passes, while 3.0 and 2147483648 are refused
    // rather than converted.
    if (!value.IsInt()) {
        return std::nullopt;
    }
    return value.GetInt();
}

std::optional<std::string> string(const rapidjson::Value& value)
{
    if (!value.IsString()) {
        return std::nullopt;
    }
    // The explicit length keeps text that follows an embedded zero character.
    return std::string(value.GetString(), value.GetStringLength());
}

std::optional<bool> boolean(const rapidjson::Value& value)
{
    if (!value.IsBool()) {
        return std::nullopt;
    }
    return value.GetBool();
}

std::string describeType(const rapidjson::Value& value)
{
    switch (value.GetType()) {
    case rapidjson::kNullType:
        return "null";
    case rapidjson::kFalseType:
    case rapidjson::kTrueType:
        return "a boolean";
    case rapidjson::kObjectType:
        return "an object";
    case rapidjson::kArrayType:
        return "an array";
    case rapidjson::kStringType:
        return "a string";
    case rapidjson::kNumberType:
        return "a number";
    }
    return "something else";
}

std::string memberPath(const std::string& path, const char* key)
{
    // At the root the path is empty and the key stands alone, without a leading dot; "a" with "b"
    // gives "a.b".
    return path.empty() ? std::string(key) : path + "." + key;
}

std::string elementPath(const std::string& path, std::size_t index)
{
    // The index counts from zero: the third element of "a.b" is "a.b[2]".
    return path + "[" + std::to_string(index) + "]";
}

} // namespace engine::platform::json
