#pragma once

#include "engine/scene/scene.h"

#include <string>

enum FISH_DIRECTION { FISH_DIRECTION_LEFT = 0, FISH_DIRECTION_RIGHT = 1 };
enum FISH_EFFECT { FISH_EFFECT_COINS = 0, FISH_EFFECT_BITE = 1, FISH_EFFECT_CLOCK = 2 };

// What each of the nine kinds of fish is: its picture, how long it takes to cross the screen, what
// it gives once landed (coins, or seconds taken or added) and how it hangs on the hook.
struct FishLevelData {
    int kind;
    const char* frameName;
    float swimSeconds;
    FISH_EFFECT effect;
    int value;
    engine::Vec2 caughtAnchor;
    float caughtRotation;
    float reelFactor;
};

// One fish of fishing: a sprite of its kind swimming left or right across the sea.
class Fish : public engine::Sprite {
public:
    static constexpr int KIND_COUNT = 9;

    // Null when the frame is not in the sprite-frame cache.
    static Fish* create(const std::string& frameName, int kind);
    bool init(const std::string& frameName, int kind);

    // The kind's record; kinds outside 0..8 answer kind 0's.
    static const FishLevelData& levelData(int kind);
    // The kind for a random whole number (its value modulo 100 picks by the kinds' chances).
    static int kindForRoll(int roll);

    int getFishId() const { return kind_; }
    FISH_DIRECTION getDirection() const { return direction_; }
    void setDirection(FISH_DIRECTION direction) { direction_ = direction; }
    bool isFinished() const { return finished_; }
    void setFinished(bool finished) { finished_ = finished; }
    // On the hook, or landed: no longer a fish to catch.
    bool isCaught() const { return caught_; }
    void setCaught(bool caught) { caught_ = caught; }

private:
    int kind_ = 0;
    FISH_DIRECTION direction_ = FISH_DIRECTION_LEFT;
    bool finished_ = false;
    bool caught_ = false;
};
