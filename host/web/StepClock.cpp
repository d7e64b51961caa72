#include "host/web/StepClock.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

// A frame this share of a step early still steps: display refresh times jitter around 1/60 s.
constexpr double EARLY_SHARE = 0.3;

} // namespace

StepClock::StepClock(double stepSeconds, int maxSteps) : stepSeconds_(stepSeconds), maxSteps_(std::max(1, maxSteps))
{
}

int StepClock::stepsDue(double now)
{
    if (last_ < 0) {
        last_ = now - stepSeconds_;
    }
    owed_ += std::max(0.0, now - last_);
    last_ = now;
    const int due = int(std::floor(owed_ / stepSeconds_ + EARLY_SHARE));
    if (due <= 0) {
        return 0;
    }
    if (due > maxSteps_) {
        owed_ = 0;
        return maxSteps_;
    }
    owed_ -= due * stepSeconds_;
    return due;
}

void StepClock::restart()
{
    last_ = -1;
    owed_ = 0;
}

} // namespace host
