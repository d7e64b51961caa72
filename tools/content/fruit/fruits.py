"""The nine fruits, drawn once and cut into every picture the fruit and stirring stations show
(UI/Fruit/, loose files named by the fruit record):

- ani_item_fruit_<n>_1.png   the whole fruit on the chopping board (and on the shelf pages)
- ani_item_fruit_<n>_2/3/4   its left, middle and right piece: the same picture with the rest cut
                             away, so the three stacked make the whole fruit again
- ani_<name>.png             one piece falling into the bowl
- ani_<name>_1.png           a ring of pieces lying on the batter

<n> is the number inside the board pictures (it differs from the fruit type); <name> the asset
names as the fruit record spells them ("pudao" and "lizi" included).
"""

W, H = 200, 170
# The two cutting lines cross the fruit this far left and right of its middle.
CUT = 35
MIDDLE = W / 2

LEAF = {"fill": "mint", "style": "body"}
STALK = {"fill": "chocolate", "width": 6}


def blueberry():
    berries = [(70, 100, 38), (130, 100, 38), (100, 62, 36)]
    shapes = []
    for x, y, r in berries:
        shapes += [{"circle": [x, y, r], "fill": "#4B4FC4", "style": "body"},
                   {"star": [x, y - r * 0.45, r * 0.3], "points": 5, "inner": 0.45, "fill": "#2E2F8A",
                    "style": "flat"},
                   {"ellipse": [x - r * 0.4, y + r * 0.1, r * 0.16, r * 0.26], "fill": "white 45%",
                    "style": "flat"}]
    return shapes


def grape():
    rows = [(64, 58), (100, 54), (136, 58), (80, 90), (120, 90), (100, 122)]
    shapes = [{"path": "M 100 40 Q 104 20 116 10", **STALK},
              {"path": "M 108 26 Q 140 4 158 24 Q 134 40 108 26 Z", **LEAF}]
    for x, y in rows:
        shapes += [{"circle": [x, y, 24], "fill": "grape", "style": "body"},
                   {"ellipse": [x - 8, y - 8, 5, 8], "fill": "white 50%", "style": "flat"}]
    return shapes


def watermelon():
    stripes = [{"path": f"M {x} 26 Q {x + (MIDDLE - x) * 0.35 - 6} 88 {x} 150", "fill": "#1E8C5A", "width": 9,
                "outline": 0} for x in (48, 76, 100, 124, 152)]
    return [{"ellipse": [100, 88, 92, 66], "fill": "#3DBE6E", "style": "body"},
            *stripes,
            {"ellipse": [70, 60, 22, 10], "fill": "white 35%", "style": "flat", "rotate": -20},
            {"ellipse": [100, 88, 92, 66], "fill": None, "outline": 4}]


def pear():
    return [{"path": "M 100 30 Q 104 14 114 8", **STALK},
            {"path": "M 106 22 Q 134 2 150 20 Q 128 36 106 22 Z", **LEAF},
            {"path": "M 100 28 C 76 28 78 70 62 90 C 40 118 58 160 100 160 C 142 160 160 118 138 90 "
                     "C 122 70 124 28 100 28 Z", "fill": "#C8D94A", "style": "body"},
            {"ellipse": [78, 118, 9, 16], "fill": "white 45%", "style": "flat"}]


def banana():
    return [{"path": "M 22 62 C 40 150 150 160 182 92 C 186 84 176 78 170 86 C 136 128 70 122 40 58 "
                     "C 36 48 20 50 22 62 Z", "fill": "butter", "style": "body"},
            {"path": "M 40 74 C 70 126 136 130 166 98", "fill": "#E0A92E", "width": 4, "outline": 0},
            {"rect": [16, 48, 14, 18], "radius": 4, "fill": "chocolate", "style": "flat", "rotate": -20},
            {"circle": [181, 88, 5], "fill": "chocolate", "style": "flat"}]


def mango():
    return [{"path": "M 96 30 Q 100 16 112 10", **STALK},
            {"path": "M 104 24 Q 142 0 160 26 Q 132 42 104 24 Z", **LEAF},
            {"egg": [100, 96, 150, 128], "fill": "#FFA23A", "style": "body", "rotate": 90},
            {"ellipse": [136, 74, 26, 30], "fill": "strawberry 45%", "style": "flat"},
            {"ellipse": [62, 78, 10, 18], "fill": "white 40%", "style": "flat", "rotate": -20}]


def cherry():
    return [{"path": "M 62 112 Q 80 40 112 18", **STALK},
            {"path": "M 138 108 Q 124 50 112 18", **STALK},
            {"path": "M 112 22 Q 146 0 164 26 Q 134 40 112 22 Z", **LEAF},
            {"circle": [62, 118, 38], "fill": "strawberry dark", "style": "body"},
            {"circle": [138, 114, 38], "fill": "strawberry dark", "style": "body"},
            {"ellipse": [50, 104, 8, 12], "fill": "white 50%", "style": "flat"},
            {"ellipse": [126, 100, 8, 12], "fill": "white 50%", "style": "flat"}]


