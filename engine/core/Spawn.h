#pragma once

#include "engine/base/RefPtr.h"
#include "engine/core/ActionInterval.h"

#include <initializer_list>
#include <vector>

namespace engine {

// Runs actions at the same time on one target; its duration is the longest of theirs. Each
// member ends on the frame its own duration is reached. Null members are skipped.
class Spawn : public ActionInterval {
public:
    // The spawn retains its members.
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;

private:
    struct Member {
        RefPtr<FiniteTimeAction> action;
        bool running = false;
    };
    std::vector<Member> members_;
};

} // namespace engine
