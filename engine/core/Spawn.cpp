/*
 * Runs its members side by side from a shared start. update() turns progress into seconds and
 * gives each running member its own fraction; one whose duration is reached gets 1 and is stopped
 * while the others go on. The running flags keep update() and stop() from touching a member that
 * has already ended.
 */
#include "engine/core/Spawn.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions)
{
    return createAutoreleased<Spawn>(actions);
}

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions)
{
    return create(std::vector<FiniteTimeAction*>(actions));
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions)
{
    float longest = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (action) {
            members_.push_back({RefPtr<FiniteTimeAction>(action), false});
            longest = std::max(longest, action->getDuration());
        }
    }
    setDuration(longest);
    return true;
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    for (Member& member : members_) {
        member.action->startWithTarget(target);
        member.running = true;
    }
}

void Spawn::stop()
{
    for (Member& member : members_) {
        if (member.running) {
            member.action->stop();
            member.running = false;
        }
    }
    ActionInterval::stop();
}

void Spawn::update(float t)
{
    const float now = t * duration_;
    for (Member& member : members_) {
        if (!target_) {
            // A member's callback stopped the spawn.
            return;
        }
        if (!member.running) {
            continue;
        }
        FiniteTimeAction& action = *member.action;
        const float length = action.getDuration();
        if (now + TIME_EPSILON < length) {
            // With members of 1 s and 3 s, t = 0.5 gives now = 1.5: the first ends below, the
            // second gets 1.5 / 3 = 0.5.
            action.update(std::max(0.0f, now / length));
            continue;
        }
        action.update(1.0f);
        // The callback inside update(1.0f) may have stopped the whole spawn, and with it this
        // member.
        if (member.running) {
            action.stop();
            member.running = false;
        }
    }
}

Spawn* Spawn::clone() const
{
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(members_.size());
    for (const Member& member : members_) {
        copies.push_back(member.action->clone());
    }
    return create(copies);
}

} // namespace engine
