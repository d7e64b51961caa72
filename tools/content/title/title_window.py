"""The title window's pictures: the cake shop's front room, and the round buttons around it.

One sheet (UI/MainWindow.png + .plist) holds them all; the layout UI/MainWindow.json names them as
frames. The background is 640 x 960 and is stretched to the screen by the window. Its middle is
kept calm: the shop sign hangs in the upper third and the big start button sits in the lower half.
"""

W, H = 640, 960
AWNING_H = 96
COUNTER_Y = 808


def awning():
    """A striped strawberry-and-white awning with a scalloped edge."""
    stripe = W / 8
    shapes = [{"rect": [-10, -10, W + 20, AWNING_H + 10], "fill": "white", "outline": 0}]
    for i in range(0, 8, 2):
        shapes.append({"rect": [i * stripe, -10, stripe, AWNING_H + 10], "fill": "strawberry", "outline": 0})
    for i in range(8):
        colour = "strawberry" if i % 2 == 0 else "white"
        cx = i * stripe + stripe / 2
        shapes.append({"ellipse": [cx, AWNING_H, stripe / 2, 22], "fill": colour, "outline": 3.5,
                       "outline_color": "strawberry deep"})
    shapes += [
        {"rect": [-10, AWNING_H - 6, W + 20, 12], "fill": "strawberry light", "outline": 0},
        {"rect": [-10, -10, W + 20, 26], "fill": "strawberry dark", "outline": 0},
        {"rect": [-10, AWNING_H - 4, W + 20, 6], "fill": "white 35%", "outline": 0},
    ]
    return shapes


def wallpaper():
    """Soft stripes and little hearts on a cream wall."""
    shapes = [{"rect": [0, 0, W, H], "fill": "cream", "outline": 0}]
    for x in range(0, W, 80):
        shapes.append({"rect": [x + 28, 0, 24, COUNTER_Y], "fill": "butter pale 45%", "outline": 0})
    hearts = [(40, 200), (600, 220), (120, 640), (520, 600), (40, 470), (600, 430), (250, 740), (400, 690),
              (170, 300), (470, 330)]
    shapes += [{"heart": [x, y, 18], "fill": "strawberry pale", "style": "flat"} for x, y in hearts]
    return shapes


def cupcake(cx, base_y, frosting, scale=1.0):
    """A cupcake standing on base_y: a striped paper cup, a swirl of frosting and a cherry."""
    s = scale
    return [{"group": [
        {"polygon": [[cx - 26 * s, base_y - 38 * s], [cx + 26 * s, base_y - 38 * s], [cx + 19 * s, base_y],
                     [cx - 19 * s, base_y]], "round": 4 * s, "fill": "sky", "style": "body"},
        {"line": [[cx - 8 * s, base_y - 36 * s], [cx - 6 * s, base_y - 2 * s]], "width": 3 * s,
         "fill": "sky dark", "style": "flat"},
        {"line": [[cx + 8 * s, base_y - 36 * s], [cx + 6 * s, base_y - 2 * s]], "width": 3 * s,
         "fill": "sky dark", "style": "flat"},
        {"ellipse": [cx, base_y - 44 * s, 31 * s, 16 * s], "fill": frosting, "style": "body"},
        {"ellipse": [cx, base_y - 60 * s, 22 * s, 13 * s], "fill": frosting, "style": "body"},
        {"ellipse": [cx, base_y - 72 * s, 12 * s, 9 * s], "fill": frosting, "style": "body"},
        {"circle": [cx + 2 * s, base_y - 86 * s, 8 * s], "fill": "strawberry", "style": "body"},
        {"path": f"M {cx + 3 * s} {base_y - 93 * s} Q {cx + 8 * s} {base_y - 104 * s} {cx + 14 * s} "
                 f"{base_y - 106 * s}", "width": 2.5 * s, "fill": "chocolate", "style": "flat"},
    ]}]


def layer_cake(cx, base_y, width, cream, sponge):
    """A round two-layer cake on a stand, seen from the front."""
    half = width / 2
    return [
        {"rect": [cx - 8, base_y - 22, 16, 22], "fill": "steel light", "style": "body"},
        {"ellipse": [cx, base_y - 24, half + 14, 8], "fill": "steel light", "style": "body"},
        {"rect": [cx - half, base_y - 88, width, 64], "radius": 10, "fill": sponge, "style": "body"},
        {"rect": [cx - half, base_y - 62, width, 10], "fill": cream, "outline": 0},
        {"path": f"M {cx - half} {base_y - 84} Q {cx - half / 2} {base_y - 64} {cx} {base_y - 80} "
                 f"Q {cx + half / 2} {base_y - 64} {cx + half} {base_y - 84} L {cx + half} {base_y - 96} "
                 f"L {cx - half} {base_y - 96} Z", "fill": cream, "style": "body"},
        {"ellipse": [cx, base_y - 96, half, 10], "fill": cream, "style": "body"},
        {"circle": [cx - half / 2, base_y - 104, 7], "fill": "strawberry", "style": "body"},
        {"circle": [cx, base_y - 108, 8], "fill": "strawberry", "style": "body"},
        {"circle": [cx + half / 2, base_y - 104, 7], "fill": "strawberry", "style": "body"},
    ]


