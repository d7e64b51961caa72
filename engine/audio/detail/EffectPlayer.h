#pragma once

#include "engine/audio/detail/MixerHandles.h"

#include <map>
#include <string>
#include <vector>

namespace engine::audio {

// Short effects: decoded once and cached by full path, played on a pool of mixer channels that
// grows when every channel is busy. An effect is known by the handle it was started with; once it
// has finished, or its channel went to a newer effect, the handle is stale and acting on it does
// nothing. Lives only while the mixer device is open.
class EffectPlayer {
public:
    EffectPlayer();
    EffectPlayer(const EffectPlayer&) = delete;
    EffectPlayer& operator=(const EffectPlayer&) = delete;
    ~EffectPlayer();

    // The decoded effect, loaded on first use; nullptr when it cannot be decoded (Mix_GetError says why).
    Mix_Chunk* load(const std::string& fullPath);
    // pan -1 (left) .. 1 (right), gain and effectsVolume 0..1. False when no channel is left.
    bool play(Mix_Chunk* chunk, unsigned handle, bool loop, float pan, float gain, float effectsVolume);
    void stop(unsigned handle);
    void pause(unsigned handle);
    void resume(unsigned handle);
    void stopAll();
    void pauseAll();
    void resumeAll();
    // Stops the effects playing that file and forgets its samples.
    void unload(const std::string& fullPath);
    // 0..1; keeps each playing effect's own gain.
    void applyVolume(float effectsVolume);

private:
    struct ChannelUse {
        unsigned handle = 0;
        float gain = 1.0f;
    };

    int freeChannel();
    // The channel still playing (or paused on) that handle, or -1.
    int channelOf(unsigned handle) const;

    std::map<std::string, ChunkPtr> chunks_;
    std::vector<ChannelUse> channels_;
};

} // namespace engine::audio
