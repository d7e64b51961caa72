#include "game/data/SaveMapping.h"

const char* const SaveMapping::em_save_mapping[SAVE_ID_COUNT] = {
    "IS_SOUND_ON",   "SAVE_ID_BOOL_IS_FIRST_INSTALL",
    "MUSIC_VOLUME",  "EFFECTS_VOLUME",
    "MINI_GAMES",    "PLAY_TIME_MINUTES",
    "PLAY_TIME_DAY", "PLAY_TIME_PLAYED_SECONDS",
};

const char* SaveMapping::getSaveKey(SAVE_ID id)
{
    const int index = static_cast<int>(id);
    return index >= 0 && index < SAVE_ID_COUNT ? em_save_mapping[index] : "";
}
