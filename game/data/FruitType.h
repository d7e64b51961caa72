#pragma once

// The fruit chosen at the chopping board; 0 until a fruit is chosen.
enum EFRUIT_TYPE : int {
    EFRUIT_TYPE_NONE = 0,
    EFRUIT_TYPE_BLUEBERRY = 1,
    EFRUIT_TYPE_PEAR = 2,
    EFRUIT_TYPE_CHERRY = 3,
    EFRUIT_TYPE_GRAPE = 4,
    EFRUIT_TYPE_BANANA = 5,
    EFRUIT_TYPE_STRAWBERRY = 6,
    EFRUIT_TYPE_WATERMELON = 7,
    EFRUIT_TYPE_MANGO = 8,
    EFRUIT_TYPE_LYCHEE = 9,
};
