#pragma once

#include <string>

// The mini-games' own sounds, files "Minigames/Sound/<stem>.ogg".
enum EFFECT_MUSIC {
    EFFECT_MUSIC_CATMIAOMIAO = 0,
    EFFECT_MUSIC_COIN1,
    EFFECT_MUSIC_COIN2,
    EFFECT_MUSIC_DECREASETIME,
    EFFECT_MUSIC_INCREASETIME,
    EFFECT_MUSIC_ESCAPE,
    EFFECT_MUSIC_HIT1,
    EFFECT_MUSIC_HIT2,
    EFFECT_MUSIC_HIT3,
    EFFECT_MUSIC_HIT4,
    EFFECT_MUSIC_HITMOUSE,
    EFFECT_MUSIC_ROPE,
    EFFECT_MUSIC_BUTTON,
    EFFECT_MUSIC_321,
    EFFECT_MUSIC_GO,
    EFFECT_MUSIC_DAMAGE,
    EFFECT_MUSIC_JUNK,
    EFFECT_MUSIC_CATBG,
    EFFECT_MUSIC_FISHBG,
    EFFECT_MUSIC_MOUSEBG,
    EFFECT_MUSIC_GAMEWIN,
    EFFECT_MUSIC_GAMEOVER,
    EFFECT_MUSIC_COUNT
};

// One sound of the table: the same sound as ".mp3" and as ".ogg" (the one played), and whether
// it is preloaded as background music (and so never unloaded with the effects).
struct MusicEffect {
    std::string mp3Path;
    std::string oggPath;
    bool isBackground = false;
};

// The table, one entry per EFFECT_MUSIC value; an id outside it answers null.
const MusicEffect* findMusicEffect(int id);
