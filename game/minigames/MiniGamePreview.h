#pragma once

#include "engine/base/base.h"
#include "engine/events/events.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"

class MiniBaseLayer;

// A game's preview: its picture and name with a Start button; the back key returns to the list.
class MiniGamePreview : public engine::Layer {
public:
    static constexpr const char* LAYOUT_FILE = "Minigames/Mini_UI_Select.json";

    // A new scene with the preview of that game (an index outside the game table shows no game
    // and starts none).
    static engine::Scene* createScene(int gameIndex);
    static MiniGamePreview* create(int gameIndex);
    bool init(int gameIndex);
    void onEnter() override;
    void onExit() override;

    int getGameIndex() const { return gameIndex_; }
    void setGameIndex(int index) { gameIndex_ = index; }

    // The game layer of that index, initialised; null for an index without a game.
    static MiniBaseLayer* createGameLayer(int gameIndex);

private:
    void createUI();
    void onStartGameClick(engine::Ref* sender, engine::ui::TouchEventType type);

    int gameIndex_ = 0;
    engine::RefPtr<engine::EventListenerKeyboard> keyListener_;
};
