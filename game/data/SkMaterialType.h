#pragma once

// The ten ingredient kinds: the key of "Config/SkMaterial.json" and the tag that the stations'
// layouts give to the ingredient placeholders. No other value names an ingredient.
enum ESKMATERIAL_TYPE : int {
    ESKMATERIAL_EGG = 1,
    ESKMATERIAL_SUGAR = 2,
    ESKMATERIAL_JAM = 3,
    ESKMATERIAL_YOGHOURT = 4,
    ESKMATERIAL_ICECREAM = 5,
    ESKMATERIAL_MANGO = 6,
    ESKMATERIAL_CANDY = 7,
    ESKMATERIAL_MILK = 8,
    ESKMATERIAL_FLOUR = 9,
    ESKMATERIAL_WATER = 10,
};
