#pragma once

#include "engine/core/FadeTo.h"

namespace engine {

// Fades the target from its present opacity to fully opaque over seconds.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float seconds);
    bool init(float seconds);
    FadeIn* clone() const override;
};

} // namespace engine
