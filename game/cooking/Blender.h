#pragma once

#include "game/cooking/SkCookingTools.h"

// The electric mixer: it stirs while it is held in the bowl; its skeleton's bone "effect" marks
// the beaters' tips.
class Blender : public SkCookingTools {
public:
    static constexpr const char* SKELETON_JSON = "Ani/jiaobanqi_02.json";
    static constexpr const char* SKELETON_ATLAS = "Ani/jiaobanqi_02.atlas";

    // Null when the sprite or the skeleton cannot be made.
    static Blender* create();

    bool init() override;
    // False when the skeleton does not load: a tool without one must not be used.
    bool initSkBlender();
};
