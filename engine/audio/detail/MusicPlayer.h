#pragma once

#include "engine/audio/detail/MixerHandles.h"

#include <map>
#include <string>

namespace engine::audio {

// The one background-music channel: tracks streamed from their files, cached by full path.
// Lives only while the mixer device is open.
class MusicPlayer {
public:
    MusicPlayer() = default;
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;
    ~MusicPlayer();

    // The track, loaded on first use; nullptr when the file cannot be decoded (Mix_GetError says why).
    Mix_Music* load(const std::string& fullPath);
    // Starts the track from its beginning, replacing whatever played; false when the mixer refuses.
    bool play(const std::string& fullPath, bool loop);
    // releaseData also forgets the current track's decoder.
    void stop(bool releaseData);
    void pause();
    void resume();
    // True while a track plays and is not paused.
    bool isPlaying() const;
    // 0..1.
    void applyVolume(float volume);

private:
    std::map<std::string, MusicPtr> tracks_;
    std::string current_;
};

} // namespace engine::audio
