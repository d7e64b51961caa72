"""The nine cake shapes and everything drawn from them: the moulds, the batter in them as it bakes,
the finished cakes and their shadows, the saucers and the candles. Imported by the
descriptions beside it.

A shape is a top face seen from the front and a little above (its depth squashed), standing on a
side band; every picture of one shape shares that silhouette. Coordinates are those of the
picture pipeline: top left, y down.
"""

import math

SHAPES = ["round", "heart", "star", "square", "flower", "two-tier", "bear", "oval", "castle"]
MOULD_COLOURS = ["strawberry", "sky", "butter", "mint", "grape", "strawberry light", "sky dark", "butter dark",
                 "mint dark"]
# The batter from raw to burnt: poured, then the four baking pictures.
BATTER = {"_dao": "#F5E2BE", "_kao_1": "#F7D9A0", "_kao_2": "butter light", "_kao_3": "#E8A25A",
          "_kao_4": "chocolate"}
SPONGE = "#F2B872"

W = 220          # width of a mould or cake picture, design units
FACE = 0.5       # how much the top face is squashed: we look at it from a little above
DEPTH = 46       # height of the side band
MARGIN = 8


def _circle(cx, cy, r, n=36, ry=None):
    ry = r if ry is None else ry
    return [(cx + r * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n)) for i in range(n)]


def _heart(n=48):
    points = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        points.append((x / 17, -y / 15))
    return points


def _star():
    return [((1.0 if i % 2 == 0 else 0.52) * math.sin(math.pi * i / 5),
             -(1.0 if i % 2 == 0 else 0.52) * math.cos(math.pi * i / 5)) for i in range(10)]


def _flower(n=60):
    return [((0.8 + 0.2 * math.cos(6 * 2 * math.pi * i / n)) * math.cos(2 * math.pi * i / n),
             (0.8 + 0.2 * math.cos(6 * 2 * math.pi * i / n)) * math.sin(2 * math.pi * i / n)) for i in range(n)]


def _square():
    return [(-0.9, -0.9), (0.9, -0.9), (0.9, 0.9), (-0.9, 0.9)]


def parts(shape):
    """The shape's layers, back to front: (unit outline, lift in units of the side band, corner
    softness). A unit outline spans -1..1."""
    if shape == "round":
        return [(_circle(0, 0, 1), 0, 0)]
    if shape == "heart":
        return [(_heart(), 0, 0)]
    if shape == "star":
        return [(_star(), 0, 6)]
    if shape == "square":
        return [(_square(), 0, 22)]
    if shape == "flower":
        return [(_flower(), 0, 0)]
    if shape == "two-tier":
        return [(_circle(0, 0, 1), 0, 0), (_circle(0, -0.1, 0.62), 1.0, 0)]
    if shape == "bear":
        return [(_circle(-0.62, -0.72, 0.36), 0, 0), (_circle(0.62, -0.72, 0.36), 0, 0),
                (_circle(0, 0.08, 0.9), 0, 0)]
    if shape == "oval":
        return [(_circle(0, 0, 1, ry=0.72), 0, 0)]
    if shape == "castle":
        towers = [(_square(), 0, 16)]
        for x in (-0.66, 0.66):
            towers.append((_circle(x, -0.45, 0.28), 1.0, 0))
        return towers
    raise ValueError(shape)


def _lift_max(shape):
    return max(lift for _, lift, _ in parts(shape))


def height(shape):
    """Picture height of a mould or cake of the shape."""
    return int(W * FACE + DEPTH * (1 + _lift_max(shape)) + 2 * MARGIN)


def _place(outline, shape, scale=1.0, lift=0.0, drop=0.0):
    half = (W - 2 * MARGIN) / 2
    top = MARGIN + DEPTH * _lift_max(shape) + half * FACE
    return [[round(W / 2 + x * half * scale, 2), round(top + y * half * FACE * scale - lift * DEPTH + drop, 2)]
            for x, y in outline]


def _solid(shape, top, side, scale=1.0, outline=3.5, shade=True):
    """The shape as a solid: each layer's side band (outlined bottom, then filled), then its top."""
    shapes = []
    for unit, lift, round_ in parts(shape):
        bottom = _place(unit, shape, scale, lift, DEPTH)
        shapes.append({"polygon": bottom, "round": round_, "fill": side, "outline": outline,
                       "shadow": {"dy": 4, "blur": 4} if lift == 0 else False})
        for step in range(DEPTH, 0, -3):
            shapes.append({"polygon": _place(unit, shape, scale, lift, step), "round": round_, "fill": side,
                           "outline": 0})
        shapes.append({"polygon": _place(unit, shape, scale, lift), "round": round_, "fill": top,
                       "outline": outline, "highlight": shade, "shade": False})
    return shapes


