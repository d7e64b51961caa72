#include "engine/render/Plist.h"

#include "engine/platform/FileUtils.h"
#include "engine/render/detail/LogOnce.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>

namespace engine::render {

namespace {

// Property lists nest a few levels; a hostile file must not exhaust the stack.
constexpr int MAX_DEPTH = 64;

// Reads the number at the start of the text; what follows it is ignored, so "12px" gives 12. Blank
// text and text that starts with no number give nullopt, which callers turn into a fallback or an
// error.
std::optional<double> parseNumber(const std::string& text)
{
    const char* begin = text.c_str();
    while (*begin == ' ' || *begin == '\t' || *begin == '\n' || *begin == '\r') {
        ++begin;
    }
    if (*begin == '\0') {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (end == begin) {
        return std::nullopt;
    }
    return value;
}

// Turns one element and its children into a value. On nullopt, error holds the reason, set where
// the parse failed and passed up unchanged. The top element has depth 0 and a level adds 1, so 65
// nested levels are accepted and the next is refused.
std::optional<PlistValue> parseNode(const pugi::xml_node& node, int depth, std::string& error)
{
    if (depth > MAX_DEPTH) {
        error = "nested too deeply";
        return std::nullopt;
    }
    const char* name = node.name();
    if (std::strcmp(name, "dict") == 0) {
        PlistValue::Dict dict;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            if (std::strcmp(child.name(), "key") != 0) {
                error = std::string("<") + child.name() + "> where a <key> belongs";
                return std::nullopt;
            }
            const std::string key = child.text().get();
            pugi::xml_node valueNode = child.next_sibling();
            while (valueNode && valueNode.type() != pugi::node_element) {
                valueNode = valueNode.next_sibling();
            }
            if (!valueNode) {
                error = "key \"" + key + "\" without a value";
                return std::nullopt;
            }
            auto value = parseNode(valueNode, depth + 1, error);
            if (!value) {
                return std::nullopt;
            }
            // A repeated key keeps the last of its values.
            dict.insert_or_assign(key, std::move(*value));
            // Continues after the value: the loop step then lands on the next key instead of
            // taking the value for one.
            child = valueNode;
        }
        return PlistValue(std::move(dict));
    }
    if (std::strcmp(name, "array") == 0) {
        PlistValue::Array array;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            auto value = parseNode(child, depth + 1, error);
            if (!value) {
                return std::nullopt;
            }
            array.push_back(std::move(*value));
        }
        return PlistValue(std::move(array));
    }
    // An element without text reads as an empty string. That is a valid string value, while an
    // empty integer or real fails below.
    const std::string text = node.text().get();
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 || std::strcmp(name, "data") == 0) {
        return PlistValue(text);
    }
    if (std::strcmp(name, "integer") == 0) {
        std::int64_t value = 0;
        const char* begin = text.c_str();
        // from_chars stops at the first character that is no digit, so "12.0" yields 12 right
        // here. It accepts neither leading blanks nor a plus sign; " 7" and "+7" reach the number
        // parser below.
        const auto result = std::from_chars(begin, begin + text.size(), value);
        if (result.ec != std::errc()) {
            // Some writers put "12.0" in an integer; keep what it says rather than fail.
            if (auto number = parseNumber(text)) {
                return PlistValue(std::int64_t(*number));
            }
            error = "bad <integer> \"" + text + "\"";
            return std::nullopt;
        }
        return PlistValue(value);
    }
    if (std::strcmp(name, "real") == 0) {
        auto number = parseNumber(text);
        if (!number) {
            error = "bad <real> \"" + text + "\"";
            return std::nullopt;
        }
        return PlistValue(*number);
    }
    if (std::strcmp(name, "true") == 0) {
        return PlistValue(true);
    }
    if (std::strcmp(name, "false") == 0) {
        return PlistValue(false);
    }
    error = std::string("unknown element <") + name + ">";
    return std::nullopt;
}

