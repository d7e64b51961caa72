#include "game/data/GrownUpSettings.h"

#include "engine/platform/platform.h"
#include "game/data/SaveManage.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

namespace {

constexpr const char* LOG_TAG = "GrownUpSettings";
// Longer than any day, so a damaged count cannot lock the game for days.
constexpr float MAX_PLAYED_SECONDS = 24.0f * 60.0f * 60.0f;

engine::platform::KeyValueStore& store()
{
    return engine::platform::KeyValueStore::getInstance();
}

void logDamagedOnce(SAVE_ID id)
{
    static std::set<int> logged;
    if (logged.insert(static_cast<int>(id)).second) {
        engine::platform::warnf(LOG_TAG, "the setting \"%s\" is damaged: using its default",
                                SaveMapping::getSaveKey(id));
    }
}

bool isPlayTimeChoice(int minutes)
{
    const auto& choices = GrownUpSettings::PLAY_TIME_CHOICES;
    return std::find(choices.begin(), choices.end(), minutes) != choices.end();
}

} // namespace

int GrownUpSettings::readInt(SAVE_ID id, int min, int max, int defaultValue)
{
    const char* key = SaveMapping::getSaveKey(id);
    if (!store().hasKey(key)) {
        return defaultValue;
    }
    const int value = store().getIntegerForKey(key, INT_MIN);
    if (value < min || value > max) {
        logDamagedOnce(id);
        return defaultValue;
    }
    return value;
}

int GrownUpSettings::getMusicVolume()
{
    return readInt(MUSIC_VOLUME, 0, VOLUME_MAX, DEFAULT_VOLUME);
}

void GrownUpSettings::setMusicVolume(int percent)
{
    SaveManage::getInstance()->setIntSave(MUSIC_VOLUME, std::clamp(percent, 0, VOLUME_MAX));
}

int GrownUpSettings::getEffectsVolume()
{
    return readInt(EFFECTS_VOLUME, 0, VOLUME_MAX, DEFAULT_VOLUME);
}

void GrownUpSettings::setEffectsVolume(int percent)
{
    SaveManage::getInstance()->setIntSave(EFFECTS_VOLUME, std::clamp(percent, 0, VOLUME_MAX));
}

GrownUpSettings::MiniGames GrownUpSettings::getMiniGames()
{
    return static_cast<MiniGames>(readInt(MINI_GAMES, static_cast<int>(MiniGames::AS_DESIGNED),
                                          static_cast<int>(MiniGames::EASIER),
                                          static_cast<int>(MiniGames::AS_DESIGNED)));
}

void GrownUpSettings::setMiniGames(MiniGames choice)
{
    SaveManage::getInstance()->setIntSave(MINI_GAMES, static_cast<int>(choice));
}

int GrownUpSettings::getPlayTimeMinutes()
{
    const int minutes = readInt(PLAY_TIME_MINUTES, 0, PLAY_TIME_CHOICES.back(), 0);
    if (!isPlayTimeChoice(minutes)) {
        logDamagedOnce(PLAY_TIME_MINUTES);
        return 0;
    }
    return minutes;
}

void GrownUpSettings::setPlayTimeMinutes(int minutes)
{
    if (!isPlayTimeChoice(minutes)) {
        engine::platform::warnf(LOG_TAG, "%d minutes is not a play-time choice", minutes);
        return;
    }
    SaveManage::getInstance()->setIntSave(PLAY_TIME_MINUTES, minutes);
}

float GrownUpSettings::getPlayedSeconds(int day)
{
    if (readInt(PLAY_TIME_DAY, 0, INT_MAX, 0) != day) {
        return 0.0f;
    }
    const char* key = SaveMapping::getSaveKey(PLAY_TIME_PLAYED_SECONDS);
    if (!store().hasKey(key)) {
        return 0.0f;
    }
    const float seconds = store().getFloatForKey(key, -1.0f);
    if (!std::isfinite(seconds) || seconds < 0.0f || seconds > MAX_PLAYED_SECONDS) {
        logDamagedOnce(PLAY_TIME_PLAYED_SECONDS);
        return 0.0f;
    }
    return seconds;
}

void GrownUpSettings::setPlayedSeconds(int day, float seconds)
{
    // Both values in one flush: the count never belongs to the wrong day.
    store().setIntegerForKey(SaveMapping::getSaveKey(PLAY_TIME_DAY), day);
    store().setFloatForKey(SaveMapping::getSaveKey(PLAY_TIME_PLAYED_SECONDS),
                           std::clamp(seconds, 0.0f, MAX_PLAYED_SECONDS));
    store().flush();
}

const char* GrownUpSettings::miniGamesName(MiniGames choice)
{
    return choice == MiniGames::EASIER ? "easier" : "asDesigned";
}
