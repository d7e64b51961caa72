"""The jam jar: a glass jar of strawberry jam with a checked cloth on its rim; pouring runs a red
ribbon (and Particles/effect_guojiang.plist drops) with the jam sound (15)."""

from tools.content.ingredients.ingredient import ingredient

W, H = 100, 124

BODY = {"size": [W, H], "shapes": [
    {"rect": [8, 22, 84, 100], "radius": 22, "fill": "strawberry", "style": "body"},
    {"rect": [22, 56, 56, 40], "radius": 10, "fill": "cream", "style": "body"},
    {"star": [50, 76, 14], "fill": "strawberry", "style": "flat"},
    {"line": [[18, 40], [18, 100]], "width": 6, "fill": "white 55%", "style": "flat"},
    {"rect": [4, 6, 92, 20], "radius": 8, "fill": "white", "style": "body"},
    {"rect": [12, 6, 12, 20], "fill": "strawberry light", "outline": 0,
     "repeat": [[0, 0], [24, 0], [48, 0], [72, 0]]},
]}

SKELETON = ingredient("cailiao_guojiang", BODY, W, H, sound=15, pour_seconds=3.0, mouth=(-42, 112),
                      effect="Particles/effect_guojiang.plist", stream="strawberry", about=__doc__)
