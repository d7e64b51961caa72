#pragma once

#include <string>

// One row of the game table; the row's index is the game index used throughout the area
// (0 hit-the-mouse, 1 find-the-cat, 2 fishing).
struct MiniGameInfo {
    static constexpr int GAME_COUNT = 3;

    std::string name;
    std::string icon;
    std::string text;
    std::string nameImage;
    std::string previewImage;
    // The score a game must reach to count as won, as designed and when a grown-up chose the
    // easier mini-games.
    int target = 0;
    int easierTarget = 0;

    // The row of that index; null outside the table.
    static const MiniGameInfo* find(int index);
};
