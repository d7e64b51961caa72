#pragma once

#include "engine/core/ActionInterval.h"

namespace engine {

// Turns the target by an angle (degrees, clockwise; may exceed a full turn) over seconds.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float seconds, float degrees);
    bool init(float seconds, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;

private:
    float turn_ = 0.0f;
    float start_ = 0.0f;
};

} // namespace engine
