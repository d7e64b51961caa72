#include "game/minigames/MiniGameInfo.h"

#include <array>

// The easier targets are the scores a steadily tapping young player (tests/e2e/minigame_players.py)
// reached in nine of ten seeded games.
const MiniGameInfo* MiniGameInfo::find(int index)
{
    static const std::array<MiniGameInfo, GAME_COUNT> games = {{
        {"HitMouse", "Minigames/HitMouse/mini_game_hitmouse.png", "", "Minigames/HitMouse/ui_name_hitmouse.png",
         "Minigames/HitMouse/mini_preview_hitmouse.png", 40, 6},
        {"FindCat", "Minigames/FindCat/mini_game_findcat.png", "", "Minigames/FindCat/ui_name_findcat.png",
         "Minigames/FindCat/mini_preview_findcat.png", 20, 1},
        {"Fishing", "Minigames/Fishing/mini_game_fishingt.png", "", "Minigames/Fishing/ui_name_fishing.png",
         "Minigames/Fishing/mini_preview_fishing.png", 35, 28},
    }};
    if (index < 0 || index >= GAME_COUNT) {
        return nullptr;
    }
    return &games[static_cast<std::size_t>(index)];
}
