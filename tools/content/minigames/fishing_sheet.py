"""Fishing's sprite sheet (Minigames/Fishing/Fishing.png + .plist): the nine kinds of fish, the boat
with its fisher and bucket, the hook, the two little animations a biting and a clock fish carry
("fish_ani_jianyi_NN", "fish_ani_zengyi_NN"), the seconds a clock shows and the red flash of a bite.

Fish face left (they swim left as drawn and are mirrored to swim right) and stay under 130 units
tall, so that two of them always fit one above the other in the 530-unit band where they swim.
"""

INK = {"outline": 3.5, "outline_color": "ink"}


def eye(x, y, r=7):
    return [{"circle": [x, y, r], "fill": "white", **INK},
            {"circle": [x - 1, y, r * 0.55], "fill": "ink", "style": "flat"},
            {"circle": [x - 2, y - 2, r * 0.2], "fill": "white", "style": "flat"}]


def fish(w, h, body, fin, extra=(), smile=True):
    """A round friendly fish facing left: tail, body with a belly stripe, a fin, an eye, a smile."""
    cy = h / 2
    shapes = [
        {"polygon": [[w - 34, cy], [w - 4, cy - h * 0.36], [w - 10, cy], [w - 4, cy + h * 0.36]], "round": 6,
         "fill": fin, **INK},
        {"ellipse": [w * 0.44, cy, w * 0.40, h * 0.40], "fill": body, "style": "body", **INK},
        {"ellipse": [w * 0.44, cy + h * 0.16, w * 0.26, h * 0.12], "fill": "white 45%", "style": "flat"},
        {"polygon": [[w * 0.42, cy - h * 0.34], [w * 0.62, cy - h * 0.48], [w * 0.62, cy - h * 0.30]], "round": 4,
         "fill": fin, **INK},
        *eye(w * 0.22, cy - h * 0.08, max(5, h * 0.11)),
    ]
    if smile:
        shapes.append({"path": f"M {w * 0.10} {cy + h * 0.10} Q {w * 0.16} {cy + h * 0.2} {w * 0.22} {cy + h * 0.12}",
                       "width": 3, "fill": "ink", "style": "flat"})
    return {"size": [w, h], "shapes": shapes + list(extra)}


def teeth(w, h):
    """An open mouth with three teeth and a cross brow: a fish that bites."""
    cy = h / 2
    return [
        {"polygon": [[w * 0.06, cy + h * 0.06], [w * 0.30, cy + h * 0.06], [w * 0.24, cy + h * 0.22],
                     [w * 0.10, cy + h * 0.20]], "round": 3, "fill": "ink", **INK},
        *[{"polygon": [[w * 0.09 + 9 * i, cy + h * 0.06], [w * 0.09 + 9 * i + 8, cy + h * 0.06],
                       [w * 0.09 + 9 * i + 4, cy + h * 0.15]], "fill": "white", "style": "flat"} for i in range(3)],
        {"line": [[w * 0.14, cy - h * 0.24], [w * 0.30, cy - h * 0.16]], "width": 4, "fill": "ink", "style": "flat"},
    ]


def clock_badge(w, h):
    return [{"circle": [w * 0.46, h * 0.52, h * 0.20], "fill": "white", **INK},
            {"line": [[w * 0.46, h * 0.52], [w * 0.46, h * 0.40]], "width": 3, "fill": "ink", "style": "flat"},
            {"line": [[w * 0.46, h * 0.52], [w * 0.54, h * 0.56]], "width": 3, "fill": "strawberry", "style": "flat"}]


def stripes(w, h, color):
    return [{"rect": [w * (0.34 + 0.14 * i), h * 0.22, w * 0.05, h * 0.56], "radius": 4, "fill": color,
             "style": "flat"} for i in range(2)]


def jelly(w, h, body):
    """A soft jellyfish hanging from its dome (caught by the top)."""
    return {"size": [w, h], "shapes": [
        *[{"path": f"M {w * x} {h * 0.5} Q {w * (x - 0.06)} {h * 0.72} {w * x} {h * 0.95}", "width": 5,
           "fill": f"{body} dark", "style": "flat"} for x in (0.28, 0.42, 0.58, 0.72)],
        {"path": f"M {w * 0.1} {h * 0.55} C {w * 0.1} {h * 0.02} {w * 0.9} {h * 0.02} {w * 0.9} {h * 0.55} Z",
         "fill": body, "style": "body", **INK},
        *eye(w * 0.38, h * 0.36, 6), *eye(w * 0.62, h * 0.36, 6),
        {"path": f"M {w * 0.42} {h * 0.46} Q {w * 0.5} {h * 0.52} {w * 0.58} {h * 0.46}", "width": 3,
         "fill": "ink", "style": "flat"},
    ]}


def squid(w, h):
    return {"size": [w, h], "shapes": [
        *[{"path": f"M {w * x} {h * 0.6} Q {w * (x + 0.05)} {h * 0.8} {w * x} {h * 0.96}", "width": 7,
           "fill": "strawberry light", "outline": 2, "outline_color": "ink"} for x in (0.3, 0.43, 0.57, 0.7)],
        {"egg": [w * 0.5, h * 0.36, w * 0.62, h * 0.62], "fill": "strawberry light", "style": "body", **INK},
        *eye(w * 0.38, h * 0.46, 6), *eye(w * 0.62, h * 0.46, 6),
    ]}


