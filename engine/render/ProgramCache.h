#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Program.h"

#include <map>
#include <set>
#include <string>
#include <utility>

namespace engine::render {

// Programs built from shader file pairs, built once per pair and shared.
class ProgramCache {
public:
    static ProgramCache& getInstance();

    // nullptr (logged once per pair) when the files are missing or do not build.
    Program* getProgram(const std::string& vertexFile, const std::string& fragmentFile);
    void removeAllPrograms();

private:
    ProgramCache() = default;
    using Key = std::pair<std::string, std::string>;
    std::map<Key, RefPtr<Program>> programs_;
    std::set<Key> failed_;
};

} // namespace engine::render
