#pragma once

#include "engine/scene/scene.h"

#include <functional>

// What the screens of the mini-game area share with its hub (MiniGame, the game list): the
// results of a trip, the key that records a started game, and the ways back to the hub's screens.
// The hub makes the loading screen, the previews and, through them, the games; they lead back to
// the list or to a new loading screen through here, so that none of them includes the hub. The
// game's assembly installs the hub's screens.
class MiniGameArea {
public:
    static constexpr const char* HAS_RUN_MINIGAME = "HAS_RUN_MINIGAME";
    static constexpr int RESULT_WON = 1;
    static constexpr int RESULT_LOST = 0;
    static constexpr int RESULT_NOT_PLAYED = 2;

    // The hub's screens: a new game list, and the loading screen a lost game starts again from.
    struct HubScenes {
        std::function<engine::Scene*()> list;
        std::function<engine::Scene*()> loadingAgain;
    };
    static void setHubScenes(HubScenes scenes);

    // Replace the running scene with that screen of the hub; without it installed, nothing
    // (logged).
    static void showList();
    static void showLoadingAgain();
};
