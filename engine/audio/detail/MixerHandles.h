#pragma once

#include <SDL_mixer.h>
#include <map>
#include <memory>
#include <string>

namespace engine::audio {

// Owning pointers for the mixer's decoded effects and streamed music.
struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
struct MusicDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
using MusicPtr = std::unique_ptr<Mix_Music, MusicDeleter>;

// The cached item for a full path, loaded with load(path) on first use; nullptr (and nothing
// cached) when the load fails.
template <class Pointer, class Load>
typename Pointer::pointer loadCached(std::map<std::string, Pointer>& cache, const std::string& fullPath, Load load)
{
    if (const auto found = cache.find(fullPath); found != cache.end()) {
        return found->second.get();
    }
    Pointer loaded(load(fullPath.c_str()));
    if (!loaded) {
        return nullptr;
    }
    return cache.emplace(fullPath, std::move(loaded)).first->second.get();
}

} // namespace engine::audio
