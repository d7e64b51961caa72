#pragma once

#include <string>

namespace engine::skeleton {

// A named event and its default values; a key in an animation may override each value.
struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

// One firing of an event: the name and the values of its key.
struct Event {
    std::string name;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
    float time = 0.0f; // seconds into the animation where it is keyed
};

} // namespace engine::skeleton