def sparkle_frame(i, fill, sign):
    """A little sign that bobs and glows beside the fish (four frames)."""
    s = 1.0 + 0.12 * (i % 2) - 0.06 * (i // 2)
    return {"size": [44, 44], "shapes": [
        {"circle": [22, 22, 15 * s], "fill": f"{fill} 35%", "style": "flat"},
        {"text": sign, "at": [22, 22 - i % 2 * 2], "size": 30 * s, "fill": fill, "outline": 4,
         "outline_color": "white"}]}


def seconds(text, fill):
    return {"size": [120, 64], "shapes": [
        {"text": text, "at": [60, 34], "size": 46, "fill": fill, "outline": 5, "outline_color": "white"}]}


BOAT = {"size": [240, 180], "shapes": [
    # the rod from the fisher's hands to its tip at the boat's top left
    {"line": [[112, 86], [5, 15]], "width": 6, "fill": "chocolate", "style": "flat"},
    {"circle": [5, 15, 4], "fill": "strawberry", "style": "flat"},
    # the fisher: a little bear in a sailor's hat
    {"circle": [130, 70, 26], "fill": "chocolate light", "style": "body", **INK},
    {"circle": [112, 48, 9], "fill": "chocolate light", **INK},
    {"circle": [148, 48, 9], "fill": "chocolate light", **INK},
    {"rect": [110, 38, 40, 12], "radius": 5, "fill": "white", **INK},
    *eye(122, 68, 4), *eye(140, 68, 4),
    {"ellipse": [131, 80, 8, 6], "fill": "cream", "style": "flat"},
    {"circle": [131, 78, 3], "fill": "ink", "style": "flat"},
    # the bucket at the back of the boat
    {"polygon": [[172, 70], [206, 70], [200, 100], [178, 100]], "round": 3, "fill": "sky", "style": "body", **INK},
    {"ellipse": [189, 70, 17, 5], "fill": "sky dark", **INK},
    # the hull riding on the water
    {"path": "M 6 96 L 234 96 C 226 140 200 172 160 176 L 70 176 C 36 172 14 140 6 96 Z", "fill": "strawberry",
     "style": "body", **INK},
    {"rect": [2, 90, 236, 14], "radius": 7, "fill": "cream", **INK},
    {"circle": [70, 134, 10], "fill": "white", **INK, "repeat": [[0, 0], [50, 0], [100, 0]]},
]}
HOOK = {"size": [34, 52], "shapes": [
    {"rect": [13, 0, 8, 8], "radius": 3, "fill": "steel", **INK},
    {"path": "M 17 6 L 17 34 C 17 48 4 48 4 36", "width": 5, "fill": "steel light", "outline": 2.5,
     "outline_color": "ink"},
    {"polygon": [[1, 40], [8, 34], [9, 42]], "fill": "steel light", "outline": 2, "outline_color": "ink"},
]}
# The bite's flash: a red glow along the screen's edges, clear in the middle.
ATTACK = {"size": [320, 480], "shapes": [
    {"rect": [0, 0, 320, 480], "fill": "strawberry 60%", "width": 36, "outline": 0, "style": "flat"},
    {"rect": [36, 36, 248, 408], "radius": 40, "fill": "strawberry 25%", "width": 24, "outline": 0, "style": "flat"},
]}

PICTURES = {
    "fishing_ani_fiah_01": fish(120, 76, "sky", "sky dark"),
    "fishing_ani_fiah_02": fish(96, 60, "butter", "butter dark"),
    "fishing_ani_fiah_03": jelly(90, 110, "grape light"),
    "fishing_ani_fiah_04": fish(130, 84, "steel", "steel dark", teeth(130, 84), smile=False),
    "fishing_ani_fiah_05": fish(150, 96, "grape", "grape dark", teeth(150, 96), smile=False),
    "fishing_ani_fiah_06": fish(110, 72, "mint", "mint dark", clock_badge(110, 72)),
    "fishing_ani_fiah_07": fish(124, 80, "mint light", "mint dark", [*stripes(124, 80, "white 70%"),
                                                                      *clock_badge(124, 80)]),
    "fishing_ani_fiah_08": squid(84, 118),
    "fishing_ani_fiah_09": fish(110, 70, "butter light", "strawberry", [
        {"star": [60, 30, 9], "inner": 0.5, "round": 1, "fill": "white", "style": "flat"},
        {"star": [78, 44, 6], "inner": 0.5, "round": 1, "fill": "white", "style": "flat"}]),
    "fishing_ani_chuang": BOAT,
    "fishing_ani_hook": HOOK,
    "fish_add_5s": seconds("+5s", "mint dark"),
    "fish_add_10s": seconds("+10s", "mint dark"),
    "fish_sub_5s": seconds("-5s", "strawberry"),
    "fish_sub_10s": seconds("-10s", "strawberry"),
    "fish_attack_effect": ATTACK,
}
for frame in range(1, 5):
    PICTURES[f"fish_ani_jianyi_{frame:02d}"] = sparkle_frame(frame - 1, "strawberry", "!")
    PICTURES[f"fish_ani_zengyi_{frame:02d}"] = sparkle_frame(frame - 1, "mint dark", "+")

SET = {
    "folder": "Minigames/Fishing",
    "about": "Sprite frames of fishing.",
    "pictures": PICTURES,
    "sheets": {"Fishing": {"pictures": "*", "trim": False, "padding": 2}},
}
