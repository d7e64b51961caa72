#pragma once

#include "game/cooking/SkCookingTools.h"

// The hand whisk: it stirs only while the finger keeps it moving in the bowl.
class Stirrer : public SkCookingTools {
public:
    static constexpr const char* SKELETON_JSON = "Ani/jiaobanqi_01.json";
    static constexpr const char* SKELETON_ATLAS = "Ani/jiaobanqi_01.atlas";

    // Null when the sprite or the skeleton cannot be made.
    static Stirrer* create();

    bool init() override;
    // False when the skeleton does not load: a tool without one must not be used.
    bool initSkStirrer();
};
