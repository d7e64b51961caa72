#pragma once

#include "engine/armature/armature.h"

#include <string>

// 0 slow (1 coin, 2 s penalty), 1 lane-changer (2 coins, 5 s), 2 fast (3 coins, 10 s).
enum MOUSE { MOUSE_SLOW = 0, MOUSE_LANE_CHANGER = 1, MOUSE_FAST = 2 };
enum MOUSESTATE { MOUSESTATE_RUNNING = 0, MOUSESTATE_DYING = 1 };

// One mouse of hit-the-mouse: an armature that runs up a lane and dies when hit.
class Mouse : public engine::armature::Armature {
public:
    static Mouse* create(const std::string& armatureName, MOUSE type);
    bool init(const std::string& armatureName, MOUSE type);

    // The type's run / die movement with the armature's own duration and loop settings; the
    // movement callback is cleared first.
    void playRunAnimation();
    void playDieAnimation();
    // The part of the mouse a hammer must meet, in its parent's space.
    engine::Rect collisionRect() const;

    MOUSE getMouseType() const { return type_; }
    MOUSESTATE getMouseState() const { return state_; }
    void setMouseState(MOUSESTATE state) { state_ = state; }
    // 1, 2 or 3 by type.
    int getCoins() const;
    // Seconds of play time an escape costs: 2, 5 or 10 by type.
    int getPenaltySeconds() const;

private:
    MOUSE type_ = MOUSE_SLOW;
    MOUSESTATE state_ = MOUSESTATE_RUNNING;
};