def _inner(shape, fill, scale=0.84, drop=6, style="flat"):
    return [{"polygon": _place(unit, shape, scale, lift, drop), "round": round_ * scale, "fill": fill,
             "style": style} for unit, lift, round_ in parts(shape)]


def mould(n):
    """The empty mould n (1-9): a bright silicone tin, hollow inside."""
    shape, colour = SHAPES[n - 1], MOULD_COLOURS[n - 1]
    return {"size": [W, height(shape)],
            "shapes": _solid(shape, f"{colour} light", colour) + _inner(shape, f"{colour} dark 60%")}


def mould_shadow(n):
    shape = SHAPES[n - 1]
    return {"size": [W, height(shape)], "shapes": [
        {"polygon": _place(unit, shape, 1.04, lift, DEPTH + 6), "round": round_, "fill": "ink 22%", "style": "flat"}
        for unit, lift, round_ in parts(shape)]}


def batter(n, stage):
    """Mould n holding its batter at a stage of BATTER: it rises and browns as it bakes."""
    shape, colour = SHAPES[n - 1], MOULD_COLOURS[n - 1]
    fill = BATTER[stage]
    rise = {"_dao": 0, "_kao_1": 2, "_kao_2": 5, "_kao_3": 9, "_kao_4": 9}[stage]
    shapes = _solid(shape, f"{colour} light", colour)
    shapes += _inner(shape, fill, 0.86, 6 - rise, "body")
    if stage == "_dao":
        shapes += [{"circle": [W / 2 - 30, height(shape) / 2 - 8, 4], "fill": "white 70%", "style": "flat"},
                   {"circle": [W / 2 + 24, height(shape) / 2 - 4, 3], "fill": "white 70%", "style": "flat"}]
    if stage == "_kao_4":
        shapes += [{"ellipse": [W / 2 + dx, height(shape) / 2 - 10 + dy, 12, 5], "fill": "ink 55%", "style": "flat"}
                   for dx, dy in [(-40, 0), (10, -6), (36, 8), (-8, 12)]]
    return {"size": [W, height(shape)], "shapes": shapes}


def cake(n):
    """The baked cake n out of its mould: golden sponge with a lighter top."""
    shape = SHAPES[n - 1]
    return {"size": [W, height(shape)], "shapes": _solid(shape, "butter light", SPONGE)}


def cake_shadow(n):
    return mould_shadow(n)


# ----- saucers -----

SAUCER_W, SAUCER_H = 320, 110
SAUCERS = [
    ("white", "sky", "dots"), ("strawberry pale", "strawberry", "hearts"), ("butter pale", "butter", "stars"),
    ("mint pale", "mint", "stripes"), ("sky pale", "sky", "waves"), ("grape light", "grape", "dots"),
    ("cream", "chocolate light", "scallops"), ("white", "strawberry", "stripes"), ("butter light", "mint", "flowers"),
]


def saucer(n, width=SAUCER_W):
    """Saucer n: a wide plate with a rim and its own pattern."""
    face, rim, pattern = SAUCERS[n - 1]
    s = width / SAUCER_W
    cx, cy = SAUCER_W / 2, 52
    shapes = [
        {"ellipse": [cx, cy + 14, 154, 40], "fill": rim, "style": "body", "shadow": {"dy": 5, "blur": 4}},
        {"ellipse": [cx, cy, 156, 44], "fill": face, "style": "body"},
        {"ellipse": [cx, cy + 2, 108, 26], "fill": f"{rim} 35%", "style": "flat"},
    ]
    marks = [(cx + 132 * math.cos(a), cy + 36 * math.sin(a)) for a in [math.pi * (0.15 + 0.14 * i) for i in range(6)]]
    marks += [(cx + 132 * math.cos(a), cy + 36 * math.sin(a)) for a in [math.pi * (1.1 + 0.16 * i) for i in range(6)]]
    for x, y in marks:
        if pattern == "dots":
            shapes.append({"circle": [x, y, 5], "fill": rim, "style": "flat"})
        elif pattern == "hearts":
            shapes.append({"heart": [x, y, 14], "fill": rim, "style": "flat"})
        elif pattern == "stars":
            shapes.append({"star": [x, y, 8], "fill": rim, "style": "flat"})
        elif pattern == "flowers":
            shapes.append({"circle": [x, y, 6], "fill": "strawberry light", "style": "flat"})
            shapes.append({"circle": [x, y, 2.5], "fill": "butter", "style": "flat"})
        elif pattern == "scallops":
            shapes.append({"ellipse": [x, y, 8, 4], "fill": rim, "style": "flat"})
    if pattern == "stripes":
        shapes.append({"ellipse": [cx, cy, 142, 39], "fill": rim, "width": 5, "style": "flat"})
    if pattern == "waves":
        shapes.append({"path": f"M {cx - 130} {cy + 6} Q {cx - 65} {cy + 34} {cx} {cy + 30} "
                               f"Q {cx + 65} {cy + 34} {cx + 130} {cy + 6}", "width": 5, "fill": rim, "style": "flat"})
    picture = {"size": [SAUCER_W, SAUCER_H], "shapes": shapes}
    return picture if s == 1 else scaled(picture, s)


