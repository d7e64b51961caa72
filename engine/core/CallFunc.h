#pragma once

#include "engine/core/ActionInstant.h"

#include <functional>

namespace engine {

// Calls a function once, on its first step. The function may stop actions, remove the target or
// run new actions.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    bool init(std::function<void()> function);

    void update(float t) override;
    CallFunc* clone() const override;

private:
    std::function<void()> function_;
};

} // namespace engine
