#pragma once

// The persistent settings; each enumerator bears the name of its key in the key/value store.
enum SAVE_ID : int {
    IS_SOUND_ON = 0,
    SAVE_ID_BOOL_IS_FIRST_INSTALL = 1,
    MUSIC_VOLUME = 2,
    EFFECTS_VOLUME = 3,
    MINI_GAMES = 4,
    PLAY_TIME_MINUTES = 5,
    PLAY_TIME_DAY = 6,
    PLAY_TIME_PLAYED_SECONDS = 7,
    SAVE_ID_COUNT = 8,
};

class SaveMapping {
public:
    // The key text of the setting (constant storage, valid for the life of the process); "" for
    // a value outside the enum.
    static const char* getSaveKey(SAVE_ID id);

private:
    static const char* const em_save_mapping[SAVE_ID_COUNT];
};
