"""The ice-cream tub: a striped tub with two scoops on top; pouring shakes out sweet flakes
(Particles/effect_bingqilin.plist) with the ice-cream powder sound (24)."""

from tools.content.ingredients.ingredient import ingredient

W, H = 112, 128

BODY = {"size": [W, H], "shapes": [
    {"circle": [38, 40, 26], "fill": "strawberry pale", "style": "body"},
    {"circle": [72, 36, 28], "fill": "butter pale", "style": "body"},
    {"circle": [56, 18, 16], "fill": "mint light", "style": "body"},
    {"polygon": [[6, 54], [106, 54], [94, 126], [18, 126]], "round": 10, "fill": "white", "style": "body"},
    {"polygon": [[24, 56], [38, 56], [36, 124], [26, 124]], "fill": "strawberry light", "outline": 0},
    {"polygon": [[50, 56], [62, 56], [61, 124], [51, 124]], "fill": "strawberry light", "outline": 0},
    {"polygon": [[74, 56], [88, 56], [86, 124], [76, 124]], "fill": "strawberry light", "outline": 0},
    {"rect": [2, 50, 108, 14], "radius": 7, "fill": "strawberry", "style": "body"},
]}

SKELETON = ingredient("cailiao_bingqilin", BODY, W, H, sound=24, pour_seconds=3.3, mouth=(-46, 104),
                      effect="Particles/effect_bingqilin.plist", about=__doc__)
