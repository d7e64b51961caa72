#include "host/runner/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace host {

namespace {

double steadySeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A step due within a microsecond counts as due: rounding must not leave a wait too short to end.
constexpr double EARLY_SECONDS = 1e-6;

void sleepSeconds(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

} // namespace

FramePacer::FramePacer(double stepSeconds, int maxSteps, Now now, Sleep sleep)
    : stepSeconds_(stepSeconds), maxSteps_(std::max(1, maxSteps)), now_(std::move(now)), sleep_(std::move(sleep)),
      last_(now_())
{
}

FramePacer::FramePacer(double stepSeconds, int maxSteps)
    : FramePacer(stepSeconds, maxSteps, steadySeconds, sleepSeconds)
{
}

int FramePacer::waitForSteps()
{
    for (;;) {
        const double now = now_();
        owed_ += std::max(0.0, now - last_);
        last_ = now;
        if (owed_ + EARLY_SECONDS >= stepSeconds_) {
            break;
        }
        // Where vsync is not honoured the swap returns at once: wait here for the next step.
        sleep_(stepSeconds_ - owed_);
    }
    const int due = int((owed_ + EARLY_SECONDS) / stepSeconds_);
    const int steps = std::min(due, maxSteps_);
    owed_ = due > maxSteps_ ? 0.0 : std::max(0.0, owed_ - steps * stepSeconds_);
    return steps;
}

void FramePacer::restart()
{
    last_ = now_();
    owed_ = 0;
}

} // namespace host
