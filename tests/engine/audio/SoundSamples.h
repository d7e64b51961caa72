#pragma once

#include <SDL_mixer.h>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// The game's generated effects and the samples the mixer itself decodes from a file: what an
// effect sounded like before effects were decoded in the background.
namespace engine::testing {

inline const std::string SOUND_FOLDER = "Sound/android/";

// As the game names them ("Sound/android/effect_button.ogg"), sorted.
inline std::vector<std::string> generatedEffects()
{
    std::vector<std::string> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(CAKESHOP_SOURCE_DIR) + "/Resources/" + SOUND_FOLDER)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".ogg" && !name.starts_with("music_")) {
            files.push_back(SOUND_FOLDER + name);
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

inline std::vector<Uint8> samplesOf(const Mix_Chunk* chunk)
{
    return chunk ? std::vector<Uint8>(chunk->abuf, chunk->abuf + chunk->alen) : std::vector<Uint8>{};
}

// Empty when the mixer cannot decode the file. Needs the mixer open.
inline std::vector<Uint8> mixerDecoded(const std::string& fullPath)
{
    Mix_Chunk* chunk = Mix_LoadWAV(fullPath.c_str());
    std::vector<Uint8> samples = samplesOf(chunk);
    Mix_FreeChunk(chunk);
    return samples;
}

} // namespace engine::testing
