#pragma once

#include "engine/audio/detail/EffectDecoder.h"
#include "engine/audio/detail/MixerHandles.h"

#include <map>
#include <string>
#include <vector>

namespace engine::audio {

// Short effects: decoded once (Ogg Vorbis in the background) and cached by full path, played on a
// pool of mixer channels that grows when every channel is busy. An effect is known by the handle
// it was started with; once it has finished, or its channel went to a newer effect, the handle is
// stale and acting on it does nothing. Lives only while the mixer device is open.
class EffectPlayer {
public:
    EffectPlayer();
    EffectPlayer(const EffectPlayer&) = delete;
    EffectPlayer& operator=(const EffectPlayer&) = delete;
    ~EffectPlayer();

    // Starts decoding the effect in the background unless it is loaded or on its way; a file the
    // background decoder cannot read is loaded by the mixer at once. False when that fails
    // (Mix_GetError says why).
    bool preload(const std::string& fullPath);
    // The decoded effect, waiting for its background decode if need be; nullptr when it cannot be
    // decoded (Mix_GetError says why).
    Mix_Chunk* load(const std::string& fullPath);
    // See EffectDecoder::decodeWithin.
    void decodeWithin(double budgetMs) { decoder_.decodeWithin(budgetMs); }
    // pan -1 (left) .. 1 (right), gain and effectsVolume 0..1. False when no channel is left.
    bool play(Mix_Chunk* chunk, unsigned handle, bool loop, float pan, float gain, float effectsVolume);
    void stop(unsigned handle);
    void pause(unsigned handle);
    void resume(unsigned handle);
    void stopAll();
    void pauseAll();
    void resumeAll();
    // Stops the effects playing that file and forgets its samples, decoded or decoding.
    void unload(const std::string& fullPath);
    // 0..1; keeps each playing effect's own gain.
    void applyVolume(float effectsVolume);

private:
    struct LoadedEffect {
        // Empty when the mixer decoded the chunk itself (it then owns its samples).
        OggEffectSource::Samples samples;
        // After the samples, so that it goes first: freeing it halts the channels that read them.
        ChunkPtr chunk;
    };
    struct ChannelUse {
        unsigned handle = 0;
        float gain = 1.0f;
    };

    // Loads the file through the mixer, as a file the background decoder cannot read.
    Mix_Chunk* loadWithMixer(const std::string& fullPath);
    // Caches a loaded effect; nullptr (and nothing cached) when it has no chunk.
    Mix_Chunk* keep(const std::string& fullPath, LoadedEffect effect);
    int freeChannel();
    // The channel still playing (or paused on) that handle, or -1.
    int channelOf(unsigned handle) const;

    SDL_AudioSpec output_{};
    std::map<std::string, LoadedEffect> effects_;
    std::vector<ChannelUse> channels_;
    // Last, so that its worker stops first.
    EffectDecoder decoder_;
};

} // namespace engine::audio
