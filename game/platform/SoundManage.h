#pragma once

#include "engine/base/base.h"
#include "game/platform/SoundMapping.h"
#include "game/util/Singleton.h"

#include <functional>

// Music and sound effects of the game over the engine's audio engine, with the player's sound
// switch (remembered across launches). Every sound is preloaded when the manager is first made.
// Main thread only.
class SoundManage : public qor::Singleton<SoundManage, engine::Ref> {
public:
    // Reads the saved switch (default on) and preloads every sound.
    SoundManage();

    // Answers whether the coming scene has the title's music (the second loading window is up):
    // the scene sequence's business, installed by the game's assembly. Without it, the play music.
    static void setTitleMusicQuery(std::function<bool()> query);

    bool isSoundOn() const { return m_soundOn; }
    // Off silences and stops the music; on restores the volumes and starts the music of the
    // coming scene. The choice is saved at once.
    void setSoundOn(bool on);

    // Loops the track; nothing when sound is off or any track is already playing.
    void playMusic(RES_SOUND_ID id);
    // Stops the music whatever the switch says.
    void stopMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();

    // Plays an effect when sound is on; remember keeps its handle as the one effect stopSound()
    // ends (replacing, not stopping, an earlier one).
    void playSound(RES_SOUND_ID id, bool remember = false, bool loop = false);
    // Stops the remembered effect, if any.
    void stopSound();
    // Stops the effect with that audio-engine handle (a handle, not a sound id).
    void stopSound(RES_SOUND_ID handle);

    // The grown-ups' volumes, percent 0..100: heard at once while sound is on (a slider being
    // moved), kept in the settings only when save is true (its release).
    void setMusicPercent(int percent, bool save);
    void setEffectsPercent(int percent, bool save);

    // 0..1.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const;
    void setEffectsVolume(float volume);
    float getEffectsVolume() const;

private:
    // Sets the audio engine to the saved volumes.
    void applyGrownUpVolumes();

    bool m_soundOn = true;
    unsigned m_currentEffect = 0;
};
