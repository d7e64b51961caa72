#pragma once

#include "engine/core/FadeTo.h"

namespace engine {

// Fades the target from its present opacity to fully transparent over seconds.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float seconds);
    bool init(float seconds);
    FadeOut* clone() const override;
};

} // namespace engine
