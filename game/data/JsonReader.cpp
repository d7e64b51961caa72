#include "game/data/JsonReader.h"

#include "engine/platform/platform.h"

#include <rapidjson/error/en.h>

JsonReader::~JsonReader() = default;

JsonDocument* JsonReader::open(const std::string& path)
{
    const auto cached = m_documents.find(path);
    if (cached != m_documents.end()) {
        return cached->second.get();
    }
    const engine::platform::FileUtils& files = engine::platform::FileUtils::getInstance();
    const std::string content = files.getStringFromFile(path);
    auto document = std::make_unique<JsonDocument>();
    // Iterative: however deep a damaged file nests its brackets, the stack does not grow. An
    // empty text is a parse error too, so a missing file is not cached either.
    document->Parse<rapidjson::kParseIterativeFlag>(content.data(), content.size());
    if (document->HasParseError()) {
        // A missing file is reported by the file utilities already.
        if (files.isFileExist(path)) {
            reportOnce(path, content.empty()
                                 ? "empty"
                                 : std::string("not JSON: ") + rapidjson::GetParseError_En(document->GetParseError()) +
                                       " at byte " + std::to_string(document->GetErrorOffset()));
        }
        return nullptr;
    }
    JsonDocument* opened = document.get();
    m_documents.emplace(path, std::move(document));
    return opened;
}

void JsonReader::reportOnce(const std::string& path, const std::string& why)
{
    if (m_reported.insert(path).second) {
        engine::platform::log("JsonReader", path + ": " + why);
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
