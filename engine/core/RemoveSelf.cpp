/*
 * Detaches the target from its parent in update, whatever the progress value.
 */
#include "engine/core/RemoveSelf.h"

#include "engine/scene/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup)
{
    return createAutoreleased<RemoveSelf>(cleanup);
}

bool RemoveSelf::init(bool cleanup)
{
    cleanup_ = cleanup;
    return true;
}

void RemoveSelf::update(float t)
{
    if (target_) {
        // Kept last: with cleanup this stops the target's actions, which can include this one.
        target_->removeFromParentAndCleanup(cleanup_);
    }
}

RemoveSelf* RemoveSelf::clone() const
{
    return create(cleanup_);
}

} // namespace engine
