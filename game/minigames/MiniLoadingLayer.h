#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/ui.h"

#include <array>

// The area's loading screen: three dots grow one by one for 3 s (longer while the host is still
// fetching the mini-games' content), then the game list replaces it.
// The back key is not handled here.
class MiniLoadingLayer : public engine::Layer {
public:
    static constexpr const char* LAYOUT_FILE = "Minigames/Mini_UI_Loading.json";
    static constexpr float TICK_INTERVAL = 0.2f;
    static constexpr float LOADING_SECONDS = 3.0f;
    // How often a finished loading screen asks whether the content is there yet.
    static constexpr float CONTENT_POLL_SECONDS = 0.1f;

    // A new scene holding a new loading layer.
    static engine::Scene* createScene();
    static MiniLoadingLayer* create();

    void onEnter() override;
    void onExit() override;

    int getGameIndex() const { return gameIndex_; }
    void setGameIndex(int index) { gameIndex_ = index; }

private:
    void buildUI();
    void tick(float dt);
    void onFinishLoadingCallbakc(float dt);

    int gameIndex_ = 0;
    int tickCount_ = 0;
    bool built_ = false;
    std::array<engine::ui::Widget*, 3> dots_{};
};
