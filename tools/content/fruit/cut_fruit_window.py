"""The fruit cutting station's pictures: a pale kitchen wall with the counter, the shelf the fruits
stand on (one a page), the chopping board, the dotted cutting guide, the knife resting and held,
the page arrows and dots, and the round Return / Next buttons.

One sheet (UI/CutFruit.png + .plist); the layout UI/CutFruit.json names the frames. The knife's
frames keep the names the window asks for ("ui_item_dao_1.png" resting, "ani_item_dao_1.png" held).
"""

W, H = 640, 960


def wall():
    shapes = [{"rect": [0, 0, W, H], "fill": "sky pale", "outline": 0}]
    for row in range(0, 16):
        y = row * 64
        shapes.append({"line": [[0, y], [W, y]], "width": 3, "fill": "white 45%", "style": "flat"})
    # the counter the board lies on
    shapes += [
        {"rect": [-10, H - 560, W + 20, 560], "fill": "butter pale", "outline": 0},
        {"rect": [-10, H - 572, W + 20, 26], "radius": 8, "fill": "butter", "style": "body"},
        *[{"rect": [x, H - 540, 4, 540], "fill": "butter 40%", "outline": 0} for x in range(40, W, 80)],
        {"circle": [560, 120, 40], "fill": "butter light", "style": "flat"},
    ]
    return {"size": [W, H], "shapes": shapes}


SHELF = {"size": [W, 56], "shapes": [
    {"rect": [12, 6, W - 24, 24], "radius": 8, "fill": "chocolate light", "style": "body",
     "shadow": {"dy": 5, "blur": 4}},
    {"polygon": [[70, 30], [100, 30], [86, 54]], "fill": "chocolate", "style": "body"},
    {"polygon": [[W - 100, 30], [W - 70, 30], [W - 86, 54]], "fill": "chocolate", "style": "body"},
]}

BOARD = {"size": [420, 300], "shapes": [
    {"rect": [10, 20, 400, 270], "radius": 40, "fill": "#E3B07A", "style": "body", "shadow": {"dy": 8, "blur": 6}},
    *[{"path": f"M 40 {y} Q 210 {y + 14} 380 {y}", "fill": "#C98E55", "width": 3, "outline": 0}
      for y in (80, 150, 220)],
    {"circle": [372, 56, 14], "fill": "sky pale", "outline": 3},
]}

LINE = {"size": [14, 200], "shapes": [
    {"rect": [3, y, 8, 14], "radius": 4, "fill": "white", "outline": 2, "outline_color": "ink"}
    for y in range(2, 196, 24)
]}


def knife(gleam):
    """Drawn at 220 x 80 and kept at 0.55: the window shows the knife at 1.8 times its size."""
    shapes = [
        # blade on the left, the cutting edge along the bottom, handle on the right
        {"path": "M 8 52 Q 12 18 60 14 L 150 14 L 150 62 L 20 62 Q 8 62 8 52 Z", "fill": "steel light",
         "style": "body"},
        {"line": [[24, 56], [146, 56]], "width": 3, "fill": "white 70%", "style": "flat"},
        {"rect": [146, 10, 14, 58], "radius": 4, "fill": "steel dark", "style": "body"},
        {"rect": [158, 18, 58, 42], "radius": 18, "fill": "strawberry", "style": "body"},
        {"circle": [178, 39, 4], "fill": "white", "style": "flat"},
        {"circle": [198, 39, 4], "fill": "white", "style": "flat"},
    ]
    if gleam:
        shapes += [{"star": [56, 32, 14], "points": 4, "inner": 0.3, "fill": "white", "style": "flat"},
                   {"line": [[84, 22], [120, 22]], "width": 4, "fill": "white 80%", "style": "flat"}]
    return {"size": [121, 44], "shapes": [{"group": shapes, "scale": 0.55, "origin": [0, 0]}]}


def arrow(points):
    return {"size": [100, 100], "shapes": [
        {"circle": [50, 50, 44], "fill": "mint", "style": "body", "shadow": {"dy": 4, "blur": 3}},
        {"polygon": points, "round": 5, "fill": "white", "outline": 0},
    ]}


def round_button(arrow_points):
    return {"size": [104, 104], "shapes": [
        {"circle": [52, 52, 46], "fill": "strawberry", "style": "body", "shadow": {"dy": 4, "blur": 3}},
        {"polygon": arrow_points, "round": 5, "fill": "white", "outline": 0},
    ]}


SET = {
    "folder": "UI",
    "about": "Pictures of the fruit cutting window (row 5 of the window table).",
    "pictures": {
        "cf_bg": wall(),
        "cf_shelf": SHELF,
        "cf_board": BOARD,
        "cf_line": LINE,
        "ui_item_dao_1": knife(False),
        "ani_item_dao_1": knife(True),
        "cf_arrow_left": arrow([[62, 26], [62, 74], [28, 50]]),
        "cf_arrow_right": arrow([[38, 26], [38, 74], [72, 50]]),
        "cf_dot_off": {"size": [28, 28], "shapes": [{"circle": [14, 14, 10], "fill": "white", "outline": 3}]},
        "cf_dot_on": {"size": [28, 28], "shapes": [{"circle": [14, 14, 11], "fill": "strawberry", "style": "body"}]},
        "cf_btn_return": round_button([[66, 28], [66, 76], [30, 52]]),
        "cf_btn_next": round_button([[38, 28], [38, 76], [74, 52]]),
    },
    "sheets": {"CutFruit": {"pictures": "*", "trim": True, "padding": 2}},
}
