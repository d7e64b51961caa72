#pragma once

#include "engine/render/render.h"

#include <string>

// Small helpers of the paint board.
class Utils {
public:
    static constexpr const char* FALLBACK_FRAME = "chuangketie_bg_01.png";
    // The cached sprite frame of that name, else the fallback frame, else null. Not retained.
    static engine::render::SpriteFrame* getSpriteFrame(const std::string& name);
};
