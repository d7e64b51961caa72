"""The cold store's pictures: the kitchen wall, floor and rack, the store closed (a tall rounded
cabinet with a snowflake and a big handle) and open (its frosty inside with three shelves and the
door swung out), the outlined places of the five cold ingredients, the four layers of the bar,
and the Return and OK buttons.

One sheet (UI/GateWindow.png + .plist); the layout UI/GateWindow.json names the frames. The store
(300 x 400 units) stands on the floor at the left; the places stand on a rack drawn into the wall
right of it, clear of the menu overlay's buttons. Each place is the silhouette of its ingredient
at 0.8 of the ingredient's size (the size the window gives them), drawn from the middle of its
base.
"""

W, H = 640, 960
STORE_W, STORE_H = 300, 400
FLOOR_TOP = 270  # from the bottom of the screen
# The store's shelves' top surfaces, from the picture's top (its middle is 210 down): 90 above the
# middle, 46 below it and 182 below it.
SHELF_TOPS = [120, 256, 392]
# The rack the places stand on, right of the store: its boards' tops from the bottom of the screen.
RACK_X, RACK_W = 340, 290
RACK_BOARDS = [480, 290, 100]


def wall():
    top = H - FLOOR_TOP
    shapes = [{"rect": [0, 0, W, H], "fill": "sky pale", "outline": 0}]
    for row in range(0, top // 80 + 1):
        for col in range(0, 9):
            x, y = col * 80 - (40 if row % 2 else 0), row * 80
            shapes.append({"rect": [x + 4, y + 4, 72, 72], "radius": 12, "fill": "white 40%", "outline": 0})
    shapes += [
        {"rect": [-10, top, W + 20, FLOOR_TOP + 10], "fill": "butter pale", "outline": 0},
        *[{"rect": [x, top + 30, 60, FLOOR_TOP], "fill": "butter light 40%", "outline": 0}
          for x in range(20, W, 120)],
        {"rect": [-10, top - 8, W + 20, 16], "radius": 8, "fill": "butter", "style": "body"},
    ]
    return {"size": [W, H], "shapes": shapes}


RACK_H = 640


def rack():
    """The rack the places stand on: two posts and three boards, drawn from the screen's bottom."""
    w = RACK_W + 12
    post = lambda x: {"rect": [x, RACK_H - RACK_BOARDS[0] - 130, 14, RACK_BOARDS[0] + 130], "radius": 6,
                      "fill": "chocolate light", "style": "body"}
    return {"size": [w, RACK_H], "shapes": [
        post(6), post(w - 20),
        *[{"rect": [0, RACK_H - board - 6, w, 22], "radius": 8, "fill": "chocolate light", "style": "body",
           "shadow": {"dy": 5, "blur": 4}} for board in RACK_BOARDS],
    ]}


def snowflake(cx, cy, r, fill="white"):
    arms = [{"line": [[cx, cy - r], [cx, cy + r]], "width": 7, "fill": fill, "outline": 0, "rotate": a,
             "origin": [cx, cy]} for a in (0, 60, 120)]
    tips = [{"line": [[cx - r * 0.3, cy - r * 0.8], [cx, cy - r * 0.55], [cx + r * 0.3, cy - r * 0.8]], "width": 5,
             "fill": fill, "outline": 0, "rotate": a, "origin": [cx, cy]} for a in range(0, 360, 60)]
    return arms + tips


def store_closed():
    return {"size": [STORE_W + 20, STORE_H + 20], "shapes": [
        {"rect": [10, 8, STORE_W, STORE_H], "radius": 36, "fill": "sky light", "style": "body",
         "shadow": {"dy": 8, "blur": 6}},
        {"rect": [34, 30, STORE_W - 48, STORE_H - 46], "radius": 26, "fill": "white 45%", "outline": 0},
        *snowflake(140, 190, 56),
        {"rect": [STORE_W - 50, 150, 26, 140], "radius": 13, "fill": "steel light", "style": "body"},
        {"rect": [40, STORE_H - 40, STORE_W - 60, 14], "radius": 7, "fill": "sky 50%", "outline": 0},
    ]}


def store_open():
    """The store's inside, and its door swung out to the right, seen edge-on."""
    inside_x, inside_y, inside_w, inside_h = 30, 26, STORE_W - 40, STORE_H - 42
    shelf = lambda y: {"rect": [inside_x - 4, y, inside_w + 8, 18], "radius": 6, "fill": "white", "style": "body"}
    return {"size": [STORE_W + 60, STORE_H + 20], "shapes": [
        {"rect": [10, 8, STORE_W, STORE_H], "radius": 36, "fill": "sky light", "style": "body",
         "shadow": {"dy": 8, "blur": 6}},
        {"rect": [inside_x, inside_y, inside_w, inside_h], "radius": 22, "fill": "sky pale", "style": "detail"},
        {"rect": [inside_x + 10, inside_y + 8, 40, inside_h - 16], "radius": 16, "fill": "white 45%", "outline": 0},
        {"circle": [inside_x + inside_w / 2, inside_y + 26, 14], "fill": "butter light", "style": "flat"},
        *[shelf(top) for top in SHELF_TOPS],
        {"polygon": [[STORE_W + 4, 14], [STORE_W + 50, 40], [STORE_W + 50, STORE_H - 20], [STORE_W + 4, STORE_H]],
         "round": 10, "fill": "sky", "style": "body"},
        {"rect": [STORE_W + 20, 150, 16, 120], "radius": 8, "fill": "steel light", "style": "body"},
    ]}


def place(outline_shapes, w, h):
    """An outlined place of an ingredient: a soft dashed-looking silhouette on the counter."""
    return {"size": [w + 16, h + 16], "shapes": [
        {"ellipse": [(w + 16) / 2, h + 6, w / 2 + 4, 8], "fill": "ink 15%", "style": "flat"},
        *[dict(s, fill="white 45%", outline=4, outline_color="ink 45%") for s in outline_shapes],
    ]}


def at_scale(value):
    return round(value * 0.8)


EGG_W, EGG_H = at_scale(80), at_scale(92)
JAM_W, JAM_H = at_scale(100), at_scale(116)
CUP_W, CUP_H = at_scale(104), at_scale(122)
TUB_W, TUB_H = at_scale(112), at_scale(120)
MILK_W, MILK_H = at_scale(92), at_scale(144)

PLACES = {
    "gate_place_egg": place([{"egg": [8 + EGG_W / 2, 8 + EGG_H / 2, EGG_W, EGG_H]}], EGG_W, EGG_H),
    "gate_place_jam": place([
        {"rect": [8, 8 + 18, JAM_W, JAM_H - 18], "radius": 22},
        {"rect": [8 + 8, 8, JAM_W - 16, 24], "radius": 8},
    ], JAM_W, JAM_H),
    "gate_place_yoghourt": place([
        {"polygon": [[8, 8 + 12], [8 + CUP_W, 8 + 12], [8 + CUP_W - 14, 8 + CUP_H], [8 + 14, 8 + CUP_H]], "round": 10},
    ], CUP_W, CUP_H),
    "gate_place_icecream": place([
        {"polygon": [[8, 8 + 20], [8 + TUB_W, 8 + 20], [8 + TUB_W - 10, 8 + TUB_H], [8 + 10, 8 + TUB_H]], "round": 12},
        {"rect": [8 - 2, 8, TUB_W + 4, 26], "radius": 10},
    ], TUB_W, TUB_H),
    "gate_place_milk": place([
        {"polygon": [[8, 8 + 34], [8 + MILK_W / 2, 8 + 4], [8 + MILK_W, 8 + 34], [8 + MILK_W, 8 + MILK_H],
                     [8, 8 + MILK_H]], "round": 8},
    ], MILK_W, MILK_H),
}

BAR_W, BAR_H = 400, 28
BAR = {
    # 1: the soft shadow under the whole bar.
    "ui_gate_jindutiao_1": {"size": [BAR_W + 40, BAR_H + 26], "shapes": [
        {"rect": [4, 4, BAR_W + 32, BAR_H + 18], "radius": 24, "fill": "ink 20%", "style": "flat"}]},
    # 2: the empty track.
    "ui_gate_jindutiao_2": {"size": [BAR_W + 36, BAR_H + 20], "shapes": [
        {"rect": [2, 2, BAR_W + 32, BAR_H + 16], "radius": 22, "fill": "white", "style": "body"},
        {"rect": [16, 8, BAR_W, BAR_H + 4], "radius": 16, "fill": "sky pale", "outline": 0}]},
    # 3: the filling.
    "ui_gate_jindutiao_3": {"size": [BAR_W, BAR_H], "shapes": [
        {"rect": [2, 2, BAR_W - 4, BAR_H - 4], "radius": 12, "fill": "mint", "outline": 0},
        {"rect": [10, 5, BAR_W - 20, 7], "radius": 4, "fill": "white 50%", "outline": 0}]},
    # 4: the frame over it, with a snowflake badge at its start.
    "ui_gate_jindutiao_4": {"size": [BAR_W + 60, BAR_H + 40], "shapes": [
        {"rect": [28, 10, BAR_W + 4, BAR_H + 20], "radius": 24, "fill": None, "outline": 4,
         "outline_color": "ink", "width": 4},
        {"circle": [30, (BAR_H + 40) / 2, 28], "fill": "sky", "style": "body"},
        *snowflake(30, (BAR_H + 40) / 2, 17)]},
}


def round_button(fill, icon):
    return {"size": [112, 112], "shapes": [
        {"circle": [56, 56, 50], "fill": fill, "style": "body", "shadow": {"dy": 4, "blur": 3}},
        *icon,
    ]}


SET = {
    "folder": "UI",
    "about": "Pictures of the cold store (row 3 of the window table).",
    "pictures": {
        "gate_bg": wall(),
        "gate_rack": rack(),
        "gate_store_close": store_closed(),
        "gate_store_open": store_open(),
        **PLACES,
        **BAR,
        "gate_btn_return": round_button("strawberry", [
            {"polygon": [[70, 30], [70, 82], [32, 56]], "round": 5, "fill": "white", "outline": 0}]),
        "gate_btn_next": round_button("strawberry", [
            {"polygon": [[42, 30], [42, 82], [80, 56]], "round": 5, "fill": "white", "outline": 0}]),
        "gate_btn_ok": {"size": [180, 100], "shapes": [
            {"rect": [6, 6, 168, 84], "radius": 40, "fill": "mint", "style": "body", "shadow": {"dy": 4, "blur": 3}},
            {"text": "OK", "at": [90, 49], "size": 46, "bold": True, "anchor": "mm", "fill": "white",
             "outline": 0}]},
    },
    "sheets": {"GateWindow": {"pictures": "*", "trim": True, "padding": 2}},
}
