#include "game/platform/SoundMapping.h"

namespace {

const char* const SOUND_PATHS[RES_SOUND_ID_COUNT] = {
    "Sound/android/music_mian.ogg",                   // 0
    "Sound/android/music_play.ogg",                   // 1
    "Sound/android/effect_automaticmixerworking.ogg", // 2
    "Sound/android/effect_beginbutton.ogg",           // 3
    "Sound/android/effect_button.ogg",                // 4
    "Sound/android/effect_countdown.ogg",             // 5
    "Sound/android/effect_cutfruit.ogg",              // 6
    "Sound/android/effect_eat.ogg",                   // 7
    "Sound/android/effect_firework.ogg",              // 8
    "Sound/android/effect_fruitfallin.ogg",           // 9
    "Sound/android/effect_go.ogg",                    // 10
    "Sound/android/effect_great.ogg",                 // 11
    "Sound/android/effect_handbeatermix.ogg",         // 12
    "Sound/android/effect_jacksup.ogg",               // 13
    "Sound/android/effect_kickegg.ogg",               // 14
    "Sound/android/effect_ladlejam.ogg",              // 15
    "Sound/android/effect_logo.ogg",                  // 16
    "Sound/android/effect_lose.ogg",                  // 17
    "Sound/android/effect_machinebutton.ogg",         // 18
    "Sound/android/effect_machineworking.ogg",        // 19
    "Sound/android/effect_makeicescream.ogg",         // 20
    "Sound/android/effect_openfridge.ogg",            // 21
    "Sound/android/effect_pitchon.ogg",               // 22
    "Sound/android/effect_pourbatter.ogg",            // 23
    "Sound/android/effect_pouringicecreampowder.ogg", // 24
    "Sound/android/effect_pouringjam.ogg",            // 25
    "Sound/android/effect_pouringwater.ogg",          // 26
    "Sound/android/effect_progressbargrow.ogg",       // 27
    "Sound/android/effect_propsputright.ogg",         // 28
    "Sound/android/effect_ready.ogg",                 // 29
    "Sound/android/effect_spillsuger.ogg",            // 30
    "Sound/android/effect_sweeplight.ogg",            // 31
    "Sound/android/effect_takeprops.ogg",             // 32
    "Sound/android/game_start_btn.ogg",               // 33
    "Sound/android/item_jacksdown.ogg",               // 34
    "Sound/android/item_machineindicatormove.ogg",    // 35
    "Sound/android/item_nextaddfruitbuttonapper.ogg", // 36
    "Sound/android/item_welldone.ogg",                // 37
    "Sound/android/effect_ornamentfall.ogg",          // 38
    "Sound/android/menuframe_camera.ogg",             // 39
    "Sound/android/effect_chui.ogg",                  // 40
    "Sound/android/effect_cry.ogg",                   // 41
    "Sound/android/effect_daomianfen.ogg",            // 42
    "Sound/android/effect_girl_eat.ogg",              // 43
    "Sound/android/effect_kaoxiangbutton.ogg",        // 44
    "Sound/android/effect_kaoxiangworking.ogg",       // 45
    "Sound/android/effect_laugh.ogg",                 // 46
    "Sound/android/effect_liukoushui.ogg",            // 47
    "Sound/android/effect_logo.ogg",                  // 48
    "Sound/android/effect_liukoushui.ogg",            // 49
    "Sound/android/effect_zhizhenmove.ogg",           // 50
    "Sound/android/effect_kaoxiangmen.ogg",           // 51
    "Sound/android/effect_loading_tantiao.ogg",       // 52
    "Sound/android/effect_notnow.ogg",                // 53
    "Sound/android/effect_heartnote.ogg",             // 54
};

} // namespace

// The returned text is a string literal: it lives as long as the program and must not be freed. Id
// 5 gives the countdown file; -1 or RES_SOUND_ID_COUNT gives the empty string.
const char* SoundMapping::getSoundPath(RES_SOUND_ID id)
{
    // Compared as a signed int, so that a negative number cast to the enum is caught by the lower
    // bound.
    const int index = static_cast<int>(id);
    return index >= 0 && index < RES_SOUND_ID_COUNT ? SOUND_PATHS[index] : "";
}
