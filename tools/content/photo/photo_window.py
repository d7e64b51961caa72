"""The photo station's and the eating table's pictures.

- Bg/paizhao_bg5.jpg: the photo studio backdrop both stations stand the cake before (a pale wall
  with bunting, a sunny window and two potted flowers), stretched to the screen.
- UI/PhotoWindow sheet: the table the cake stands on, the camera, eat, Return and Next buttons.
- UI/EatWindow sheet: the same table, the round clock with its hand, its digits "shijianbiao0"
  to "shijianbiao9", the "ready" and "go" signs, the time bar, the bite brush and the Return and
  Refresh buttons.
"""

W, H = 640, 960
INK = {"outline": 3, "outline_color": "ink"}
DIGIT_SEGMENTS = {
    # Seven rounded bars per digit: a, b, c, d, e, f, g (top, upper right, lower right, bottom,
    # lower left, upper left, middle).
    0: "abcdef", 1: "bc", 2: "abged", 3: "abgcd", 4: "fgbc", 5: "afgcd", 6: "afgedc", 7: "abc", 8: "abcdefg",
    9: "abcdfg",
}


def backdrop():
    shapes = [{"rect": [0, 0, W, H], "fill": "strawberry pale", "outline": 0}]
    shapes += [{"rect": [x, 0, 40, H], "fill": "white 30%", "outline": 0} for x in range(0, W, 80)]
    shapes += [
        {"rect": [360, 120, 220, 190], "radius": 20, "fill": "sky light", "style": "body"},
        {"line": [[470, 126], [470, 304]], "width": 8, "fill": "white", "style": "flat"},
        {"line": [[366, 215], [574, 215]], "width": 8, "fill": "white", "style": "flat"},
        {"circle": [420, 170, 26], "fill": "butter light", "style": "flat"},
        {"path": "M 0 80 Q 320 170 640 80", "width": 5, "fill": "ink 60%", "outline": 0},
    ]
    for i, x in enumerate(range(30, W, 64)):
        y = 80 + 90 * (1 - ((x - 320) / 320) ** 2) * 0.95
        shapes.append({"polygon": [[x - 22, y], [x + 22, y], [x, y + 44]], "round": 4,
                       "fill": ["butter", "mint", "sky", "grape", "strawberry"][i % 5], "style": "body"})
    for x in (70, 570):
        shapes += [
            {"rect": [x - 34, 520, 68, 60], "radius": 10, "fill": "chocolate light", "style": "body"},
            {"circle": [x, 480, 34], "fill": "mint", "style": "body"},
            {"circle": [x - 6, 470, 14], "fill": "strawberry light", "style": "flat"},
        ]
    return {"size": [W, H], "jpeg": True, "shapes": shapes}


def table(top):
    """The table's top edge lies `top` units below the picture's top."""
    return {"size": [W, 300], "shapes": [
        {"rect": [-10, top, W + 20, 300], "fill": "butter light", "outline": 0},
        *[{"rect": [x, top + 26, 40, 300], "fill": "butter 45%", "outline": 0} for x in range(20, W, 100)],
        {"rect": [-10, top - 6, W + 20, 32], "radius": 12, "fill": "butter", "style": "body",
         "shadow": {"dy": 6, "blur": 5}},
    ]}


def round_button(fill, icon, size=116):
    c = size / 2
    return {"size": [size, size + 4], "shapes": [
        {"circle": [c, c, c - 6], "fill": fill, "style": "body", "shadow": {"dy": 5, "blur": 4}},
        *icon,
    ]}


ARROW_LEFT = [{"polygon": [[74, 32], [74, 84], [34, 58]], "round": 5, "fill": "white", "outline": 0}]
ARROW_RIGHT = [{"polygon": [[42, 32], [42, 84], [82, 58]], "round": 5, "fill": "white", "outline": 0}]
CAMERA = [
    {"rect": [24, 40, 68, 46], "radius": 9, "fill": "white", **INK},
    {"rect": [42, 30, 28, 14], "radius": 4, "fill": "white", **INK},
    {"circle": [58, 63, 15], "fill": "sky", **INK},
    {"circle": [53, 58, 5], "fill": "white 80%", "style": "flat"},
]
FORK_AND_CAKE = [
    {"polygon": [[26, 84], [90, 84], [90, 58], [26, 66]], "round": 4, "fill": "cream", **INK},
    {"polygon": [[26, 66], [90, 58], [90, 50], [26, 58]], "round": 3, "fill": "strawberry light", **INK},
    {"circle": [70, 44, 8], "fill": "strawberry", **INK},
]
REFRESH = [
    {"path": "M 84 58 C 84 90 34 90 32 58 C 32 30 60 24 74 36", "width": 10, "fill": "white", "outline": 0},
    {"polygon": [[62, 22], [84, 34], [64, 48]], "round": 3, "fill": "white", "outline": 0},
]


