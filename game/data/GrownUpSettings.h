#pragma once

#include "game/data/SaveMapping.h"

#include <array>

// What a grown-up chooses behind the parents' door: the two volumes, how hard the mini-games are
// and the daily play time, with the play time counted so far today. Kept in the settings store;
// a stored value of the wrong type or out of range reads as its default, logged once a session.
class GrownUpSettings {
public:
    enum class MiniGames : int { AS_DESIGNED = 0, EASIER = 1 };

    // Percent, 0..100.
    static constexpr int VOLUME_MAX = 100;
    static constexpr int DEFAULT_VOLUME = VOLUME_MAX;
    // Minutes a day; 0 is no limit.
    static constexpr std::array<int, 5> PLAY_TIME_CHOICES = {0, 15, 30, 45, 60};

    static int getMusicVolume();
    // Clamped to 0..100; saved at once.
    static void setMusicVolume(int percent);
    static int getEffectsVolume();
    static void setEffectsVolume(int percent);
    static MiniGames getMiniGames();
    static void setMiniGames(MiniGames choice);
    // One of PLAY_TIME_CHOICES.
    static int getPlayTimeMinutes();
    // Anything outside PLAY_TIME_CHOICES is refused (logged) and changes nothing.
    static void setPlayTimeMinutes(int minutes);

    // Seconds of game time played on `day` (year * 10000 + month * 100 + day); 0 when what is
    // stored belongs to another day.
    static float getPlayedSeconds(int day);
    static void setPlayedSeconds(int day, float seconds);

    // "asDesigned" or "easier", as the trace shows the choice.
    static const char* miniGamesName(MiniGames choice);

private:
    // The stored whole number when it lies in min..max; otherwise the default (logged once when
    // something else was stored).
    static int readInt(SAVE_ID id, int min, int max, int defaultValue);
};
