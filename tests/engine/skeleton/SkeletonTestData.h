#pragma once

#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace engine::skeleton::test {

// Two bones (root, and "arm" 100 units up the root), a region slot and a bounding-box slot on the
// arm, and animations for the timing tests:
// - "wave" (1 s): arm turns 0 -> 90 -> 0; events "sound" at 0, 0.5 (int 7) and 1.
// - "blink" (0.5 s): the face shows "closed" from 0.25; colour fades to half alpha.
// - "idle" (2 s): arm moves 10 units right; no events.
inline const char* TWO_BONES_JSON = R"({
  "skeleton": {"spine": "3.8.99", "width": 200, "height": 300},
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "y": 100, "length": 50}
  ],
  "slots": [
    {"name": "face", "bone": "arm", "attachment": "open"},
    {"name": "001", "bone": "arm", "attachment": "001"}
  ],
  "skins": {"default": {
    "face": {"open": {"width": 20, "height": 10}, "closed": {"width": 20, "height": 4}},
    "001": {"001": {"type": "boundingbox", "vertexCount": 4, "vertices": [0, 0, 10, 0, 10, 20, 0, 20]}}
  }},
  "events": {"sound": {"int": 1, "float": 0.5, "string": "pop"}},
  "animations": {
    "wave": {
      "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 90}, {"time": 1, "angle": 0}]}},
      "events": [{"time": 0, "name": "sound"}, {"time": 0.5, "name": "sound", "int": 7}, {"time": 1, "name": "sound"}]
    },
    "blink": {
      "slots": {"face": {
        "attachment": [{"time": 0, "name": "open"}, {"time": 0.25, "name": "closed"}],
        "color": [{"time": 0, "color": "ffffffff"}, {"time": 0.5, "color": "ffffff80"}]
      }}
    },
    "idle": {
      "bones": {"arm": {"translate": [{"time": 0}, {"time": 2, "x": 10}]}}
    }
  }
})";

inline std::shared_ptr<const SkeletonData> readSkeleton(const std::string& json, float scale = 1.0f)
{
    const SkeletonJson reader(nullptr, scale);
    ReadResult<std::shared_ptr<SkeletonData>> data = reader.readSkeletonData(json);
    EXPECT_TRUE(data) << data.error().describe();
    return data ? data.value() : nullptr;
}

} // namespace engine::skeleton::test
