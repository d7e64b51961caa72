#pragma once

// A layout item's tag says which list it belongs to and which item of the list it is:
// tag = kind * 100 + n. The kind is the list's (a decoration piece's EDECORATIVE_TYPE, say); n numbers
// the item's picture and its table row (a mould, a candle, a cream coat, a fruit). The layouts are
// hand-written or built by tools/content, whose pieces.py keeps the decoration kinds by the same rule.
class ItemTag {
public:
    static constexpr int KIND_STEP = 100;

    static constexpr int kindOf(int tag) { return tag / KIND_STEP; }
    static constexpr int numberOf(int tag) { return tag % KIND_STEP; }
};
