/*
 * Plays its members one at a time by mapping its own progress onto seconds and handing the running
 * member its share. startWithTarget() only rewinds; update() starts each member when it is
 * reached, finishes it and may pass through several in one call. current_ and currentStarted_ tell
 * stop() which member, if any, still needs stopping.
 */
#include "engine/core/Sequence.h"

#include <algorithm>

namespace engine {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions)
{
    return createAutoreleased<Sequence>(actions);
}

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions)
{
    return create(std::vector<FiniteTimeAction*>(actions));
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions)
{
    members_.reserve(actions.size());
    float end = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (action) {
            const float start = end;
            end += action->getDuration();
            members_.push_back({RefPtr<FiniteTimeAction>(action), start, end});
        }
    }
    setDuration(end);
    return true;
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop()
{
    if (current_ < members_.size() && currentStarted_) {
        members_[current_].action->stop();
    }
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::update(float t)
{
    const float now = t * duration_;
    while (target_ && current_ < members_.size()) {
        const Member& member = members_[current_];
        FiniteTimeAction& action = *member.action;
        if (!currentStarted_) {
            // Started only now, since a member such as RotateBy reads its starting value here and
            // must see what the one before it left behind.
            action.startWithTarget(target_);
            currentStarted_ = true;
        }
        // Finished members are not replayed when an ease swings back; zero-length ones finish when reached.
        if (member.end > member.start && now + TIME_EPSILON < member.end) {
            // Members of 1 s and 2 s at t = 0.5 give now = 1.5: the first is finished, the second
            // gets (1.5 - 1) / 2 = 0.25.
            action.update(std::clamp((now - member.start) / (member.end - member.start), 0.0f, 1.0f));
            return;
        }
        action.update(1.0f);
        // The member's callback may have stopped this sequence (target_ is then null).
        if (!target_) {
            return;
        }
        action.stop();
        currentStarted_ = false;
        ++current_;
    }
}

Sequence* Sequence::clone() const
{
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(members_.size());
    for (const Member& member : members_) {
        copies.push_back(member.action->clone());
    }
    return create(copies);
}

} // namespace engine
