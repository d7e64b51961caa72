#pragma once

#include "engine/core/ActionInterval.h"

namespace engine {

// Does nothing for seconds (a pause inside a sequence).
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float seconds);
    bool init(float seconds);
    DelayTime* clone() const override;
};

} // namespace engine
