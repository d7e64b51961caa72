#pragma once

#include "engine/core/FiniteTimeAction.h"

namespace engine {

// An action spread over its duration: each step applies update(elapsed / duration), and the last
// step applies exactly update(1).
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    ActionInterval* clone() const override = 0;

protected:
    // 0..1; 1 once the elapsed time reaches the duration.
    float getProgress() const;
};

} // namespace engine