def digit(n):
    w, h, t = 56, 88, 12
    bars = {
        "a": [8, 2, w - 16, t], "d": [8, h - t - 2, w - 16, t], "g": [8, h / 2 - t / 2, w - 16, t],
        "f": [2, 8, t, h / 2 - 10], "b": [w - t - 2, 8, t, h / 2 - 10],
        "e": [2, h / 2 + 2, t, h / 2 - 10], "c": [w - t - 2, h / 2 + 2, t, h / 2 - 10],
    }
    return {"size": [w, h], "shapes": [{"rect": bars[s], "radius": 5, "fill": "strawberry", **INK}
                                       for s in DIGIT_SEGMENTS[n]]}


def sign(text, fill):
    return {"size": [300, 130], "shapes": [
        {"rect": [8, 8, 284, 114], "radius": 54, "fill": fill, "style": "body", "shadow": {"dy": 5, "blur": 4}},
        {"text": text, "at": [150, 63], "size": 64, "bold": True, "anchor": "mm", "fill": "white", "outline": 0},
    ]}


CLOCK = {"size": [170, 170], "shapes": [
    {"circle": [85, 85, 78], "fill": "white", "style": "body", "shadow": {"dy": 5, "blur": 4}},
    {"circle": [85, 85, 66], "fill": "butter pale", "outline": 0},
    *[{"circle": [85, 27, 5], "fill": "ink 50%", "style": "flat", "rotate": a, "origin": [85, 85]}
      for a in range(0, 360, 30)],
    {"rect": [70, 0, 30, 14], "radius": 6, "fill": "strawberry", "style": "body"},
]}
# Turns about its own middle, which the layout sets on the clock's middle.
CLOCK_HAND = {"size": [20, 120], "shapes": [
    {"rect": [6, 8, 8, 56], "radius": 4, "fill": "ink", "outline": 0},
    {"circle": [10, 60, 8], "fill": "strawberry", "style": "flat"},
]}
TIME_BAR = {"size": [300, 26], "shapes": [
    {"rect": [2, 2, 296, 22], "radius": 11, "fill": "mint", "outline": 0},
    {"rect": [10, 5, 280, 6], "radius": 3, "fill": "white 50%", "outline": 0},
]}
TIME_BAR_BACK = {"size": [320, 44], "shapes": [
    {"rect": [4, 4, 312, 36], "radius": 18, "fill": "white", "style": "body"},
    {"rect": [12, 10, 296, 24], "radius": 12, "fill": "ink 15%", "outline": 0},
]}
# The bite: a round, soft-edged stamp (its alpha is what is taken away).
BRUSH = {"size": [72, 72], "shapes": [
    {"circle": [36, 36, 33], "fill": "white 60%", "outline": 0},
    {"circle": [36, 36, 27], "fill": "white", "outline": 0},
]}

PHOTO_TABLE_TOP = 60
EAT_TABLE_TOP = 150
BACKDROP = {"folder": "UI", "about": "The stations' shared backdrop.", "pictures": {"Bg/paizhao_bg5": backdrop()},
            "sheets": {}}

PHOTO = {
    "photo_table": table(PHOTO_TABLE_TOP),
    "photo_btn_camera": round_button("sky", CAMERA, 128),
    "photo_btn_eat": round_button("mint", FORK_AND_CAKE, 128),
    "photo_btn_return": round_button("strawberry", ARROW_LEFT),
    "photo_btn_next": round_button("strawberry", ARROW_RIGHT),
}
EAT = {
    "eat_table": table(EAT_TABLE_TOP),
    "eat_clock": CLOCK,
    "eat_clock_hand": CLOCK_HAND,
    "eat_timebar": TIME_BAR,
    "eat_timebar_back": TIME_BAR_BACK,
    "ready": sign("Ready?", "grape"),
    "go": sign("Go!", "strawberry"),
    "clean_brush": BRUSH,
    "eat_btn_return": round_button("strawberry", ARROW_LEFT),
    "eat_btn_refresh": round_button("mint", REFRESH),
    **{f"shijianbiao{n}": digit(n) for n in range(10)},
}

SET = {
    "folder": "UI",
    "about": "Pictures of the photo station (row 12) and the eating table (row 13), and their backdrop.",
    "pictures": {**BACKDROP["pictures"], **PHOTO, **EAT},
    "sheets": {
        "PhotoWindow": {"pictures": list(PHOTO), "trim": True, "padding": 2},
        "EatWindow": {"pictures": list(EAT), "trim": True, "padding": 2},
    },
}
