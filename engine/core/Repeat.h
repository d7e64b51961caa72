#pragma once

#include "engine/base/RefPtr.h"
#include "engine/core/ActionInterval.h"

namespace engine {

// Runs an action a number of times in a row, restarting it from the target's state each time
// (so a MoveBy repeated 3 times moves 3 deltas). Leftover time of a step carries into the next run.
class Repeat : public ActionInterval {
public:
    // The repeat retains the action.
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Repeat* clone() const override;

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned finishedRuns_ = 0;
    bool innerRunning_ = false;
};

} // namespace engine
