#pragma once

#include "engine/events/events.h"
#include "game/minigames/Box.h"
#include "game/minigames/MiniBaseLayer.h"

#include <array>

// One level of find-the-cat: how many boxes, how many swaps of how many seconds each, and the
// coins a right pick earns.
struct CatLevelData {
    int level;
    int boxCount;
    int swapCount;
    float swapSeconds;
    int coins;
};

// Find-the-cat: the cat is shown in one of two to four boxes, the boxes swap places, and the child
// taps the box that holds the cat. A right pick earns coins and the next level; the first wrong
// pick ends the game. No clock; won at 20 coins.
class MiniFindCatScene : public MiniBaseLayer {
public:
    static constexpr int GAME_INDEX = 1;
    static constexpr const char* LAYOUT_FILE = "Minigames/Mini_Game_FindCat.json";
    static constexpr const char* SPRITE_SHEET = "Minigames/FindCat/FindCatAni.plist";
    static constexpr const char* ARMATURE_FILE = "Minigames/FindCat/FindCatAni.json";
    static constexpr const char* ARMATURE_NAME = "FindCatAni";
    static constexpr int LEVEL_COUNT = 30;
    static constexpr int MAX_BOXES = 4;
    // The game phases: dealing and shuffling, waiting for a pick; 6 is the base's over.
    static constexpr int PHASE_SHUFFLING = 1;
    static constexpr int PHASE_PICKING = 2;
    static constexpr int COUNT_DOWN_LAYER_TAG = 1000;
    // Draws of the second box of a swap before it takes the next slot along.
    static constexpr int SECOND_BOX_DRAWS = 20;

    static engine::Scene* createScene();
    static MiniFindCatScene* create();
    MiniFindCatScene();
    bool init() override;

    void refresh() override;
    void restartGame() override;

    // The record of a level; levels past the table use its last one.
    static const CatLevelData& levelData(int level);
    // The box of this level standing on (or moving to) the slot, or null.
    Box* getBoxByIndex(int slot) const;
    // The level in play (shown by the round label).
    int getRound() const { return round_; }
    int getCatSlot() const { return catSlot_; }
    int getBoxCount() const { return boxCount_; }
    int getSwapsDone() const { return swapsDone_; }
    bool isCatFound() const { return catFound_; }
    engine::Node* getBoxHolder() const { return boxHolder_; }
    // A slot's position in the holder.
    engine::Vec2 getSlotPoint(int slot) const;
    // Starts at this level (the next deal uses it).
    void setNextLevel(int level) { nextLevel_ = level; }

    void createBoxWave();
    void randomSwapeBox();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);

private:
    static void preLoadResource();
    void createUI();
    void startGame();
    void setSlots(int boxCount);
    void afterSwap();
    void pick(Box* box);
    void runAfter(float seconds, std::function<void()> then);

    int nextLevel_ = 1;
    int round_ = 1;
    int boxCount_ = 2;
    int swapCount_ = 0;
    float swapSeconds_ = 0.0f;
    int swapsDone_ = 0;
    int catSlot_ = 0;
    bool catFound_ = false;
    std::array<engine::Vec2, MAX_BOXES> points_{};
    engine::Node* boxHolder_ = nullptr;
    engine::ui::Text* labelRound_ = nullptr;
    engine::ui::Text* labelCoin_ = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
};
