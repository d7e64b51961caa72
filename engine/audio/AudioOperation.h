#pragma once

#include <string>

namespace engine::audio {

// One thing the game asked of the audio engine, as the recording seam reports it.
struct AudioOperation {
    enum class Kind { MUSIC, EFFECT };
    enum class Op { PRELOAD, PLAY, STOP, PAUSE, RESUME, VOLUME, UNLOAD };

    Kind kind = Kind::EFFECT;
    Op op = Op::PLAY;
    // The file as the caller named it (for music stop/pause/resume: the current track's name).
    std::string file;
    bool loop = false;
    // The effect's handle: the one returned by a play (0 when nothing played) or the one asked for.
    unsigned handle = 0;
    // 0..1: the new volume of a volume operation, the gain of an effect play; 0 elsewhere.
    float volume = 0.0f;
    // Set for stopAllEffects, pauseAllEffects and resumeAllEffects.
    bool allEffects = false;

    bool operator==(const AudioOperation&) const = default;
};

// "music" or "effect".
const char* toString(AudioOperation::Kind kind);
// "preload", "play", "stop", "pause", "resume", "volume" or "unload".
const char* toString(AudioOperation::Op op);

} // namespace engine::audio
