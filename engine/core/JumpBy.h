#pragma once

#include "engine/base/Vec2.h"
#include "engine/core/ActionInterval.h"

namespace engine {

// Moves the target by a delta (design units) over seconds in `jumps` parabolic hops of the given
// height. Like MoveBy, it adds to the moves of other actions.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float seconds, const Vec2& delta, float height, int jumps);
    bool init(float seconds, const Vec2& delta, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override;

private:
    Vec2 delta_;
    float height_ = 0.0f;
    int jumps_ = 1;
    Vec2 start_;
    Vec2 previous_;
};

} // namespace engine