def shelf(x, y, width):
    """A wooden shelf on two brackets."""
    return [
        {"polygon": [[x + 14, y + 14], [x + 34, y + 14], [x + 14, y + 44]], "round": 3, "fill": "chocolate light",
         "style": "detail"},
        {"polygon": [[x + width - 14, y + 14], [x + width - 34, y + 14], [x + width - 14, y + 44]], "round": 3,
         "fill": "chocolate light", "style": "detail"},
        {"rect": [x, y, width, 18], "radius": 6, "fill": "chocolate", "style": "body",
         "shadow": {"dy": 6, "blur": 5, "alpha": 0.25}},
    ]


def counter():
    """The shop counter along the bottom: a cream top and a front of strawberry panels."""
    shapes = [
        {"rect": [-10, COUNTER_Y + 26, W + 20, H - COUNTER_Y], "fill": "chocolate", "outline": 0},
        {"rect": [-10, COUNTER_Y, W + 20, 34], "radius": 10, "fill": "chocolate light", "style": "body",
         "shadow": {"dy": 6, "blur": 5, "alpha": 0.35}},
    ]
    for i in range(5):
        x = 16 + i * 124
        shapes.append({"rect": [x, COUNTER_Y + 54, 112, 86], "radius": 14, "fill": "strawberry light",
                       "style": "body"})
        shapes.append({"heart": [x + 56, COUNTER_Y + 98, 30], "fill": "white 70%", "style": "flat"})
    return shapes


def round_button(fill, icon):
    """A 112-unit round button: a coloured disc with a white rim and a white icon."""
    return {"size": [120, 124], "shapes": [
        {"circle": [60, 60, 54], "fill": fill, "style": "body", "shadow": {"dy": 5, "blur": 4}},
        {"circle": [60, 60, 44], "fill": "white 30%", "width": 4, "outline": 0},
        *icon,
    ]}


SPEAKER = [
    {"polygon": [[34, 50], [48, 50], [66, 34], [66, 86], [48, 70], [34, 70]], "round": 4, "fill": "white",
     "outline": 3, "outline_color": "ink"},
]
WAVES = [
    {"path": "M 74 48 Q 82 60 74 72", "width": 5, "fill": "white", "style": "flat"},
    {"path": "M 82 40 Q 96 60 82 80", "width": 5, "fill": "white", "style": "flat"},
]
MUTED = [
    {"line": [[74, 46], [96, 74]], "width": 8, "fill": "strawberry", "outline": 2.5, "outline_color": "ink"},
    {"line": [[96, 46], [74, 74]], "width": 8, "fill": "strawberry", "outline": 2.5, "outline_color": "ink"},
]
PARENTS = [
    # a grown-up and a child, side by side
    {"circle": [48, 40, 12], "fill": "white", "outline": 3, "outline_color": "ink"},
    {"rect": [30, 54, 36, 36], "radius": [16, 16, 6, 6], "fill": "white", "outline": 3, "outline_color": "ink"},
    {"circle": [78, 56, 9], "fill": "white", "outline": 3, "outline_color": "ink"},
    {"rect": [65, 67, 26, 24], "radius": [12, 12, 5, 5], "fill": "white", "outline": 3, "outline_color": "ink"},
]
SHARE = [
    {"line": [[42, 60], [78, 40]], "width": 5, "fill": "white", "style": "flat"},
    {"line": [[42, 60], [78, 80]], "width": 5, "fill": "white", "style": "flat"},
    {"circle": [40, 60, 11], "fill": "white", "outline": 3, "outline_color": "ink"},
    {"circle": [80, 38, 11], "fill": "white", "outline": 3, "outline_color": "ink"},
    {"circle": [80, 82, 11], "fill": "white", "outline": 3, "outline_color": "ink"},
]
RATE = [{"star": [60, 62, 30], "inner": 0.48, "round": 3, "fill": "white", "outline": 3, "outline_color": "ink"}]
GIFT = [
    {"rect": [34, 52, 52, 38], "radius": 5, "fill": "white", "outline": 3, "outline_color": "ink"},
    {"rect": [30, 40, 60, 16], "radius": 4, "fill": "white", "outline": 3, "outline_color": "ink"},
    {"rect": [55, 40, 10, 50], "fill": "strawberry", "outline": 0},
    {"ellipse": [50, 36, 10, 7], "fill": "strawberry", "outline": 2.5, "outline_color": "ink"},
    {"ellipse": [70, 36, 10, 7], "fill": "strawberry", "outline": 2.5, "outline_color": "ink"},
]

SET = {
    "folder": "UI",
    "about": "Pictures of the title window (row 1 of the window table).",
    "pictures": {
        "main_bg": {"size": [W, H], "shapes": [
            *wallpaper(),
            *awning(),
            *shelf(-20, 470, 150),
            *cupcake(30, 470, "strawberry light", 0.8),
            *cupcake(90, 470, "mint light", 0.8),
            *shelf(510, 470, 150),
            *cupcake(552, 470, "butter light", 0.8),
            *cupcake(612, 470, "grape light", 0.8),
            *counter(),
            *layer_cake(74, COUNTER_Y + 6, 96, "white", "butter"),
            *cupcake(160, COUNTER_Y + 6, "strawberry light", 0.75),
            *cupcake(470, COUNTER_Y + 6, "sky light", 0.75),
        ]},
        "main_btn_sound_on": round_button("sky", SPEAKER + WAVES),
        "main_btn_sound_off": round_button("steel", SPEAKER + MUTED),
        "main_btn_parents": round_button("grape", PARENTS),
        "main_btn_share": round_button("mint", SHARE),
        "main_btn_rate": round_button("butter dark", RATE),
        "main_icon": round_button("strawberry", GIFT),
    },
    "sheets": {"MainWindow": {"pictures": "*", "trim": False, "padding": 2}},
}
