"""The decoration window's pictures (row 10 of the window table): a party wall, the table the cake
stands on, the nine baked cakes with their shadows (one per mould), the panel that holds the lists,
the five tabs, the list arrows, the list icons and the Return, Refresh and Next buttons.

One sheet (UI/DecorativeWindow.png + .plist); the layout UI/DecorativeWindow.json names the frames.
Only the wall ("dec_bg") is stretched to the screen. The list icons show the pieces of pieces.py.
"""

from tools.content.decoration import cake_shapes as cakes, pieces

W, H = 640, 960


def wall():
    shapes = [{"rect": [0, 0, W, H], "fill": "sky pale", "outline": 0}]
    shapes += [{"rect": [x, 0, 40, H], "fill": "white 30%", "outline": 0} for x in range(20, W, 80)]
    # Bunting across the top, in the palette's saturated colours.
    flags = ["strawberry", "butter", "mint", "sky", "grape"]
    shapes.append({"path": "M -10 120 Q 320 200 650 120", "width": 4, "fill": "ink 60%", "style": "flat"})
    for i in range(9):
        x = 20 + i * 72
        y = 120 + 80 * (1 - ((x - 320) / 330) ** 2) * 0.95
        shapes.append({"polygon": [[x - 22, y - 6], [x + 22, y - 6], [x, y + 40]], "round": 4,
                       "fill": flags[i % len(flags)], "style": "body"})
    shapes += [{"circle": [x, y, r], "fill": "white 45%", "style": "flat"}
               for x, y, r in [(90, 300, 26), (560, 260, 34), (520, 380, 14), (120, 420, 12)]]
    return {"size": [W, H], "shapes": shapes}


TABLE = {"size": [W, 380], "shapes": [
    {"rect": [-10, 26, W + 20, 380], "fill": "mint pale", "outline": 0},
    *[{"rect": [x + 16, 26, 32, 380], "fill": "mint light 30%", "outline": 0} for x in range(0, W, 64)],
    *[{"rect": [-10, y, W + 20, 32], "fill": "mint light 30%", "outline": 0} for y in range(46, 380, 64)],
    {"rect": [-10, 8, W + 20, 28], "radius": 8, "fill": "mint", "style": "body"},
]}

PANEL = {"size": [W, 190], "shapes": [
    {"rect": [6, 6, W - 12, 178], "radius": 28, "fill": "butter pale", "style": "body",
     "shadow": {"dy": -3, "blur": 4}},
    {"rect": [84, 30, W - 168, 130], "radius": 20, "fill": "white 70%", "outline": 2, "outline_color": "butter dark"},
]}


def round_button(fill, symbol):
    return {"size": [104, 104], "shapes": [
        {"circle": [52, 52, 46], "fill": fill, "style": "body", "shadow": {"dy": 4, "blur": 3}},
        *symbol,
    ]}


def arrow(points):
    return [{"polygon": points, "round": 5, "fill": "white", "outline": 0}]


REFRESH = [
    {"path": "M 74 42 C 66 22 34 22 28 46 C 24 70 56 84 74 66", "width": 9, "fill": "white", "style": "flat"},
    {"polygon": [[62, 30], [84, 36], [72, 54]], "round": 3, "fill": "white", "outline": 0},
]


def tab(fill, picture):
    """A round tab with the picture of its list on it."""
    w, h = picture["size"]
    s = 64 / max(w, h)
    return {"size": [108, 108], "shapes": [
        {"circle": [54, 54, 48], "fill": fill, "style": "body", "shadow": {"dy": 4, "blur": 3}},
        {"circle": [54, 54, 38], "fill": "white 85%", "outline": 0},
        {"group": picture["shapes"], "scale": s, "origin": [0, 0], "move": [54 - w * s / 2, 54 - h * s / 2]},
    ]}


pictures = {
    "dec_bg": wall(),
    "dec_table": TABLE,
    "dec_panel": PANEL,
    "dec_btn_return": round_button("strawberry", arrow([[66, 28], [66, 76], [30, 52]])),
    "dec_btn_next": round_button("strawberry", arrow([[38, 28], [38, 76], [74, 52]])),
    "dec_btn_refresh": round_button("sky", REFRESH),
    "dec_btn_left": round_button("grape", arrow([[62, 30], [62, 74], [32, 52]])),
    "dec_btn_right": round_button("grape", arrow([[42, 30], [42, 74], [72, 52]])),
    "dec_tab_creamshell": tab("strawberry", pieces.cream_swatch(5)),
    "dec_tab_cream": tab("butter", pieces.swirl(1)),
    "dec_tab_fruit": tab("mint", pieces.fruit(1)),
    "dec_tab_chocolate": tab("chocolate light", pieces.chocolate(1)),
    "dec_tab_card": tab("sky", pieces.card(2)),
    "icon_creamshell_none": pieces.icon(pieces.remove_mark(pieces.cream_swatch(1))),
    "icon_card_none": pieces.icon(pieces.remove_mark(pieces.card(1))),
}
for n in range(1, 10):
    pictures[f"dec_cake_{n}"] = cakes.cake(n)
    pictures[f"dec_cake_{n}_sd"] = cakes.cake_shadow(n)
    pictures[f"icon_creamshell_{n}"] = pieces.icon(pieces.cream_swatch(n))
    for list_name, make in pieces.MAKERS.items():
        pictures[f"icon_{list_name}_{n}"] = pieces.icon(make(n))

SET = {
    "folder": "UI",
    "about": "Pictures of the decoration window (row 10 of the window table).",
    "pictures": pictures,
    "sheets": {"DecorativeWindow": {"pictures": "*", "trim": True, "padding": 2}},
}
