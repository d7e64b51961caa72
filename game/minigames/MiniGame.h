#pragma once

#include "engine/base/base.h"
#include "engine/events/events.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "game/minigames/MiniGameArea.h"

// The game list of the mini-game area, and the area's entry. The list shows the icons of the
// three games; an icon opens that game's preview, the close button or the back key leaves the
// area with 0 (a game was started during the visit) or 2 (none was).
class MiniGame : public engine::Layer {
public:
    static constexpr const char* LAYOUT_FILE = "Minigames/Mini_UI_List.json";
    static constexpr const char* HAS_RUN_MINIGAME = MiniGameArea::HAS_RUN_MINIGAME;
    static constexpr const char* CENSUS_EVENT = "MORE_UM";
    static constexpr int RESULT_WON = MiniGameArea::RESULT_WON;
    static constexpr int RESULT_LOST = MiniGameArea::RESULT_LOST;
    static constexpr int RESULT_NOT_PLAYED = MiniGameArea::RESULT_NOT_PLAYED;

    // Reports the census event; fromGame (the cake game entering) clears "HAS_RUN_MINIGAME".
    // Answers a new loading scene for the caller to push (the cake game) or to replace its own
    // scene with (a lost game).
    static engine::Scene* loadMiniGame(bool fromGame);
    // The cake game's way in: pushes the area's loading scene over the running scene. False
    // when a visit is already open (a second tap while the first push is under way).
    static bool openMiniGameArea();

    static engine::Scene* createScene();
    static MiniGame* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    void createUI();
    void fillRows(engine::ui::ListView* list, float screenWidth);
    void onListItemClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void onQuitMiniGameClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void leaveArea();

    engine::RefPtr<engine::EventListenerKeyboard> keyListener_;
};