# ----- candles -----

CANDLE_W = 64
# (height of the candle's body, what it looks like)
CANDLES = [(150, "stick"), (150, "stripes"), (146, "spiral"), (138, "star"), (134, "heart"), (142, "one"),
           (130, "flower"), (150, "rainbow"), (98, "fat")]
WICK = 16
CANDLE_FOOT = 8


def candle_height(n):
    return CANDLES[n - 1][0] + WICK + CANDLE_FOOT + 12


def wick_tip(n):
    """The wick's tip in the candle picture, x from the left and y from the bottom (node space)."""
    return CANDLE_W // 2, candle_height(n) - 10


def candle(n, scale=1.0):
    """Candle n: its body, its own decoration and a wick (the flame is lit elsewhere)."""
    body, look = CANDLES[n - 1]
    h = candle_height(n)
    top = h - CANDLE_FOOT - body
    cx = CANDLE_W / 2
    width = 44 if look == "fat" else 26
    left = cx - width / 2
    colours = {"stick": "strawberry", "stripes": "white", "spiral": "sky light", "star": "butter", "heart": "strawberry",
               "one": "sky", "flower": "mint", "rainbow": "white", "fat": "grape light"}
    shapes = [{"line": [[cx, top + 2], [cx, top - WICK + 2]], "width": 4, "fill": "ink", "style": "flat"},
              {"rect": [left, top, width, body], "radius": 8, "fill": colours[look], "style": "body"}]
    if look == "stripes":
        shapes += [{"polygon": [[left, top + y], [left + width, top + y - 14], [left + width, top + y - 4],
                                [left, top + y + 10]], "fill": "strawberry", "style": "flat"}
                   for y in range(18, body, 26)]
    elif look == "spiral":
        shapes += [{"path": f"M {left + 2} {top + y} Q {cx} {top + y - 16} {left + width - 2} {top + y - 8}",
                    "width": 5, "fill": "grape", "style": "flat"} for y in range(22, body, 22)]
    elif look == "rainbow":
        bands = ["strawberry", "butter", "mint", "sky", "grape"]
        step = body / len(bands)
        shapes += [{"rect": [left + 3, top + i * step + 3, width - 6, step - 2], "radius": 4, "fill": c,
                    "style": "flat"} for i, c in enumerate(bands)]
    elif look == "star":
        shapes.append({"star": [cx, top + 34, 26], "fill": "butter dark", "style": "body", "round": 2})
    elif look == "heart":
        shapes.append({"heart": [cx, top + 40, 44], "fill": "strawberry light", "style": "body"})
    elif look == "one":
        shapes.append({"text": "1", "at": [cx, top + body / 2], "size": 44, "bold": True, "anchor": "mm",
                       "fill": "white", "style": "flat"})
    elif look == "flower":
        shapes += [{"circle": [cx + 14 * math.cos(a), top + 34 + 14 * math.sin(a), 9], "fill": "strawberry light",
                    "style": "flat"} for a in [2 * math.pi * i / 5 for i in range(5)]]
        shapes.append({"circle": [cx, top + 34, 8], "fill": "butter", "style": "flat"})
    elif look == "fat":
        shapes += [{"circle": [cx + dx, top + dy, 5], "fill": "white 80%", "style": "flat"}
                   for dx, dy in [(-10, 20), (8, 40), (-6, 64), (12, 78)]]
    shapes.append({"ellipse": [cx, h - CANDLE_FOOT + 2, width / 2 + 8, 6], "fill": "butter dark", "style": "body"})
    picture = {"size": [CANDLE_W, h], "shapes": shapes}
    return picture if scale == 1 else scaled(picture, scale)


