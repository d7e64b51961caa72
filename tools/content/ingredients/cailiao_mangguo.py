"""The mango: a ripe mango with a leaf; it rolls over the bowl with the fruit sound (25)."""

from tools.content.ingredients.ingredient import ingredient

W, H = 104, 92

BODY = {"size": [W, H], "shapes": [
    {"path": "M 20 30 Q 46 2 84 18 Q 110 40 92 72 Q 70 94 36 86 Q 4 72 20 30 Z", "fill": "butter", "style": "body"},
    {"ellipse": [76, 56, 16, 20], "fill": "strawberry 45%", "style": "flat"},
    {"path": "M 52 16 Q 66 -2 86 4 Q 74 20 52 16 Z", "fill": "mint", "style": "body"},
    {"line": [[50, 18], [56, 6]], "width": 4, "fill": "chocolate", "style": "flat"},
]}

SKELETON = ingredient("cailiao_mangguo", BODY, W, H, sound=25, pour_seconds=3.0, mouth=(-40, 50), angle=70,
                      about=__doc__)
