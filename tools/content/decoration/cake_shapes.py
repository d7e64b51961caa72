"""The nine cake shapes of the decoration window's cake and cream coats. The geometry is the baking
station's (tools/content/baking/cakes.py), so the coats fit the finished cake picture
for picture. Imported by the descriptions beside it. Coordinates: top left, y down.
"""

from tools.content.baking.cakes import DEPTH, SHAPES, SPONGE, W, _place, _solid, height, parts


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


def _face_pearls(shape, unit, lift, round_):
    """The piped pearls round the edge of one top face as it is drawn, so that a pearl at a
    rounded tip sits on the tip's curve, not beyond it."""
    from tools.art import painter  # here, so that the checks can read the shapes without numpy

    face = _place(unit, shape, 1.0, lift)
    edge = painter.rounded_corner_points(face, round_)
    return [[round(x, 2), round(y, 2)] for x, y in edge[:: max(1, len(face) // 14)]]


def pearls(n):
    """Where the pearls of cake n's coat sit, face after face."""
    shape = SHAPES[n - 1]
    return [pearl for unit, lift, round_ in parts(shape) for pearl in _face_pearls(shape, unit, lift, round_)]


def cream_top(n):
    """The see-through top of the coat: a glossy shine and piped pearls round each top face."""
    shape = SHAPES[n - 1]
    shapes = []
    for unit, lift, round_ in parts(shape):
        shapes.append({"polygon": _place(unit, shape, 0.62, lift, -4), "fill": "white 28%", "style": "flat"})
        for x, y in _face_pearls(shape, unit, lift, round_):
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
