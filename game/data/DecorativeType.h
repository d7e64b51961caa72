#pragma once

// The kind of a decoration piece: a decoration list item's tag divided by 100.
enum EDECORATIVE_TYPE : int {
    EDECORATIVE_TYPE_NONE = 0,
    // The cream coating of the whole cake; not draggable.
    EDECORATIVE_TYPE_CREAM_SHELL = 4,
    // Ordinary pieces, all alike; which list each value belongs to is decided by the item tags
    // of the decoration window's layout.
    EDECORATIVE_TYPE_CREAM = 5,
    EDECORATIVE_TYPE_FRUIT = 6,
    EDECORATIVE_TYPE_CHOCOLATE = 7,
    // Like an ordinary piece, and its fall is announced.
    EDECORATIVE_TYPE_CARD = 8,
};
