#pragma once

#include "engine/armature/armature.h"
#include "engine/particles/particles.h"
#include "game/minigames/MiniBaseLayer.h"
#include "game/minigames/Mouse.h"

#include <array>
#include <vector>

// Hit-the-mouse: for two minutes mice run up four lanes towards the house; a tap on a lane brings
// the hammer down on the hit band, a mouse struck there drops its coins (the score), a mouse
// that reaches the house costs play time. Won at 40 coins.
class MiniHitMouseScene : public MiniBaseLayer {
public:
    static constexpr int GAME_INDEX = 0;
    static constexpr const char* LAYOUT_FILE = "Minigames/Mini_Game_HitMouse.json";
    static constexpr const char* SPRITE_SHEET = "Minigames/HitMouse/hitmouse.plist";
    static constexpr const char* ARMATURE_FILE = "Minigames/HitMouse/HitMouseAni.json";
    static constexpr const char* ARMATURE_NAME = "HitMouseAni";
    static constexpr int PLAY_SECONDS = 120;
    static constexpr int LANE_COUNT = 4;
    // The game phases: counting down, playing (after the start signal); 6 is the base's over.
    static constexpr int PHASE_COUNT_DOWN = 0;
    static constexpr int PHASE_PLAYING = 2;
    static constexpr int HAMMER_STRIKE = 0;
    static constexpr int HAMMER_IDLE = 1;
    // The hit band across the lanes, design units of the game panel.
    static constexpr float HIT_BAND_Y = 540.0f;
    static constexpr float HIT_BAND_HEIGHT = 100.0f;
    // Where mice start, below the screen.
    static constexpr float MOUSE_START_Y = -100.0f;

    static engine::Scene* createScene();
    static MiniHitMouseScene* create();
    MiniHitMouseScene();
    bool init() override;

    void refresh() override;
    void restartGame() override;

    int getTimeLeft() const { return timeLeft_; }
    int getWaveCount() const { return waveCount_; }
    int getSelectedLane() const { return selectedLane_; }
    float getFieldHeight() const { return fieldHeight_; }
    // Design units of the game panel.
    float getLaneCentre(int lane) const;
    engine::Rect getHitBand(int lane) const;
    // Lane 0..3 under an x in world units; -1 left or right of the board.
    int laneAt(float x) const;
    engine::armature::Armature* getHammer() const { return hammer_; }

    // Every second while playing: the clock goes down; at 0 the game ends.
    void tick(float dt);
    void createMouseWave(float dt = 0.0f);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void hitCheck();
    void onMouseFinishAction(Mouse* mouse);

private:
    static void preLoadResource();
    void createUI();
    void startGame();
    void launchMouse(int index);
    engine::FiniteTimeAction* createRunAction(const Mouse& mouse, int lane);
    void hitMouse(Mouse* mouse);
    void removeDeadMouse(Mouse* mouse);
    void showEscapeClock(const Mouse& mouse);
    void startParticles(engine::particles::ParticleBatchNode* batch, const char* file, engine::Vec2 at);
    engine::Vec2 worldPositionOf(engine::Node* node) const;

    int timeLeft_ = PLAY_SECONDS;
    int waveCount_ = 0;
    int selectedLane_ = -1;
    float fieldHeight_ = 0.0f;
    float laneWidth_ = 0.0f;
    float boardLeft_ = 0.0f;
    engine::ui::Text* labelTime_ = nullptr;
    engine::ui::Text* labelCoin_ = nullptr;
    engine::armature::Armature* hammer_ = nullptr;
    std::vector<int> waveLanes_;
    engine::particles::ParticleBatchNode* burstBatch_ = nullptr;
    engine::particles::ParticleBatchNode* starBatch_ = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
};
