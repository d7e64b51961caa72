"""The stirring station's pictures: a pale mint wall with a table, the big mixing bowl (its back
with the inside, and its front wall drawn over what is inside it), the unmixed batter the
ingredients left, and the round Return / Next buttons and the OK button.

One sheet (UI/StirWindow.png + .plist); the layout UI/StirWindow.json names the frames. The bowl's
rim is an ellipse centred at (320, 430) of the screen, 185 units wide each side and 44 high; the
batter skeleton sits inside it.
"""

W, H = 640, 960
RIM_X, RIM_Y = 185, 44


def wall():
    shapes = [{"rect": [0, 0, W, H], "fill": "mint pale", "outline": 0}]
    for row in range(0, 13):
        for col in range(0, 9):
            x, y = col * 76 - (38 if row % 2 else 0), row * 76
            shapes.append({"rect": [x + 3, y + 3, 70, 70], "radius": 10, "fill": "white 35%", "outline": 0})
    shapes += [
        {"rect": [-10, H - 330, W + 20, 330], "fill": "strawberry pale", "outline": 0},
        *[{"rect": [x + 16, H - 330, 32, 330], "fill": "strawberry light 35%", "outline": 0} for x in range(0, W, 64)],
        {"rect": [-10, H - 344, W + 20, 26], "radius": 8, "fill": "strawberry", "style": "body"},
        {"circle": [90, 110, 44], "fill": "butter pale", "style": "flat"},
    ]
    return {"size": [W, H], "shapes": shapes}


BOWL_BACK = {"size": [2 * RIM_X + 20, 2 * RIM_Y + 22], "shapes": [
    {"ellipse": [RIM_X + 10, RIM_Y + 11, RIM_X, RIM_Y], "fill": "sky light", "style": "body"},
    {"ellipse": [RIM_X + 10, RIM_Y + 15, RIM_X - 16, RIM_Y - 12], "fill": "sky dark 50%", "outline": 0},
]}

BOWL_FRONT = {"size": [400, 192], "shapes": [
    {"path": "M 8 2 Q 200 94 392 2 Q 396 170 200 188 Q 4 170 8 2 Z", "fill": "sky", "style": "body",
     "shadow": {"dy": 6, "blur": 5}},
    {"path": "M 44 70 Q 70 130 130 152", "width": 9, "fill": "white 55%", "outline": 0},
    {"heart": [290, 118, 46], "fill": "white 80%", "style": "flat"},
]}

# What the five ingredients left in the bowl before anyone stirred: milk, a mound of flour, sugar
# and the egg.
BATTER_COVER = {"size": [340, 76], "shapes": [
    {"ellipse": [170, 38, 165, 34], "fill": "cream", "style": "body"},
    {"path": "M 60 52 Q 110 4 170 10 Q 220 14 250 52 Z", "fill": "white", "style": "body"},
    {"circle": [222, 42, 17], "fill": "butter", "style": "body"},
    *[{"circle": [x, y, 3], "fill": "sky pale", "style": "flat"} for x, y in [(110, 40), (140, 30), (160, 46), (190, 28)]],
]}


def round_button(arrow_points):
    return {"size": [104, 104], "shapes": [
        {"circle": [52, 52, 46], "fill": "strawberry", "style": "body", "shadow": {"dy": 4, "blur": 3}},
        {"polygon": arrow_points, "round": 5, "fill": "white", "outline": 0},
    ]}


OK_BUTTON = {"size": [200, 104], "shapes": [
    {"rect": [6, 6, 188, 88], "radius": 44, "fill": "mint", "style": "body", "shadow": {"dy": 5, "blur": 4}},
    {"text": "OK", "at": [100, 50], "size": 46, "fill": "white", "outline": 3, "outline_color": "ink"},
]}

WELL_DONE = {"size": [140, 140], "shapes": [
    {"star": [70, 74, 64], "inner": 0.5, "round": 8, "fill": "butter", "style": "body"},
]}

SET = {
    "folder": "UI",
    "about": "Pictures of the stirring window (row 6 of the window table).",
    "pictures": {
        "st_bg": wall(),
        "st_bowl_back": BOWL_BACK,
        "st_bowl_front": BOWL_FRONT,
        "st_batter_cover": BATTER_COVER,
        "st_btn_return": round_button([[66, 28], [66, 76], [30, 52]]),
        "st_btn_next": round_button([[38, 28], [38, 76], [74, 52]]),
        "st_btn_ok": OK_BUTTON,
        "st_welldone": WELL_DONE,
    },
    "sheets": {"StirWindow": {"pictures": "*", "trim": True, "padding": 2}},
}
