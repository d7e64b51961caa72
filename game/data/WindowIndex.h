#pragma once

// The number of a window: its node tag, its window type and its row of "Config/UIPaths.json".
enum EWINDOW_INDEX : int {
    EWINDOW_NONE = -1,
    EWINDOW_LOADING = 0,
    EWINDOW_MAIN = 1,
    EWINDOW_SECOND_LOADING = 2,
    EWINDOW_GATE = 3,
    EWINDOW_SELECT_MATERIAL = 4,
    EWINDOW_CUT_FRUIT = 5,
    EWINDOW_STIR = 6,
    EWINDOW_SELECT_CAKE_MOLD = 7,
    EWINDOW_MAKE = 8,
    EWINDOW_SELECT_SAUCER = 9,
    EWINDOW_DECORATIVE = 10,
    EWINDOW_SELECT_CANDLE = 11,
    EWINDOW_PHOTO = 12,
    EWINDOW_EAT = 13,
    EWINDOW_MENU = 14,
    EWINDOW_SHARE = 15,
    EWINDOW_MESSAGE_BOX = 18,
};

// A window's type is its index.
using EWINDOW_TYPE = EWINDOW_INDEX;
