/*
 * Turns a sound id into its file paths and background flag through a table that is built on first
 * use and then stays unchanged.
 */
#include "game/minigames/MusicEffect.h"

#include <array>

namespace {

MusicEffect entry(const char* stem, bool isBackground)
{
    const std::string base = std::string("Minigames/Sound/") + stem;
    return {base + ".mp3", base + ".ogg", isBackground};
}

const std::array<MusicEffect, EFFECT_MUSIC_COUNT>& musicDatas()
{
    // The id is the index, so entries must follow the enum's order. Too few entries would still
    // compile and leave empty paths at the end.
    static const std::array<MusicEffect, EFFECT_MUSIC_COUNT> table = {
        entry("catmiaomiao", false),  entry("coin1", false),   entry("coin2", false),    entry("decreasetime", false),
        entry("increasetime", false), entry("escape", false),  entry("hit1", false),     entry("hit2", false),
        entry("hit3", false),         entry("hit4", false),    entry("hitmouse", false), entry("rope", true),
        entry("button", false),       entry("321", false),     entry("go", false),       entry("damage", false),
        entry("junk", false),         entry("catbg", true),    entry("fishbg", true),    entry("mousebg", true),
        entry("gamewin", true),       entry("gameover", true),
    };
    return table;
}

} // namespace

const MusicEffect* findMusicEffect(int id)
{
    if (id < 0 || id >= EFFECT_MUSIC_COUNT) {
        return nullptr;
    }
    // The entry lives in a static table, so callers may keep the pointer and must not delete it.
    return &musicDatas()[static_cast<std::size_t>(id)];
}
