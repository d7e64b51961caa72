#pragma once

#include "engine/base/Vec2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One finger (or the mouse) from down to up. Locations are design units, origin bottom left.
class Touch {
public:
    Touch() = default;
    Touch(int id, Vec2 location) : id_(id), location_(location), previous_(location), start_(location) {}

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    // Where the touch was at the event before this one.
    Vec2 getPreviousLocation() const { return previous_; }
    // Where the touch began.
    Vec2 getStartLocation() const { return start_; }
    // Movement since the previous event.
    Vec2 getDelta() const { return location_ - previous_; }

    void moveTo(Vec2 location)
    {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_ = -1;
    Vec2 location_;
    Vec2 previous_;
    Vec2 start_;
};

} // namespace engine
