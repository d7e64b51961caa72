#pragma once

#include "engine/base/base.h"
#include "game/util/Singleton.h"

// The day's play time against the limit a grown-up set. It counts the game time of every frame
// the main loop steps (none while the app is in the background), keeps the count in the settings
// at each step change (never per frame), and starts again from nothing on a new day.
class PlayTime : public qor::Singleton<PlayTime> {
public:
    // Reads today's count from the settings.
    PlayTime();
    ~PlayTime() override;

    // Counts the frames from now on; again after the director was reset.
    void start();
    // Seconds of game time played today.
    float getPlayedSeconds() const { return seconds_; }
    // Whether a limit is set and today's play has reached it.
    bool isUp();
    // Called before the child moves to another step: keeps the count and answers whether the
    // step must wait for a grown-up (play time is up).
    bool atStepChange();
    // A grown-up let play go on: today's count starts again from nothing.
    void restart();

private:
    void tick(float dt);
    void save();
    static int today();

    int day_ = 0;
    float seconds_ = 0.0f;
};
