#include "engine/core/ActionInstant.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0f;
    done_ = false;
}

void ActionInstant::step(float dt)
{
    // The whole step is left over: an instant takes no time.
    elapsed_ += dt > 0.0f ? dt : 0.0f;
    done_ = true;
    update(1.0f);
}

} // namespace engine
