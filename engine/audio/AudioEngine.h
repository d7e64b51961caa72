#pragma once

#include "engine/audio/AudioOperation.h"

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace engine::audio {

class EffectPlayer;
class MixerDevice;
class MusicPlayer;

// Receives every operation asked of the audio engine, after it was carried out.
using AudioObserver = std::function<void(const AudioOperation&)>;

// The game's sound: one background-music channel and any number of short effects, Ogg Vorbis
// files played through SDL2_mixer. Paths are as the game names them (relative to the resource
// folders, or absolute). A missing or undecodable file plays nothing and is logged once.
// Opens the sound device on first use. Main thread only.
//
// Nothing it reports depends on wall time: handles count up from 1 whatever has finished playing,
// and the observer hears the calls as they were made.
class AudioEngine {
public:
    static AudioEngine& getInstance();

    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // --- Background music ---
    void preloadBackgroundMusic(const std::string& path);
    // Starts the track from its beginning, replacing any track playing.
    void playBackgroundMusic(const std::string& path, bool loop = false);
    // releaseData also frees the track's decoder (the next play reloads it).
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // True while a track plays; false when stopped, paused or (not looping) finished.
    bool isBackgroundMusicPlaying() const;
    // 0..1, values outside are clamped; default 1.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }

    // --- Effects ---
    // Starts decoding the effect in the background and returns; a play of it before the decode
    // has finished waits for that decode.
    void preloadEffect(const std::string& path);
    // Without worker threads (the web): the preloaded effects decode in turn, beginning one only
    // within `budgetMs` of the call; the host gives them a part of each frame. Otherwise nothing.
    void decodeEffectsWithin(double budgetMs);
    // Returns the effect's handle, 0 when nothing played. pan -1 (left) .. 1 (right), gain 0..1
    // scales the effects volume for this effect. pitch is accepted and ignored: the mixer plays
    // every sample at its own speed.
    unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    // Acting on a handle whose effect has finished (or on 0) does nothing.
    void stopEffect(unsigned handle);
    void pauseEffect(unsigned handle);
    void resumeEffect(unsigned handle);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    // Stops the effects playing that file and frees its samples.
    void unloadEffect(const std::string& path);
    // 0..1, values outside are clamped; default 1.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }

    // --- Seam ---
    // Installs the observer that hears every operation; an empty function removes it.
    void setObserver(AudioObserver observer);

    // Stops and frees every sound, closes the device and restores the default volumes; the
    // observer stays. The next operation opens the device again.
    void end();

private:
    AudioEngine();
    ~AudioEngine();

    bool ensureDevice();
    // The full path of a file that exists, or empty after logging (once per name) why not.
    std::string findFile(const std::string& path);
    void reportOnce(const std::string& path, const std::string& text);
    void notify(AudioOperation operation) const;
    unsigned takeHandle();

    std::unique_ptr<MixerDevice> device_;
    std::unique_ptr<MusicPlayer> music_;
    std::unique_ptr<EffectPlayer> effects_;
    bool deviceFailed_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    std::string currentMusic_;
    unsigned nextHandle_ = 1;
    std::set<std::string> reportedFiles_;
    AudioObserver observer_;
};

} // namespace engine::audio
