/*
 * Start and stop bookkeeping for actions; originalTarget_ outlives stop() because
 * ActionManager::removeAction finds the entry by it.
 */
#include "engine/core/Action.h"

namespace engine {

Action::~Action() = default;

void Action::startWithTarget(Node* target)
{
    target_ = target;
    originalTarget_ = target;
}

void Action::stop()
{
    target_ = nullptr;
}

} // namespace engine
