#pragma once

#include "game/util/Singleton.h"

#include <map>
#include <memory>
#include <rapidjson/document.h>
#include <set>
#include <string>

// UTF-8, memory-pool allocator with 64 KiB chunks, a parse stack starting at 1024 bytes.
using JsonDocument = rapidjson::Document;

// A cache of parsed JSON documents keyed by file path (as given, compared as bytes).
class JsonReader : public qor::Singleton<JsonReader, qor::SingletonBase> {
public:
    JsonReader() = default;
    ~JsonReader() override;

    // The cached document for that exact path, else the file read through the engine's file
    // utilities, parsed and cached. Null (and nothing cached) when the file is missing, empty or
    // not valid JSON; an empty or invalid file is logged once per path with the reason. Owned by the reader; valid
    // until the path is purged.
    JsonDocument* open(const std::string& path);
    // 1 when a document was cached under the path (it is deleted), else 0.
    int purge(const std::string& path);
    // Also forgets which failures were logged: a fresh load says them again.
    void purgeAll();

private:
    void reportOnce(const std::string& path, const std::string& why);

    std::map<std::string, std::unique_ptr<JsonDocument>> m_documents;
    std::set<std::string> m_reported;
};
