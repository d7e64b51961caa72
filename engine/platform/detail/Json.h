#pragma once

#include "engine/base/ReadResult.h"

#include <cstddef>
#include <optional>
#include <rapidjson/document.h>
#include <string>
#include <string_view>

// What the JSON file readers share: the parse, and typed access to members that tells a missing
// member from one of the wrong type, so each reader can refuse or warn as its format says.
namespace engine::platform::json {

// Parses iteratively (no nesting can overflow the stack). lenient allows comments and trailing
// commas (files people edit by hand). The error's place is "source:line:column".
ReadResult<rapidjson::Document> parse(std::string_view text, const std::string& source, bool lenient = false);

// The member, or null when it is absent or `object` is not an object.
const rapidjson::Value* find(const rapidjson::Value& object, const char* key);

// The value as each type, or nullopt when it is not one (a number must be finite; an int must be a
// whole number within int).
std::optional<float> finiteNumber(const rapidjson::Value& value);
std::optional<int> wholeNumber(const rapidjson::Value& value);
std::optional<std::string> string(const rapidjson::Value& value);
std::optional<bool> boolean(const rapidjson::Value& value);

// "a number", "an array", ... for messages.
std::string describeType(const rapidjson::Value& value);

// Key paths of messages: "bones" + "parent" = "bones.parent", "bones" + 2 = "bones[2]".
std::string memberPath(const std::string& path, const char* key);
std::string elementPath(const std::string& path, std::size_t index);

} // namespace engine::platform::json
