"""The candy jar: a round glass jar of bright sweets with a pink lid; it tips the sweets out with
the sprinkling sound (30)."""

from tools.content.ingredients.ingredient import ingredient

W, H = 104, 128
CANDIES = [(26, 98, "strawberry"), (50, 104, "mint"), (76, 98, "sky"), (36, 78, "butter"), (62, 80, "grape"),
           (82, 74, "strawberry"), (24, 62, "sky"), (50, 58, "mint")]

BODY = {"size": [W, H], "shapes": [
    {"rect": [6, 30, 92, 96], "radius": 36, "fill": "sky pale", "style": "body"},
    *[{"circle": [x, y, 10], "fill": c, "style": "body", "outline": 2.5} for x, y, c in CANDIES],
    {"line": [[20, 48], [18, 90]], "width": 5, "fill": "white 70%", "style": "flat"},
    {"rect": [20, 8, 64, 26], "radius": 10, "fill": "strawberry", "style": "body"},
    {"circle": [52, 8, 8], "fill": "strawberry light", "style": "body"},
]}

SKELETON = ingredient("cailiao_tangguo", BODY, W, H, sound=30, pour_seconds=3.0, mouth=(-40, 110), about=__doc__)