// Takes the first element under plist as the root value and ignores later ones. The messages carry
// name so that a log line tells which source was broken.
ReadResult<PlistValue> parseDocument(const pugi::xml_document& document, const std::string& name)
{
    pugi::xml_node root = document.child("plist");
    if (!root) {
        return ReadResult<PlistValue>::failure({name, "not a property list (no <plist>)"});
    }
    pugi::xml_node top = root.first_child();
    while (top && top.type() != pugi::node_element) {
        top = top.next_sibling();
    }
    if (!top) {
        return ReadResult<PlistValue>::failure({name, "an empty property list"});
    }
    std::string error;
    std::optional<PlistValue> value = parseNode(top, 0, error);
    if (!value) {
        return ReadResult<PlistValue>::failure({name, "a broken property list: " + error});
    }
    return ReadResult<PlistValue>::success(std::move(*value));
}

// The XML document lives only for this call; parseNode copies keys and text into strings, so the
// returned tree does not depend on it. Failures of the XML parser and of parseDocument are both
// logged here.
ReadResult<PlistValue> parseBuffer(const void* data, std::size_t size, const std::string& name)
{
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(data, size);
    ReadResult<PlistValue> value = result
                                       ? parseDocument(document, name)
                                       : ReadResult<PlistValue>::failure(
                                             {name, "not a property list (" + std::string(result.description()) + ")"});
    if (!value) {
        logRender(value.error().describe());
    }
    return value;
}

// Splits "{a,b}" into its two numbers.
std::optional<std::pair<float, float>> parsePair(std::string_view text)
{
    const auto open = text.find('{');
    // With no opening brace the search starts at npos and finds nothing, so one check covers both.
    // For "{12,34}" the braces are at 0 and 6, inner is "12,34" and the comma at 2 splits it.
    const auto close = text.find('}', open);
    if (open == std::string_view::npos || close == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string inner(text.substr(open + 1, close - open - 1));
    const auto comma = inner.find(',');
    if (comma == std::string::npos) {
        return std::nullopt;
    }
    const auto first = parseNumber(inner.substr(0, comma));
    const auto second = parseNumber(inner.substr(comma + 1));
    if (!first || !second) {
        return std::nullopt;
    }
    return std::pair{float(*first), float(*second)};
}

} // namespace

// Reals are written with six decimals, so 1.5 becomes "1.500000". Arrays and dictionaries give the
// fallback.
std::string PlistValue::asString(const std::string& fallback) const
{
    switch (getType()) {
    case Type::STRING:
        return std::get<std::string>(value_);
    case Type::INTEGER:
        return std::to_string(std::get<std::int64_t>(value_));
    case Type::REAL: {
        std::string text = std::to_string(std::get<double>(value_));
        return text;
    }
    case Type::BOOLEAN:
        return std::get<bool>(value_) ? "true" : "false";
    default:
        return fallback;
    }
}

// Reals, and numbers in strings, lose their fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
std::int64_t PlistValue::asInt(std::int64_t fallback) const
{
    switch (getType()) {
    case Type::INTEGER:
        return std::get<std::int64_t>(value_);
    case Type::REAL:
        return std::int64_t(std::get<double>(value_));
    case Type::BOOLEAN:
        return std::get<bool>(value_) ? 1 : 0;
    case Type::STRING: {
        const auto number = parseNumber(std::get<std::string>(value_));
        return number ? std::int64_t(*number) : fallback;
    }
    default:
        return fallback;
    }
}

double PlistValue::asDouble(double fallback) const
{
    switch (getType()) {
    case Type::INTEGER:
        return double(std::get<std::int64_t>(value_));
    case Type::REAL:
        return std::get<double>(value_);
    case Type::BOOLEAN:
        return std::get<bool>(value_) ? 1.0 : 0.0;
    case Type::STRING:
        return parseNumber(std::get<std::string>(value_)).value_or(fallback);
    default:
        return fallback;
    }
}

// Words count in the listed spellings only; "Yes" is none of them, is no number either and gives
// the fallback. "1" and "0" are decided by the number parser.
bool PlistValue::asBool(bool fallback) const
{
    switch (getType()) {
    case Type::BOOLEAN:
        return std::get<bool>(value_);
    case Type::INTEGER:
        return std::get<std::int64_t>(value_) != 0;
    case Type::REAL:
        return std::get<double>(value_) != 0.0;
    case Type::STRING: {
        const std::string& s = std::get<std::string>(value_);
        if (s == "true" || s == "yes" || s == "YES" || s == "TRUE") {
            return true;
        }
        if (s == "false" || s == "no" || s == "NO" || s == "FALSE") {
            return false;
        }
        const auto number = parseNumber(s);
        return number ? *number != 0.0 : fallback;
    }
    default:
        return fallback;
    }
}

