#pragma once

#include "engine/base/base.h"
#include "engine/events/events.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "game/minigames/MusicEffect.h"

#include <functional>
#include <vector>

// Pop-in step durations: 0.05 s, 0.1 s, 0.15 s (anything else 0.1 s).
enum MINI_FORM_SHOW_SPEED {
    MINI_FORM_SHOW_SPEED_FAST = 0,
    MINI_FORM_SHOW_SPEED_NORMAL = 1,
    MINI_FORM_SHOW_SPEED_SLOW = 2
};

// What the mini-games share: the score against the game's target, playing / paused / over, the
// pause panel (Restart, Quit, Close) with sound muted while it is open, the game-over panel with
// the score and the target (Retry, Quit), a native ad inside a panel, the back key, and the way
// out (back to the cake game after a win, back through the loading screen to the list
// otherwise). A game fills the score, registers its moving actors in the pause list, stores its
// pause button's world position and opens the panels; it restarts by replacing its scene.
class MiniBaseLayer : public engine::Layer {
public:
    static constexpr int STATE_PLAYING = 0;
    static constexpr int STATE_PAUSED = 1;
    static constexpr int STATE_OVER = 2;
    // The game phase while the game-over panel is open.
    static constexpr int GAME_PHASE_OVER = 6;
    static constexpr const char* PAUSE_LAYOUT = "Minigames/Mini_Game_Pause.json";
    static constexpr const char* GAME_OVER_LAYOUT = "Minigames/Mini_Game_GameOver.json";
    // Panels lie above the game layer in the game's scene.
    static constexpr int PANEL_Z_ORDER = 100;
    static constexpr float AD_DELAY = 0.5f;

    MiniBaseLayer();
    ~MiniBaseLayer() override;
    // Keyboard handling on / off.
    void onEnter() override;
    void onExit() override;
    // The back key: pauses while playing, resumes while paused, leaves while over.
    virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);

    // The pop-in: scale 0, `delay` seconds, then 1.3, 0.9 and 1.0 at the speed's step.
    static void delayShowNode(engine::Node* node, float delay, MINI_FORM_SHOW_SPEED speed);

    // Only while playing: pauses and opens the pause panel.
    virtual void showPausePanel();
    // Ends the game: the game-over panel with the score against the target.
    virtual void showGameOverPanel();
    virtual void resumeGame();
    // Restores the volumes and stops the game's sounds; each game then replaces its scene.
    virtual void restartGame();
    virtual void quitGame();
    virtual void refresh() {}
    virtual void pauseMiniGame();
    virtual void resumeMiniGame();

    int getScore() const { return score_; }
    void setScore(int score) { score_ = score; }
    int getState() const { return state_; }
    bool isPaused() const { return paused_; }
    int getGameIndex() const { return gameIndex_; }
    void setGameIndex(int index) { gameIndex_ = index; }
    // The game table's target for the game index (0 for an index outside it).
    int getTarget() const;
    bool isTargetReached() const { return score_ >= getTarget(); }
    int getGamePhase() const { return gamePhase_; }
    void setGamePhase(int phase) { gamePhase_ = phase; }
    engine::ui::Widget* getGamePanel() const { return gamePanel_; }
    void setGamePanel(engine::ui::Widget* panel) { gamePanel_ = panel; }
    // The open panels, or null; owned by the scene.
    engine::ui::Widget* getPausePanel() const { return pausePanel_; }
    engine::ui::Widget* getGameOverPanel() const { return gameOverPanel_; }
    // World position, design units.
    void setPauseButtonPosition(engine::Vec2 position) { pauseButtonPosition_ = position; }

    // Nodes paused and resumed with the layer (retained while listed).
    void addToPauseList(engine::Node* node);
    void removeFromPauseList(engine::Node* node);
    const std::vector<engine::RefPtr<engine::Node>>& getPauseList() const { return pauseList_; }

protected:
    // Brings back the volumes saved when pausing, if paused.
    void restoreVolumes();
    // "3", "2", "1" with their beep (the first also starts `music`), then "Go!" with its sound and
    // `go`, 0.6 s a step; `finished` runs after the last step. Nothing here changes the phase.
    void runCountDown(EFFECT_MUSIC music, std::function<void()> go, std::function<void()> finished);
    // Jumps `node` by `jump`, waits, flies it to `target` (world) shrinking, then runs `landed`
    // unless the game is over, and removes it.
    void flyToCounter(engine::Node* node, engine::Vec2 jump, float jumpHeight, engine::Vec2 target,
                      std::function<void()> landed);
    // `count` coins from `at` (world): each waits `hiddenFor` seconds hidden (then `shown` runs),
    // jumps aside and flies to `counter` (world), where it adds one to the score with "coin1".
    void dropCoins(engine::Vec2 at, int count, engine::Vec2 counter, float hiddenFor = 0.0f,
                   std::function<void()> shown = nullptr);

private:
    // Loads a panel file over the whole screen (it swallows the touches beneath it), centres its
    // "Img_Center" and makes room for the ad when allowed; the board is its "Panel_Board".
    engine::ui::Widget* openPanel(const char* path, bool adAllowed, engine::ui::Widget** board);
    void addPanel(engine::ui::Widget* panel, engine::ui::Widget* board, bool adAllowed);
    void removePanel(engine::ui::Widget*& panel);
    void setKeyboardEnabled(bool enabled);

    float savedMusicVolume_ = 1.0f;
    float savedEffectsVolume_ = 1.0f;
    int score_ = 0;
    int state_ = STATE_PLAYING;
    bool paused_ = false;
    int gameIndex_ = 0;
    engine::ui::Widget* gamePanel_ = nullptr;
    engine::ui::Widget* pausePanel_ = nullptr;
    engine::ui::Widget* gameOverPanel_ = nullptr;
    std::vector<engine::RefPtr<engine::Node>> pauseList_;
    engine::Vec2 pauseButtonPosition_;
    int gamePhase_ = 0;
    engine::RefPtr<engine::EventListenerKeyboard> keyListener_;
};
