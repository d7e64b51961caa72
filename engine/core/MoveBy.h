#pragma once

#include "engine/base/Vec2.h"
#include "engine/core/ActionInterval.h"

namespace engine {

// Moves the target by a delta (design units) over seconds. Moves of other actions running at the
// same time add up instead of being overwritten.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float seconds, const Vec2& delta);
    bool init(float seconds, const Vec2& delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;

private:
    Vec2 delta_;
    Vec2 start_;
    Vec2 previous_;
};

} // namespace engine
