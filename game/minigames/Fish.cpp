/*
 * Keeps the fixed record of each kind of fish, turns a random number into a kind, and builds a
 * sprite that remembers its kind. A kind from kindForRoll is within the range of the table behind
 * levelData.
 */
#include "game/minigames/Fish.h"

#include "engine/render/render.h"

#include <array>

namespace {

// Indexed by kind, so the first field of a row must equal its place in the table.
const std::array<FishLevelData, Fish::KIND_COUNT> fishLevelDatas = {{
    {0, "fishing_ani_fiah_01.png", 12.0f, FISH_EFFECT_COINS, 2, {0.1f, 0.3f}, 90.0f, 1.0f},
    {1, "fishing_ani_fiah_02.png", 15.0f, FISH_EFFECT_COINS, 1, {0.1f, 0.3f}, 90.0f, 1.0f},
    {2, "fishing_ani_fiah_03.png", 9.0f, FISH_EFFECT_COINS, 2, {0.4f, 0.9f}, 0.0f, 1.0f},
    {3, "fishing_ani_fiah_04.png", 12.0f, FISH_EFFECT_BITE, 5, {0.1f, 0.2f}, 90.0f, 1.0f},
    {4, "fishing_ani_fiah_05.png", 7.5f, FISH_EFFECT_BITE, 10, {0.1f, 0.2f}, 90.0f, 1.0f},
    {5, "fishing_ani_fiah_06.png", 10.5f, FISH_EFFECT_CLOCK, 5, {0.1f, 0.2f}, 90.0f, 1.0f},
    {6, "fishing_ani_fiah_07.png", 7.5f, FISH_EFFECT_CLOCK, 10, {0.1f, 0.2f}, 90.0f, 1.0f},
    {7, "fishing_ani_fiah_08.png", 6.0f, FISH_EFFECT_COINS, 3, {0.4f, 0.9f}, 0.0f, 1.0f},
    {8, "fishing_ani_fiah_09.png", 4.5f, FISH_EFFECT_COINS, 7, {0.1f, 0.4f}, 90.0f, 2.0f},
}};
// The first roll (0..99) of each kind after kind 0: the kinds' chances 10, 20, 10, 10, 5, 15, 10, 15, 5 %.
constexpr std::array<int, Fish::KIND_COUNT - 1> KIND_STARTS = {10, 30, 40, 50, 55, 70, 80, 95};

} // namespace

Fish* Fish::create(const std::string& frameName, int kind)
{
    return engine::createAutoreleased<Fish>(frameName, kind);
}

bool Fish::init(const std::string& frameName, int kind)
{
    engine::render::SpriteFrame* frame =
        engine::render::SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (frame == nullptr || !engine::Sprite::init(frame)) {
        return false;
    }
    kind_ = kind;
    return true;
}

const FishLevelData& Fish::levelData(int kind)
{
    return fishLevelDatas[kind >= 0 && kind < KIND_COUNT ? static_cast<std::size_t>(kind) : 0];
}

int Fish::kindForRoll(int roll)
{
    // In C++ % keeps the sign, so the second step lifts negative rolls into 0..99: -7 becomes 93.
    const int r = ((roll % 100) + 100) % 100;
    int kind = 0;
    for (int start : KIND_STARTS) {
        // Counts the starts the roll has reached: 55 reaches 10, 30, 40, 50 and 55, which gives
        // kind 5; 9 reaches none and 99 reaches all eight.
        kind += r >= start ? 1 : 0;
    }
    return kind;
}
