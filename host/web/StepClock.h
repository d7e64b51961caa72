#pragma once

namespace host {

// Turns the browser's animation frames into fixed game steps that follow real time: as many
// steps as the time since the last frame holds, at most a few per frame (after a longer stall,
// a hidden page, game time gives way rather than racing). A frame a little early still takes
// its step, the next one then owes that much less, so a 60 Hz display steps once a frame and
// game time keeps to real time on average. Never waits: the browser calls again.
class StepClock {
public:
    // stepSeconds > 0; maxSteps >= 1.
    StepClock(double stepSeconds, int maxSteps);

    // Steps due at now (seconds of a monotonic clock); 0 when the frame came too soon.
    int stepsDue(double now);
    // Forgets the time that passed (the page was hidden).
    void restart();

private:
    double stepSeconds_;
    int maxSteps_;
    double last_ = -1;
    double owed_ = 0; // seconds of game time that real time is ahead by; a little below 0 at most
};

} // namespace host
