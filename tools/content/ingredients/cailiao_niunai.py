"""The milk carton: a white carton with a blue band and a gable top; pouring runs a white stream from
its spout with the pouring sound (26)."""

from tools.content.ingredients.ingredient import ingredient

W, H = 92, 152

BODY = {"size": [W, H], "shapes": [
    {"polygon": [[8, 40], [46, 8], [84, 40], [84, 148], [8, 148]], "round": 8, "fill": "white", "style": "body"},
    {"polygon": [[8, 40], [46, 8], [84, 40]], "fill": "sky light", "style": "body"},
    {"rect": [8, 76, 76, 40], "fill": "sky", "outline": 2.5},
    {"ellipse": [46, 96, 18, 12], "fill": "white", "style": "flat"},
    {"circle": [40, 94, 4], "fill": "ink", "style": "flat"},
    {"circle": [54, 100, 3], "fill": "ink", "style": "flat"},
    {"rect": [40, 2, 12, 10], "radius": 3, "fill": "sky dark", "style": "flat"},
]}

SKELETON = ingredient("cailiao_niunai", BODY, W, H, sound=26, pour_seconds=3.0, mouth=(-30, 118), stream="white",
                      about=__doc__)
