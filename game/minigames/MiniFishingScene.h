#pragma once

#include "engine/events/events.h"
#include "engine/scene/Scale9Sprite.h"
#include "game/minigames/Fish.h"
#include "game/minigames/MiniBaseLayer.h"

// Fishing: for two minutes a line swings under the boat; a tap casts the hook along it, a fish the
// hook touches is reeled in and flung into the boat. Most fish drop coins (the score), biting fish
// take seconds away, clock fish add seconds. Won at 35 coins.
class MiniFishingScene : public MiniBaseLayer {
public:
    static constexpr int GAME_INDEX = 2;
    static constexpr const char* LAYOUT_FILE = "Minigames/Mini_Game_Fishing.json";
    static constexpr const char* SPRITE_SHEET = "Minigames/Fishing/Fishing.plist";
    static constexpr const char* LINE_PICTURE = "Minigames/Fishing/fishrope.png";
    static constexpr const char* BITE_ANIMATION = "ANI_JIANYI";
    static constexpr const char* CLOCK_ANIMATION = "ANI_ZENGYI";
    static constexpr int PLAY_SECONDS = 120;
    // The game phases: counting down, ready to cast, hook out or coming back; 6 is the base's over.
    static constexpr int PHASE_COUNT_DOWN = 0;
    static constexpr int PHASE_READY = 1;
    static constexpr int PHASE_CASTING = 2;
    static constexpr int CAST_TAG = 1000;
    static constexpr int REEL_TAG = 1001;
    // The line's reach out along its direction and where the hook rests, in line units.
    static constexpr float CAST_REACH = 800.0f;
    static constexpr float HOOK_REST = 100.0f;
    // The band new fish swim in: from this height, this tall (fish centres stay inside).
    static constexpr float FISH_BAND_BOTTOM = 100.0f;
    static constexpr float FISH_BAND_HEIGHT = 530.0f;
    // Draws of a new fish's height before it takes the best one seen.
    static constexpr int HEIGHT_DRAWS = 20;

    static engine::Scene* createScene();
    static MiniFishingScene* create();
    MiniFishingScene();
    bool init() override;

    void refresh() override;
    void restartGame() override;
    void pauseMiniGame() override;
    void resumeMiniGame() override;

    int getTimeLeft() const { return timeLeft_; }
    void setTimeLeft(int seconds) { timeLeft_ = seconds; }
    int getWaveCount() const { return waveCount_; }
    engine::Scale9Sprite* getLine() const { return line_; }
    engine::Sprite* getBoat() const { return boat_; }
    engine::Sprite* getHook() const { return hook_; }
    engine::Vec2 getLineOrigin() const { return lineOrigin_; }
    int getLineSound() const { return lineSound_; }
    // The fish hanging on the hook, or null.
    Fish* getHookedFish() const;
    // Where the hook's tip is now (layer units).
    engine::Vec2 hookTip() const;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void tick(float dt);
    void cunDownTick(float dt = 0.0f);
    void createWaveFish(float dt = 0.0f);
    // A height for a fish `height` tall, kept clear of the last fish when the band allows.
    float placeFishHeight(float height);
    void onAddTimeCallback(int seconds);
    void onSubTimeCallback(int seconds);
    void onFishFinishAction(Fish* fish);

private:
    static void preLoadResource();
    void createUI();
    void createLine();
    void startGame();
    void startSwing();
    void catchFish(Fish* fish);
    void reelIn(float factor);
    void landHook();
    void landFish(Fish* fish);
    void showClock(engine::Vec2 at, const char* frameName, std::function<void()> landed);
    void stopLineSound();
    void removeFinishedFish();
    Fish* launchFish(int index);

    int timeLeft_ = PLAY_SECONDS;
    int waveCount_ = 0;
    engine::Sprite* boat_ = nullptr;
    engine::Scale9Sprite* line_ = nullptr;
    engine::Sprite* hook_ = nullptr;
    engine::Vec2 lineOrigin_;
    engine::Vec2 bucketPoint_;
    int lineSound_ = -1;
    float lastFishY_ = 0.0f;
    float lastFishHalfHeight_ = 0.0f;
    engine::ui::Text* labelTime_ = nullptr;
    engine::ui::Text* labelCoin_ = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
};