def scaled(picture, scale):
    w, h = picture["size"]
    return {"size": [round(w * scale), round(h * scale)],
            "shapes": [{"group": picture["shapes"], "scale": scale, "origin": [0, 0]}]}


def round_button(arrow_points, fill="strawberry"):
    """A round button with a white arrow: Return, Next, the page arrows."""
    return {"size": [104, 104], "shapes": [
        {"circle": [52, 52, 46], "fill": fill, "style": "body", "shadow": {"dy": 4, "blur": 3}},
        {"polygon": arrow_points, "round": 5, "fill": "white", "outline": 0},
    ]}


RETURN_ARROW = [[66, 28], [66, 76], [30, 52]]
NEXT_ARROW = [[38, 28], [38, 76], [74, 52]]

OK_BUTTON = {"size": [180, 100], "shapes": [
    {"rect": [6, 6, 168, 84], "radius": 40, "fill": "mint", "style": "body", "shadow": {"dy": 4, "blur": 3}},
    {"path": "M 58 50 L 80 70 L 124 30", "width": 12, "fill": "white", "style": "flat"},
]}


def kitchen_wall(colour="cream", tile="white 40%"):
    shapes = [{"rect": [0, 0, 640, 960], "fill": colour, "outline": 0}]
    for row in range(13):
        for col in range(9):
            x, y = col * 76 - (38 if row % 2 else 0), row * 76
            shapes.append({"rect": [x + 3, y + 3, 70, 70], "radius": 10, "fill": tile, "outline": 0})
    return {"size": [640, 960], "shapes": shapes}


def bench(height=300, top="strawberry", cloth="strawberry pale"):
    """The cooking bench across the bottom of a station: a checked cloth under a wooden edge."""
    shapes = [{"rect": [-10, 24, 660, height], "fill": cloth, "outline": 0}]
    shapes += [{"rect": [x + 16, 24, 32, height], "fill": f"{top} 18%", "outline": 0} for x in range(0, 640, 64)]
    shapes += [{"rect": [-10, y, 660, 32], "fill": f"{top} 18%", "outline": 0} for y in range(44, height, 64)]
    shapes.append({"rect": [-10, 8, 660, 26], "radius": 8, "fill": top, "style": "body"})
    return {"size": [640, height], "shapes": shapes}


def top_centre(shape):
    """The y of the middle of the shape's highest top face in its picture (picture coordinates)."""
    def centred(part):
        return abs(sum(x for x, _ in part[0]) / len(part[0])) < 0.2

    unit, lift, _ = max(parts(shape), key=lambda part: (centred(part), part[1]))
    points = _place(unit, shape, 1.0, lift)
    return sum(y for _, y in points) / len(points)


def thumbnail(picture, size, scale, backdrop=None):
    """`picture` scaled and centred in a picture of `size`, on a soft rounded tile when `backdrop`
    names a colour: the items a child drags are at least 80 units across."""
    w, h = size
    pw, ph = picture["size"]
    shapes = []
    if backdrop:
        shapes.append({"rect": [3, 3, w - 6, h - 6], "radius": 22, "fill": backdrop, "style": "flat"})
    shapes.append({"group": picture["shapes"], "scale": scale, "origin": [0, 0],
                   "move": [round((w - pw * scale) / 2, 2), round((h - ph * scale) / 2, 2)]})
    return {"size": [w, h], "shapes": shapes}


def shelf(width=600, height=40):
    """A wooden shelf board on two brackets."""
    return {"size": [width, height + 26], "shapes": [
        {"polygon": [[60, height - 4], [90, height - 4], [76, height + 24]], "fill": "chocolate", "style": "body"},
        {"polygon": [[width - 90, height - 4], [width - 60, height - 4], [width - 76, height + 24]],
         "fill": "chocolate", "style": "body"},
        {"rect": [6, 6, width - 12, height - 10], "radius": 8, "fill": "chocolate light", "style": "body",
         "shadow": {"dy": 5, "blur": 4}},
    ]}


def page_dot(fill):
    return {"size": [30, 30], "shapes": [{"circle": [15, 15, 11], "fill": fill, "style": "body"}]}
