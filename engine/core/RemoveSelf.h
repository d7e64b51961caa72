#pragma once

#include "engine/core/ActionInstant.h"

namespace engine {

// Removes the target from its parent; with cleanup (the default) its actions, timers and
// listeners stop too.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);

    void update(float t) override;
    RemoveSelf* clone() const override;

private:
    bool cleanup_ = true;
};

} // namespace engine