def strawberry():
    seeds = [{"ellipse": [x, y, 3, 5], "fill": "butter light", "style": "flat"}
             for x, y in [(66, 70), (100, 66), (134, 70), (80, 96), (120, 96), (100, 122), (62, 100), (138, 100)]]
    return [{"path": "M 100 162 C 60 150 28 100 34 64 C 38 40 66 36 100 42 C 134 36 162 40 166 64 "
                     "C 172 100 140 150 100 162 Z", "fill": "strawberry", "style": "body"},
            *seeds,
            {"path": "M 62 44 Q 80 56 100 42 Q 120 56 138 44 Q 126 30 112 34 Q 104 18 100 22 Q 96 18 88 34 "
                     "Q 74 30 62 44 Z", "fill": "mint", "style": "body"}]


def lychee():
    bumps = [{"circle": [100 + dx, 92 + dy, 5], "fill": "strawberry dark 60%", "style": "flat"}
             for dx, dy in [(-40, -20), (-14, -38), (16, -36), (40, -16), (-46, 12), (-20, -6), (10, -8),
                            (40, 14), (-30, 38), (0, 28), (28, 42), (0, 54)]]
    return [{"path": "M 100 30 Q 104 16 114 10", **STALK},
            {"circle": [100, 94, 64], "fill": "#F05C7A", "style": "body"},
            *bumps,
            {"ellipse": [72, 70, 10, 16], "fill": "white 45%", "style": "flat", "rotate": -20}]


# Board picture number -> (drawing, flesh colour for the pieces and the batter, asset name, cut-image name).
FRUITS = {
    1: (blueberry, "#6E62D8", "lanmei", "lanmei"),
    2: (grape, "#B28AF0", "putao", "pudao"),
    3: (watermelon, "#F25F7A", "xigua", "xigua"),
    4: (pear, "#F4F0B0", "li", "li"),
    5: (banana, "#FFF1B0", "xiangjiao", "xiangjiao"),
    6: (mango, "#FFC247", "mangguo", "mangguo"),
    7: (cherry, "#D8304F", "yingtao", "yingtao"),
    8: (strawberry, "#F25B7A", "caomei", "caomei"),
    9: (lychee, "#FFF6EE", "lizi", "lizhi"),
}


def cut_away(keep_from, keep_to, flesh):
    """A draw step that keeps only the columns keep_from <= x < keep_to of the painted fruit and
    shows the cut flesh, with an ink edge, along each cut."""
    def draw(canvas):
        import numpy as np
        s = canvas.scale
        left, right = int(round(keep_from * s)), int(round(keep_to * s))
        pixels = canvas.pixels
        inside = pixels[..., 3] > 0.5
        pixels[:, :left] = 0
        pixels[:, right:] = 0
        face = int(round(7 * s))
        edge = max(1, int(round(3 * s)))
        r, g, b = (int(flesh[i:i + 2], 16) / 255.0 for i in (1, 3, 5))
        ink = (0x3D / 255.0, 0x2C / 255.0, 0x2E / 255.0)
        for start, step in ((left, 1), (right - 1, -1)):
            if start <= 0 or start >= canvas.width_px - 1:
                continue
            for offset in range(face):
                column = start + step * offset
                colour = ink if offset < edge else (r, g, b)
                mask = inside[:, column]
                pixels[mask, column, :3] = colour
                pixels[mask, column, 3] = 1.0
    return draw


def piece(flesh, seed="ink"):
    """One bite-sized piece: a rounded wedge showing the cut flesh."""
    return {"size": [70, 62], "shapes": [
        {"path": "M 8 50 Q 6 14 36 8 Q 64 12 62 50 Q 36 58 8 50 Z", "fill": flesh, "style": "body"},
        {"ellipse": [24, 28, 5, 8], "fill": "white 45%", "style": "flat"},
        {"ellipse": [42, 36, 3, 4], "fill": f"{seed} 60%", "style": "flat"},
    ]}


def pieces_on_batter(flesh):
    """A ring of pieces lying on the batter, seen from the side."""
    spots = [(40, 52), (84, 40), (130, 44), (176, 52), (62, 70), (110, 68), (156, 72)]
    shapes = []
    for index, (x, y) in enumerate(spots):
        shapes.append({"path": "M -24 14 Q -26 -10 0 -14 Q 26 -10 24 14 Q 0 20 -24 14 Z", "fill": flesh,
                       "style": "body", "move": [x, y], "rotate": (index * 37) % 50 - 25})
    return {"size": [220, 96], "shapes": shapes}


def pictures():
    result = {}
    for number, (draw, flesh, drop_name, cut_name) in FRUITS.items():
        whole = draw()
        base = f"Fruit/ani_item_fruit_{number}_"
        result[base + "1"] = {"size": [W, H], "shapes": whole}
        for number_of_piece, (keep_from, keep_to) in enumerate(
                [(0, MIDDLE - CUT), (MIDDLE - CUT, MIDDLE + CUT), (MIDDLE + CUT, W)], start=2):
            result[base + str(number_of_piece)] = {"size": [W, H], "shapes": whole,
                                                   "draw": cut_away(keep_from, keep_to, flesh)}
        result[f"Fruit/ani_{drop_name}"] = piece(flesh)
        result[f"Fruit/ani_{cut_name}_1"] = pieces_on_batter(flesh)
    return result


SET = {
    "folder": "UI",
    "about": "The nine fruits of the fruit and stirring stations.",
    "pictures": pictures(),
}
