#include "game/data/JsonReader.h"

#include "engine/platform/platform.h"

#include <rapidjson/error/en.h>

JsonReader::~JsonReader() = default;

namespace {

// "line L, column C" of a byte offset, as an editor counts them.
std::string placeOf(const std::string& text, std::size_t offset)
{
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        column = text[i] == '\n' ? 1 : column + 1;
        line += text[i] == '\n' ? 1 : 0;
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

} // namespace

JsonDocument* JsonReader::open(const std::string& path)
{
    const auto cached = m_documents.find(path);
    if (cached != m_documents.end()) {
        return cached->second.get();
    }
    const engine::ReadResult<std::string> content = engine::platform::FileUtils::getInstance().readText(path);
    if (!content) {
        reportOnce(path, content.error().reason);
        return nullptr;
    }
    auto document = std::make_unique<JsonDocument>();
    // Iterative: however deep a damaged file nests its brackets, the stack does not grow. An
    // empty text is a parse error too, so an empty file is not cached either.
    document->Parse<rapidjson::kParseIterativeFlag>(content->data(), content->size());
    if (document->HasParseError()) {
        reportOnce(path, content->empty()
                             ? "empty"
                             : std::string("not JSON at ") + placeOf(*content, document->GetErrorOffset()) + ": " +
                                   rapidjson::GetParseError_En(document->GetParseError()));
        return nullptr;
    }
    JsonDocument* opened = document.get();
    m_documents.emplace(path, std::move(document));
    return opened;
}

// A table the game cannot read leaves windows without their layout or content: said on standard
// error, once per file.
void JsonReader::reportOnce(const std::string& path, const std::string& why)
{
    if (m_reported.insert(path).second) {
        engine::platform::warn("JsonReader", path + ": " + why);
    }
}

int JsonReader::purge(const std::string& path)
{
    return m_documents.erase(path) > 0 ? 1 : 0;
}

void JsonReader::purgeAll()
{
    m_documents.clear();
    m_reported.clear();
}
