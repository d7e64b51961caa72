"""The sugar shaker: a glass jar of sugar cubes with a steel lid of three holes; every "effect" of
the pour scatters grains from each hole (Particles/effect_baitang.plist), with the sugar sound (30)."""

from tools.content.ingredients.ingredient import ingredient

W, H = 100, 140
HOLES = [(32, 17), (50, 13), (68, 17)]

BODY = {"size": [W, H], "shapes": [
    {"rect": [8, 40, 84, 96], "radius": 20, "fill": "sky pale", "style": "body"},
    {"rect": [18, 96, 20, 20], "radius": 4, "fill": "white", "outline": 2.5, "rotate": 10},
    {"rect": [42, 100, 20, 20], "radius": 4, "fill": "white", "outline": 2.5, "rotate": -8},
    {"rect": [64, 94, 20, 20], "radius": 4, "fill": "white", "outline": 2.5, "rotate": 15},
    {"rect": [30, 76, 20, 20], "radius": 4, "fill": "white", "outline": 2.5, "rotate": -14},
    {"rect": [54, 74, 20, 20], "radius": 4, "fill": "white", "outline": 2.5, "rotate": 6},
    {"line": [[20, 52], [20, 84]], "width": 5, "fill": "white 70%", "style": "flat"},
    {"rect": [14, 6, 72, 36], "radius": 12, "fill": "steel", "style": "body"},
    *[{"circle": [x, y, 4], "fill": "ink", "style": "flat"} for x, y in HOLES],
]}


def hole(index):
    x, y = HOLES[index]
    return x - W / 2, H - y


SKELETON = ingredient("cailiao_baitang", BODY, W, H, sound=30, pour_seconds=3.0, mouth=hole(1),
                      effect="Particles/effect_baitang.plist",
                      extra_effect_bones=[("effect01", *hole(0)), ("effect02", *hole(2))], about=__doc__)
