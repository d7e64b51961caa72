#include "game/platform/SoundManage.h"

#include "engine/audio/audio.h"
#include "engine/platform/platform.h"
#include "game/data/GrownUpSettings.h"
#include "game/data/SaveManage.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* LOG_TAG = "SoundManage";
// The query is held in a function-local static, so it is constructed on first use, whichever
// caller comes first. It stays empty until setTitleMusicQuery() is called.
std::function<bool()>& titleMusicQuery()
{
    static std::function<bool()> query;
    return query;
}

engine::audio::AudioEngine& audio()
{
    return engine::audio::AudioEngine::getInstance();
}

float fraction(int percent)
{
    return static_cast<float>(percent) / static_cast<float>(GrownUpSettings::VOLUME_MAX);
}

} // namespace

SoundManage::SoundManage() : m_soundOn(SaveManage::getInstance()->getBoolSave(IS_SOUND_ON, true))
{
    audio().preloadBackgroundMusic(SoundMapping::getSoundPath(RES_SOUND_ID_MUSIC_MIAN));
    audio().preloadBackgroundMusic(SoundMapping::getSoundPath(RES_SOUND_ID_MUSIC_PLAY));
    for (int id = RES_SOUND_ID_EFFECT_AUTOMATICMIXERWORKING; id < RES_SOUND_ID_COUNT; ++id) {
        audio().preloadEffect(SoundMapping::getSoundPath(static_cast<RES_SOUND_ID>(id)));
    }
    if (m_soundOn) {
        applyGrownUpVolumes();
    }
}

void SoundManage::applyGrownUpVolumes()
{
    audio().setBackgroundMusicVolume(fraction(GrownUpSettings::getMusicVolume()));
    audio().setEffectsVolume(fraction(GrownUpSettings::getEffectsVolume()));
}

void SoundManage::setMusicPercent(int percent, bool save)
{
    if (save) {
        GrownUpSettings::setMusicVolume(percent);
    }
    if (m_soundOn) {
        audio().setBackgroundMusicVolume(fraction(std::clamp(percent, 0, GrownUpSettings::VOLUME_MAX)));
    }
}

void SoundManage::setEffectsPercent(int percent, bool save)
{
    if (save) {
        GrownUpSettings::setEffectsVolume(percent);
    }
    if (m_soundOn) {
        audio().setEffectsVolume(fraction(std::clamp(percent, 0, GrownUpSettings::VOLUME_MAX)));
    }
}

void SoundManage::setTitleMusicQuery(std::function<bool()> query)
{
    titleMusicQuery() = std::move(query);
}

void SoundManage::setSoundOn(bool on)
{
    m_soundOn = on;
    if (on) {
        applyGrownUpVolumes();
        const bool titleMusic = titleMusicQuery() && titleMusicQuery()();
        playMusic(titleMusic ? RES_SOUND_ID_MUSIC_MIAN : RES_SOUND_ID_MUSIC_PLAY);
    } else {
        if (audio().isBackgroundMusicPlaying()) {
            stopMusic();
        }
        audio().setBackgroundMusicVolume(0.0f);
        audio().setEffectsVolume(0.0f);
    }
    SaveManage::getInstance()->setBoolSave(IS_SOUND_ON, on);
}

void SoundManage::playMusic(RES_SOUND_ID id)
{
    // Music that is already playing is left alone, even if another id is asked for; to change
    // tracks, call stopMusic() first.
    if (m_soundOn && !audio().isBackgroundMusicPlaying()) {
        audio().playBackgroundMusic(SoundMapping::getSoundPath(id), true);
    }
}

void SoundManage::stopMusic()
{
    engine::platform::log(LOG_TAG, "stopMusic");
    audio().stopBackgroundMusic(false);
}

void SoundManage::pauseBackgroundMusic()
{
    if (m_soundOn) {
        engine::platform::log(LOG_TAG, "pauseBackgroundMusic");
        audio().pauseBackgroundMusic();
    }
}

void SoundManage::resumeBackgroundMusic()
{
    if (m_soundOn) {
        engine::platform::log(LOG_TAG, "resumeBackgroundMusic");
        audio().resumeBackgroundMusic();
    }
}

void SoundManage::playSound(RES_SOUND_ID id, bool remember, bool loop)
{
    if (!m_soundOn) {
        return;
    }
    const unsigned handle = audio().playEffect(SoundMapping::getSoundPath(id), loop, 1.0f, 0.0f, 1.0f);
    // Only the latest remembered effect can be ended by stopSound() without an argument; other
    // effects leave the stored handle untouched.
    if (remember) {
        m_currentEffect = handle;
    }
}

// Stopping works whatever the switch says: a looping work sound started with sound on and
// switched off half-way must still end with its station, or it would be heard again, endlessly,
// once sound is back on.
void SoundManage::stopSound()
{
    // Zero means that nothing is remembered. Clearing the handle makes a second call do nothing.
    if (m_currentEffect != 0) {
        audio().stopEffect(m_currentEffect);
        m_currentEffect = 0;
    }
}

void SoundManage::stopSound(RES_SOUND_ID handle)
{
    audio().stopEffect(static_cast<unsigned>(handle));
}

void SoundManage::setBackgroundMusicVolume(float volume)
{
    audio().setBackgroundMusicVolume(volume);
}

float SoundManage::getBackgroundMusicVolume() const
{
    return audio().getBackgroundMusicVolume();
}

void SoundManage::setEffectsVolume(float volume)
{
    audio().setEffectsVolume(volume);
}

float SoundManage::getEffectsVolume() const
{
    return audio().getEffectsVolume();
}
