#pragma once

#include "engine/base/Vec2.h"
#include "engine/core/ActionInterval.h"

namespace engine {

// Moves the target in a straight line to a position (design units) over seconds; it ends exactly there.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float seconds, const Vec2& position);
    bool init(float seconds, const Vec2& position);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* clone() const override;

private:
    Vec2 end_;
    Vec2 start_;
};

} // namespace engine
