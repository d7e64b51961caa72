#pragma once

namespace engine::platform {

// A moment broken down into calendar fields.
struct LocalTime {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59 (60 for a leap second of the system clock)
    int weekday = 4; // 0 Sunday .. 6 Saturday
};

} // namespace engine::platform
