#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A full-canvas node that groups a screen's content; origin bottom left.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

} // namespace engine
