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
    float end = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (action) {
            actions_.emplace_back(action);
            end += action->getDuration();
            ends_.push_back(end);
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
    if (current_ < actions_.size() && currentStarted_) {
        actions_[current_]->stop();
    }
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::update(float t)
{
    const float now = t * duration_;
    while (target_ && current_ < actions_.size()) {
        FiniteTimeAction& action = *actions_[current_];
        if (!currentStarted_) {
            action.startWithTarget(target_);
            currentStarted_ = true;
        }
        const float start = current_ == 0 ? 0.0f : ends_[current_ - 1];
        const float end = ends_[current_];
        if (now + TIME_EPSILON < end) {
            // Members already finished are not replayed when an ease swings back.
            action.update(std::clamp((now - start) / (end - start), 0.0f, 1.0f));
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
    copies.reserve(actions_.size());
    for (const RefPtr<FiniteTimeAction>& action : actions_) {
        copies.push_back(action->clone());
    }
    return create(copies);
}

} // namespace engine