// The shared empty container outlives the call, so callers may loop over the result without
// testing the type first.
const PlistValue::Dict& PlistValue::asDict() const
{
    static const Dict empty;
    return isDict() ? std::get<Dict>(value_) : empty;
}

const PlistValue::Array& PlistValue::asArray() const
{
    static const Array empty;
    return isArray() ? std::get<Array>(value_) : empty;
}

// The pointer leads into this value's own dictionary, so it is good only while this value and the
// entry exist.
const PlistValue* PlistValue::find(const std::string& key) const
{
    if (!isDict()) {
        return nullptr;
    }
    const Dict& dict = std::get<Dict>(value_);
    const auto it = dict.find(key);
    return it == dict.end() ? nullptr : &it->second;
}

// The fallback serves twice: for an absent key, and for a present value that has no such
// conversion, such as a nested dictionary. The other typed getters do the same.
std::string PlistValue::getString(const std::string& key, const std::string& fallback) const
{
    const PlistValue* value = find(key);
    return value ? value->asString(fallback) : fallback;
}

std::int64_t PlistValue::getInt(const std::string& key, std::int64_t fallback) const
{
    const PlistValue* value = find(key);
    return value ? value->asInt(fallback) : fallback;
}

float PlistValue::getFloat(const std::string& key, float fallback) const
{
    const PlistValue* value = find(key);
    return value ? value->asFloat(fallback) : fallback;
}

bool PlistValue::getBool(const std::string& key, bool fallback) const
{
    const PlistValue* value = find(key);
    return value ? value->asBool(fallback) : fallback;
}

ReadResult<PlistValue> parsePlistFile(const std::string& path)
{
    const auto& files = platform::FileUtils::getInstance();
    const std::string fullPath = files.fullPathForFilename(path);
    if (fullPath.empty()) {
        logRender("property list not found: " + path);
        return ReadResult<PlistValue>::failure({path, "no such file"});
    }
    const ReadResult<std::string> text = files.readText(fullPath);
    if (!text) {
        logRender("property list " + path + " " + text.error().reason);
        return ReadResult<PlistValue>::failure({path, text.error().reason});
    }
    return parseBuffer(text->data(), text->size(), fullPath);
}

ReadResult<PlistValue> parsePlistString(const std::string& xml)
{
    return parseBuffer(xml.data(), xml.size(), "text");
}

std::optional<Vec2> parsePlistPoint(const std::string& text)
{
    const auto pair = parsePair(text);
    if (!pair) {
        return std::nullopt;
    }
    return Vec2{pair->first, pair->second};
}

std::optional<Size> parsePlistSize(const std::string& text)
{
    const auto pair = parsePair(text);
    if (!pair) {
        return std::nullopt;
    }
    return Size{pair->first, pair->second};
}

// Drops the outer brace and cuts the rest after the first closing one. "{{2,3},{40,50}}" leaves
// "{2,3}" as the origin and ",{40,50}}" as the size text, in which parsePair finds its own braces.
// A lone "{2,3}" fails, as its brace is taken for the outer one.
std::optional<Rect> parsePlistRect(const std::string& text)
{
    // "{{x,y},{w,h}}": the origin pair, then the size pair after it.
    const auto first = text.find('{');
    if (first == std::string::npos) {
        return std::nullopt;
    }
    const std::string_view rest = std::string_view(text).substr(first + 1);
    const auto originEnd = rest.find('}');
    if (originEnd == std::string_view::npos) {
        return std::nullopt;
    }
    const auto origin = parsePair(rest.substr(0, originEnd + 1));
    const auto size = parsePair(rest.substr(originEnd + 1));
    if (!origin || !size) {
        return std::nullopt;
    }
    return Rect{origin->first, origin->second, size->first, size->second};
}

} // namespace engine::render
