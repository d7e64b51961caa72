#pragma once

#include "engine/base/RefPtr.h"
#include "engine/core/ActionInterval.h"

#include <initializer_list>
#include <vector>

namespace engine {

// Runs actions one after another; its duration is the sum of theirs. A member that ends in the
// middle of a step hands the rest of the step to the next member (instant members included), so
// a callback after a 1 s move fires on the frame the move lands. Null members are skipped.
class Sequence : public ActionInterval {
public:
    // The sequence retains its members.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Sequence* clone() const override;

private:
    struct Member {
        RefPtr<FiniteTimeAction> action;
        // Seconds from the start of the sequence.
        float start = 0.0f;
        float end = 0.0f;
    };
    std::vector<Member> members_;
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

} // namespace engine
