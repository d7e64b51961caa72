#pragma once

#include "engine/core/ActionInterval.h"

namespace engine {

// Turns the target to an angle (degrees, clockwise) over seconds, the shorter way round; at the
// end the rotation reads exactly the angle asked for.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float seconds, float degrees);
    bool init(float seconds, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;

private:
    float end_ = 0.0f;
    float start_ = 0.0f;
    // -180..180
    float turn_ = 0.0f;
};

} // namespace engine
