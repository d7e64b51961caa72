#pragma once

#include "engine/core/FiniteTimeAction.h"

namespace engine {

// An action that does its whole work, update(1), on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    ActionInstant* clone() const override = 0;

private:
    bool done_ = false;
};

} // namespace engine
