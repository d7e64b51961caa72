"""The nine cake shapes, in the geometry of the baking station's cakes (tools/content/baking/cakes.py),
so that the decoration window's cake and the cream coats fit the finished cake picture for picture.
Loaded by path by the descriptions beside it. Coordinates: top left, y down.
"""

import math

SHAPES = ["round", "heart", "star", "square", "flower", "two-tier", "bear", "oval", "castle"]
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


def cake(n):
    """The baked cake n: golden sponge with a lighter top (the baking station's finished cake)."""
    shape = SHAPES[n - 1]
    return {"size": [W, height(shape)], "shapes": _solid(shape, "butter light", SPONGE)}


def cake_shadow(n):
    shape = SHAPES[n - 1]
    return {"size": [W, height(shape)], "shapes": [
        {"polygon": _place(unit, shape, 1.04, lift, DEPTH + 6), "round": round_, "fill": "ink 22%", "style": "flat"}
        for unit, lift, round_ in parts(shape)]}


def cream_base(n):
    """The cream coat of cake n, white so that the game can tint it in any cream colour: the whole
    cake covered, with drips running down its sides."""
    shape = SHAPES[n - 1]
    shapes = _solid(shape, "white", "#ECECEC", 1.0, 3.0)
    for unit, lift, _ in parts(shape):
        edge = _place(unit, shape, 1.0, lift, 0)
        lowest = sorted(edge, key=lambda p: -p[1])[: max(3, len(edge) // 3)]
        for i, (x, y) in enumerate(sorted(lowest)[1::2]):
            length = 14 + (i * 7) % 18
            shapes.append({"rect": [x - 6, y - 2, 12, length], "radius": 6, "fill": "white", "outline": 0})
            shapes.append({"circle": [x, y + length - 4, 6.5], "fill": "white", "outline": 0})
    return {"size": [W, height(shape)], "shapes": shapes}


def cream_top(n):
    """The see-through top of the coat: a glossy shine and piped pearls round each top face."""
    shape = SHAPES[n - 1]
    shapes = []
    for unit, lift, _ in parts(shape):
        face = _place(unit, shape, 1.0, lift)
        shapes.append({"polygon": _place(unit, shape, 0.62, lift, -4), "fill": "white 28%", "style": "flat"})
        for x, y in face[:: max(1, len(face) // 14)]:
            shapes.append({"circle": [x, y, 5], "fill": "white 70%", "outline": 1.5, "outline_color": "ink 25%"})
    return {"size": [W, height(shape)], "shapes": shapes}


def top_faces(n):
    """The cake's top faces as rectangles (x, y, w, h) in node space (origin bottom left, y up):
    where decorations stay on the cake."""
    shape = SHAPES[n - 1]
    h = height(shape)
    rects = []
    for unit, lift, _ in parts(shape):
        face = _place(unit, shape, 1.0, lift)
        xs, ys = [p[0] for p in face], [p[1] for p in face]
        rects.append([round(min(xs)), round(h - max(ys)), round(max(xs) - min(xs)), round(max(ys) - min(ys))])
    return rects
