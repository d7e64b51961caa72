"""The water jug: a glass jug with a spout and a handle, half full of water; pouring runs a blue
stream from the spout (and Particles/effect_shui.plist splashes) with the water sound (26)."""

from tools.content.ingredients.ingredient import ingredient

W, H = 124, 150

BODY = {"size": [W, H], "shapes": [
    {"path": "M 100 40 C 130 40 130 104 100 104", "width": 12, "fill": "sky", "outline": 3},
    {"path": "M 18 20 L 6 10 L 26 12 L 100 12 Q 104 80 96 140 Q 58 150 22 140 Q 14 80 18 20 Z",
     "fill": "sky pale", "style": "body"},
    {"path": "M 19 62 Q 58 72 98 62 L 96 138 Q 58 148 22 138 Z", "fill": "sky", "outline": 0},
    {"path": "M 19 62 Q 58 72 98 62", "width": 3, "fill": "white 80%", "outline": 0},
    {"line": [[32, 28], [30, 120]], "width": 6, "fill": "white 60%", "style": "flat"},
]}

SKELETON = ingredient("cailiao_shui", BODY, W, H, sound=26, pour_seconds=3.0, mouth=(-54, 140),
                      effect="Particles/effect_shui.plist", stream="sky", about=__doc__)
