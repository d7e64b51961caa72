"""Where the candle and the batter bowl go for each cake shape (Config/CreamShell.json) and where the
flame sits on each candle (Config/Candle.json), measured on the pictures of cakes.py. The cream
shells' own offsets (PosX, PosY) belong to the decoration station and are kept as they are.

- CandlePosX/Y: the candle's foot stands on the middle of the cake's top; the candle window's layout
  stands cakes on their bottom edge and places the candle for the round cake, so a row is the
  difference from the round cake.
- BowlPosX/Y: the bowl's middle in the baking window, so that the stream from its tilted rim lands
  on the middle of the mould's top (the mould stands on the tray 44 above its middle's 110 below,
  the tray's middle at y 118).
- Candle PosX/PosY: the wick's tip in the candle picture, from its bottom left.
"""

from tools.content.baking import cakes

CREAM_SHELLS = [  # ID, Name, Tag, PosX, PosY
    (1, "round cake, orange cream", 401, 0, 4), (2, "heart cake, lemon cream", 402, 0, 2),
    (3, "star cake, peach cream", 403, 0, 2), (4, "square cake, strawberry cream", 404, 0, 4),
    (5, "flower cake, pink cream", 405, 0, 4), (6, "two-tier cake, lilac cream", 406, 0, 6),
    (7, "bear cake, violet cream", 407, 0, 4), (8, "oval cake, grape cream", 408, 0, 2),
    (9, "castle cake, sky cream", 409, 0, 6),
]
CANDLE_NAMES = ["red stick candle", "striped candle", "spiral candle", "star candle", "heart candle",
                "number one candle", "flower candle", "rainbow candle", "short fat candle"]
# The stream leaves the tilted bowl 127 right of and 14 below its middle and falls about 100.
BOWL_X = 320 - 127
BOWL_ABOVE_MOULD = 14 + 100
MOULD_FOOT = 118 - 110 + 44


def top_above_foot(n):
    """How far the middle of the cake's top face is above the bottom of its picture."""
    shape = cakes.SHAPES[n - 1]
    return round(cakes.height(shape) - cakes.top_centre(shape))


def cream_shell(row):
    n, name, tag, x, y = row
    return {"ID": n, "Name": name, "Tag": tag, "PosX": x, "PosY": y, "CandlePosX": 0,
            "CandlePosY": top_above_foot(n) - top_above_foot(1), "BowlPosX": BOWL_X,
            "BowlPosY": MOULD_FOOT + top_above_foot(n) + BOWL_ABOVE_MOULD}


def candle(n):
    x, y = cakes.wick_tip(n)
    return {"ID": n, "Name": CANDLE_NAMES[n - 1], "Tag": 1000 + n, "PosX": x, "PosY": y}


TABLES = {
    "Config/CreamShell.json": [cream_shell(row) for row in CREAM_SHELLS],
    "Config/Candle.json": [candle(n) for n in range(1, 10)],
}
