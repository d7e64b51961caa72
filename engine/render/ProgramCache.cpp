/*
 * Looks up shader programs by their file pair, building a missing or no longer valid one and
 * remembering pairs that failed.
 */
#include "engine/render/ProgramCache.h"

namespace engine::render {

ProgramCache& ProgramCache::getInstance()
{
    static ProgramCache cache;
    return cache;
}

Program* ProgramCache::getProgram(const std::string& vertexFile, const std::string& fragmentFile)
{
    const Key key{vertexFile, fragmentFile};
    if (const auto it = programs_.find(key); it != programs_.end() && it->second->isValid()) {
        return it->second.get();
    }
    if (failed_.count(key)) {
        return nullptr;
    }
    Program* program = Program::createWithFiles(vertexFile, fragmentFile);
    if (!program) {
        // A failed pair is not tried again until removeAllPrograms, so a broken shader does not
        // cost file reads on each request.
        failed_.insert(key);
        return nullptr;
    }
    programs_[key] = program;
    return program;
}

void ProgramCache::removeAllPrograms()
{
    programs_.clear();
    failed_.clear();
}

} // namespace engine::render
