/*
 * Plays one streamed track at a time on the mixer's music channel and caches loaded tracks by
 * path. A successful play records its path in current_, which stop uses to find the track to
 * release.
 */
#include "engine/audio/detail/MusicPlayer.h"

#include <cmath>

namespace engine::audio {

MusicPlayer::~MusicPlayer()
{
    Mix_HaltMusic();
}

Mix_Music* MusicPlayer::load(const std::string& fullPath)
{
    return loadCached(tracks_, fullPath, [](const char* path) { return Mix_LoadMUS(path); });
}

bool MusicPlayer::play(const std::string& fullPath, bool loop)
{
    // Loaded before the halt, so a file that fails to load leaves the current track playing.
    Mix_Music* music = load(fullPath);
    if (!music) {
        return false;
    }
    Mix_HaltMusic();
    // Mix_PlayMusic counts plays: -1 forever, 1 once.
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
        return false;
    }
    current_ = fullPath;
    return true;
}

void MusicPlayer::stop(bool releaseData)
{
    Mix_HaltMusic();
    if (releaseData && !current_.empty()) {
        // Erasing frees the track, which is why the halt comes first.
        tracks_.erase(current_);
    }
    current_.clear();
}

void MusicPlayer::pause()
{
    Mix_PauseMusic();
}

void MusicPlayer::resume()
{
    Mix_ResumeMusic();
}

bool MusicPlayer::isPlaying() const
{
    return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void MusicPlayer::applyVolume(float volume)
{
    Mix_VolumeMusic(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

} // namespace engine::audio
