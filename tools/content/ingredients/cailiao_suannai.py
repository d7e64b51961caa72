"""The yoghourt pot: a white cup with a strawberry band, full to the brim; pouring lets a thick white
stream run out (Particles/effect_suannai.plist drops) with the pouring sound (26)."""

from tools.content.ingredients.ingredient import ingredient

W, H = 104, 130

BODY = {"size": [W, H], "shapes": [
    {"polygon": [[6, 18], [98, 18], [86, 126], [18, 126]], "round": 10, "fill": "white", "style": "body"},
    {"polygon": [[10, 52], [94, 52], [90, 86], [14, 86]], "fill": "strawberry", "style": "body", "outline": 2.5},
    {"heart": [52, 70, 24], "fill": "white", "style": "flat"},
    {"ellipse": [52, 18, 48, 12], "fill": "cream", "style": "body"},
    {"ellipse": [52, 18, 38, 7], "fill": "white", "outline": 0},
]}

SKELETON = ingredient("cailiao_suannai", BODY, W, H, sound=26, pour_seconds=3.3, mouth=(-44, 114),
                      effect="Particles/effect_suannai.plist", stream="white", about=__doc__)
