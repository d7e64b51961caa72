#pragma once

#include <functional>

namespace host {

// Paces a window's frames by the wall clock: the game steps in fixed steps, as many as the real
// time since the last frame holds, at most a few per drawn frame (after a longer stall the game
// time gives way rather than racing to catch up), and a frame with no step due waits for it.
// Game time then follows real time whatever the window's size or the display's rate.
class FramePacer {
public:
    using Now = std::function<double()>;       // seconds of a monotonic clock
    using Sleep = std::function<void(double)>; // seconds to wait

    // stepSeconds > 0; maxSteps >= 1 steps per drawn frame.
    FramePacer(double stepSeconds, int maxSteps, Now now, Sleep sleep);
    // The wall clock's own now and sleep.
    FramePacer(double stepSeconds, int maxSteps);

    // Waits until at least one step is due and returns how many to run before the next drawing.
    int waitForSteps();
    // Forgets the time that passed (after the main loop stood still in the background).
    void restart();

private:
    double stepSeconds_;
    int maxSteps_;
    Now now_;
    Sleep sleep_;
    double last_;
    double owed_ = 0; // seconds of game time that real time is ahead by
};

} // namespace host
