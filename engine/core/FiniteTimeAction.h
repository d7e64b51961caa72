#pragma once

#include "engine/core/Action.h"

namespace engine {

// An action with a known length.
class FiniteTimeAction : public Action {
public:
    // Seconds.
    float getDuration() const { return duration_; }
    // Seconds fed to step() since the start.
    float getElapsed() const { return elapsed_; }
    // Seconds fed past the end on the step that completed it; 0 while it runs.
    float getLeftover() const { return elapsed_ > duration_ ? elapsed_ - duration_ : 0.0f; }
    FiniteTimeAction* clone() const override = 0;

protected:
    void setDuration(float seconds) { duration_ = seconds > 0.0f ? seconds : 0.0f; }

    float duration_ = 0.0f;
    float elapsed_ = 0.0f;
};

} // namespace engine
