"""The ingredient station's pictures: a tiled kitchen wall, the shelf the ingredients stand on, the
table with the big mixing bowl (back and front, so what is poured shows inside it), the layers that
fade in inside the bowl, the fruit button and the round Return / Next buttons.

One sheet (UI/SelectMaterial.png + .plist); the layout UI/SelectMaterial.json names the frames. Only
the wall ("sm_bg") is stretched to the screen; the shelf, table and bowl keep their places, which
match the ingredients' homes and resting places on the bowl (Config/SkMaterial.json).
"""

W, H = 640, 960
BOWL_W, BOWL_RIM = 340, 34


def wall():
    shapes = [{"rect": [0, 0, W, H], "fill": "mint pale", "outline": 0}]
    for row in range(0, 12):
        for col in range(0, 9):
            x, y = col * 76 - (38 if row % 2 else 0), row * 76
            shapes.append({"rect": [x + 3, y + 3, 70, 70], "radius": 10, "fill": "white 35%", "outline": 0})
    shapes += [
        {"circle": [560, 120, 46], "fill": "butter pale", "style": "flat"},
        {"rect": [40, 90, 150, 120], "radius": 16, "fill": "sky pale", "style": "body"},
        {"line": [[115, 96], [115, 204]], "width": 6, "fill": "white", "style": "flat"},
        {"line": [[46, 150], [184, 150]], "width": 6, "fill": "white", "style": "flat"},
    ]
    return {"size": [W, H], "shapes": shapes}


SHELF = {"size": [W, 60], "shapes": [
    {"rect": [10, 4, W - 20, 24], "radius": 8, "fill": "chocolate light", "style": "body",
     "shadow": {"dy": 5, "blur": 4}},
    {"polygon": [[60, 28], [90, 28], [76, 58]], "fill": "chocolate", "style": "body"},
    {"polygon": [[W - 90, 28], [W - 60, 28], [W - 76, 58]], "fill": "chocolate", "style": "body"},
]}

TABLE = {"size": [W, 260], "shapes": [
    {"rect": [-10, 20, W + 20, 250], "fill": "strawberry pale", "outline": 0},
    *[{"rect": [x + 16, 20, 32, 250], "fill": "strawberry light 35%", "outline": 0} for x in range(0, W, 64)],
    *[{"rect": [-10, y, W + 20, 32], "fill": "strawberry light 35%", "outline": 0} for y in range(40, 260, 64)],
    {"rect": [-10, 6, W + 20, 24], "radius": 8, "fill": "strawberry", "style": "body"},
]}

BOWL_BACK = {"size": [BOWL_W, 76], "shapes": [
    {"ellipse": [170, 38, 165, BOWL_RIM], "fill": "sky light", "style": "body"},
    {"ellipse": [170, 42, 148, 25], "fill": "sky dark 45%", "outline": 0},
]}

BOWL_FRONT = {"size": [BOWL_W, 204], "shapes": [
    {"path": "M 5 36 Q 8 192 170 198 Q 332 192 335 36 Q 170 108 5 36 Z", "fill": "sky", "style": "body",
     "shadow": {"dy": 6, "blur": 5}},
    {"path": "M 40 90 Q 70 150 120 168", "width": 8, "fill": "white 55%", "outline": 0},
    {"heart": [236, 128, 40], "fill": "white 80%", "style": "flat"},
]}

DROP_FLOUR = {"size": [250, 56], "shapes": [
    {"path": "M 6 50 Q 60 10 125 6 Q 190 10 244 50 Z", "fill": "white", "style": "body"},
]}
DROP_MILK = {"size": [290, 50], "shapes": [
    {"ellipse": [145, 25, 140, 20], "fill": "cream", "style": "body"},
    {"ellipse": [120, 20, 60, 6], "fill": "white 70%", "outline": 0},
]}
DROP_EGG = {"size": [130, 60], "shapes": [
    {"ellipse": [65, 32, 60, 24], "fill": "white", "style": "body"},
    {"circle": [62, 28, 18], "fill": "butter", "style": "body"},
]}

FRUIT_BUTTON = {"size": [136, 136], "shapes": [
    {"circle": [68, 68, 62], "fill": "butter", "style": "body", "shadow": {"dy": 5, "blur": 4}},
    {"heart": [68, 78, 70], "fill": "strawberry", "style": "body", "rotate": 180},
    *[{"ellipse": [x, y, 2.5, 4], "fill": "butter light", "style": "flat"}
      for x, y in [(52, 70), (68, 66), (84, 70), (60, 86), (76, 86), (68, 102)]],
    {"path": "M 50 50 Q 60 36 68 50 Q 76 36 86 50 Q 68 58 50 50 Z", "fill": "mint", "style": "body"},
]}


def round_button(arrow_points):
    return {"size": [104, 104], "shapes": [
        {"circle": [52, 52, 46], "fill": "strawberry", "style": "body", "shadow": {"dy": 4, "blur": 3}},
        {"polygon": arrow_points, "round": 5, "fill": "white", "outline": 0},
    ]}


WELL_DONE = {"size": [140, 140], "shapes": [
    {"star": [70, 74, 64], "inner": 0.5, "round": 8, "fill": "butter", "style": "body"},
]}

SET = {
    "folder": "UI",
    "about": "Pictures of the ingredient selection window (row 4 of the window table).",
    "pictures": {
        "sm_bg": wall(),
        "sm_shelf": SHELF,
        "sm_table": TABLE,
        "sm_bowl_back": BOWL_BACK,
        "sm_bowl_front": BOWL_FRONT,
        "sm_drop_flour": DROP_FLOUR,
        "sm_drop_milk": DROP_MILK,
        "sm_drop_egg": DROP_EGG,
        "sm_fruit_button": FRUIT_BUTTON,
        "sm_btn_return": round_button([[66, 28], [66, 76], [30, 52]]),
        "sm_btn_next": round_button([[38, 28], [38, 76], [74, 52]]),
        "sm_welldone": WELL_DONE,
    },
    "sheets": {"SelectMaterial": {"pictures": "*", "trim": True, "padding": 2}},
}
