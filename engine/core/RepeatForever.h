#pragma once

#include "engine/base/RefPtr.h"
#include "engine/core/FiniteTimeAction.h"

namespace engine {

// Runs an action again and again until stopped; never done. Leftover time of a step carries
// into the next run; an action shorter than Action::TIME_EPSILON runs once per step.
class RepeatForever : public Action {
public:
    // Retains the action.
    static RepeatForever* create(FiniteTimeAction* action);
    bool init(FiniteTimeAction* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;

private:
    RefPtr<FiniteTimeAction> inner_;
};

} // namespace engine
