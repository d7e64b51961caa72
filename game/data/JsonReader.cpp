#include "game/data/JsonReader.h"

#include "engine/platform/platform.h"

JsonReader::~JsonReader() = default;

JsonDocument* JsonReader::open(const std::string& path)
{
    const auto cached = m_documents.find(path);
    if (cached != m_documents.end()) {
        return cached->second.get();
    }
    const std::string content = engine::platform::FileUtils::getInstance().getStringFromFile(path);
    auto document = std::make_unique<JsonDocument>();
    // An empty text is a parse error too, so a missing file is not cached either.
    document->Parse(content.data(), content.size());
    if (document->HasParseError()) {
        return nullptr;
    }
    JsonDocument* opened = document.get();
    m_documents.emplace(path, std::move(document));
    return opened;
}

int JsonReader::purge(const std::string& path)
{
    return m_documents.erase(path) > 0 ? 1 : 0;
}

void JsonReader::purgeAll()
{
    m_documents.clear();
}
