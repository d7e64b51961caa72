"""The decorations a child puts on the cake, nine of each list: cream swirls, fruit, chocolates and
cards, plus the cream-shell colours of the first list. Imported by the descriptions beside it.

Pieces are drawn at the cake's own scale (the cake picture is 220 units wide and the window shows it
about twice as big), so a strawberry is 44 units here and about 90 on the screen. Coordinates: top
left, y down.
"""

# The cream colours of the cream-shell list, in the order of its items (tags 401 to 409); the game
# tints a white coat with them, these only paint the list's swatches.
CREAM_COLOURS = ["#F29D40", "#DFAF39", "#EA7A51", "#E85F4C", "#EB539A", "#C151E4", "#9F3BEF", "#7745F0", "#46A5EB"]

SWIRL_COLOURS = ["white", "strawberry light", "butter light", "mint light", "sky light", "grape light",
                 "chocolate light", "cream", "strawberry pale"]


def swirl(n):
    """A piped swirl of whipped cream: three rings getting smaller, a curled tip, a cherry on two."""
    colour = SWIRL_COLOURS[n - 1]
    shapes = [
        {"ellipse": [26, 44, 22, 9], "fill": colour, "style": "body", "shadow": {"dy": 2, "blur": 2}},
        {"ellipse": [26, 34, 17, 8], "fill": colour, "style": "body"},
        {"ellipse": [26, 25, 12, 7], "fill": colour, "style": "body"},
        {"path": "M 18 22 Q 26 4 32 10 Q 30 18 34 22 Z", "fill": colour, "style": "body"},
    ]
    if n in (3, 7):
        shapes.append({"circle": [26, 10, 7], "fill": "strawberry", "style": "body"})
    if n in (5, 9):
        shapes += [{"circle": [x, y, 2], "fill": c, "style": "flat"}
                   for x, y, c in [(16, 40, "strawberry"), (30, 44, "sky"), (36, 34, "butter"), (22, 30, "mint")]]
    return {"size": [52, 56], "shapes": shapes}


def fruit(n):
    """Fruit 1-9: strawberry, cherries, blueberries, grapes, a banana slice, a pear, a watermelon slice,
    a mango cube and a lychee."""
    body = {"style": "body"}
    if n == 1:
        shapes = [{"heart": [24, 28, 40], "rotate": 180, "fill": "strawberry", **body},
                  *[{"ellipse": [x, y, 1.6, 2.4], "fill": "butter light", "style": "flat"}
                    for x, y in [(16, 24), (24, 22), (32, 24), (20, 32), (28, 32), (24, 40)]],
                  {"star": [24, 12, 12], "inner": 0.45, "fill": "mint", **body}]
        size = [48, 50]
    elif n == 2:
        shapes = [{"path": "M 16 30 Q 22 8 30 4 M 34 32 Q 30 14 30 4", "width": 3, "fill": "mint dark",
                   "style": "flat"},
                  {"circle": [15, 36, 11], "fill": "strawberry dark", **body},
                  {"circle": [35, 38, 11], "fill": "strawberry dark", **body}]
        size = [50, 52]
    elif n == 3:
        shapes = [{"circle": [x, y, 10], "fill": "grape dark", **body} for x, y in [(14, 30), (34, 30), (24, 14)]]
        shapes += [{"star": [x, y - 5, 4], "fill": "ink 60%", "style": "flat"} for x, y in [(14, 30), (34, 30),
                                                                                                 (24, 14)]]
        size = [48, 44]
    elif n == 4:
        shapes = [{"line": [[26, 4], [26, 14]], "width": 3, "fill": "chocolate", "style": "flat"}]
        shapes += [{"circle": [x, y, 8], "fill": "grape", **body}
                   for x, y in [(16, 18), (26, 18), (36, 18), (21, 30), (31, 30), (26, 42)]]
        size = [52, 54]
    elif n == 5:
        shapes = [{"circle": [24, 24, 20], "fill": "butter pale", **body},
                  {"circle": [24, 24, 13], "fill": "cream", "style": "flat"},
                  *[{"circle": [24 + dx, 24 + dy, 2], "fill": "chocolate 70%", "style": "flat"}
                    for dx, dy in [(-5, -3), (5, -3), (0, 6)]]]
        size = [48, 48]
    elif n == 6:
        shapes = [{"egg": [24, 32, 32, 38], "fill": "mint light", **body},
                  {"line": [[24, 14], [26, 4]], "width": 3, "fill": "chocolate", "style": "flat"},
                  {"ellipse": [32, 8, 7, 3.5], "rotate": -20, "fill": "mint", "style": "body"}]
        size = [48, 52]
    elif n == 7:
        shapes = [{"path": "M 4 10 L 48 10 L 26 48 Z", "fill": "mint dark", "style": "body"},
                  {"path": "M 9 12 L 43 12 L 26 42 Z", "fill": "strawberry", "style": "flat"},
                  *[{"ellipse": [x, y, 1.5, 2.5], "fill": "ink", "style": "flat"}
                    for x, y in [(20, 18), (30, 18), (25, 26), (22, 33), (30, 30)]]]
        size = [52, 52]
    elif n == 8:
        shapes = [{"rect": [8, 10, 32, 32], "radius": 6, "fill": "butter", **body},
                  {"rect": [12, 14, 12, 10], "radius": 3, "fill": "butter light", "style": "flat"}]
        size = [48, 48]
    else:
        shapes = [{"circle": [24, 26, 18], "fill": "strawberry light", **body},
                  *[{"circle": [24 + dx, 26 + dy, 2.5], "fill": "strawberry", "style": "flat"}
                    for dx, dy in [(-8, -6), (6, -8), (-2, 2), (8, 6), (-8, 10), (2, 12)]]]
        size = [48, 48]
    return {"size": size, "shapes": shapes}


def chocolate(n):
    """Chocolates 1-9: a heart, a square, a star, a stick, a truffle, a bar piece, a drop, a curl and a
    white-chocolate heart."""
    dark, milk = "chocolate dark", "chocolate"
    body = {"style": "body"}
    if n == 1:
        shapes = [{"heart": [24, 26, 42], "fill": milk, **body}]
    elif n == 2:
        shapes = [{"rect": [6, 6, 36, 36], "radius": 5, "fill": dark, **body},
                  {"path": "M 12 24 Q 18 18 24 24 Q 30 30 36 24", "width": 3, "fill": "chocolate light",
                   "style": "flat"}]
    elif n == 3:
        shapes = [{"star": [24, 25, 22], "round": 3, "fill": milk, **body}]
    elif n == 4:
        shapes = [{"rect": [20, 2, 8, 44], "radius": 4, "fill": "butter light", **body},
                  {"rect": [20, 2, 8, 30], "radius": 4, "fill": dark, **body}]
    elif n == 5:
        shapes = [{"circle": [24, 26, 18], "fill": dark, **body},
                  *[{"circle": [24 + dx, 20 + dy, 2], "fill": c, "style": "flat"}
                    for dx, dy, c in [(-8, 0, "strawberry"), (0, -6, "butter"), (8, 2, "mint"), (2, 6, "sky")]]]
    elif n == 6:
        shapes = [{"rect": [4, 10, 40, 28], "radius": 3, "fill": milk, **body},
                  {"rect": [8, 14, 14, 9], "radius": 2, "fill": "chocolate light", "style": "flat"},
                  {"rect": [26, 14, 14, 9], "radius": 2, "fill": "chocolate light", "style": "flat"},
                  {"rect": [8, 26, 14, 9], "radius": 2, "fill": "chocolate light", "style": "flat"},
                  {"rect": [26, 26, 14, 9], "radius": 2, "fill": "chocolate light", "style": "flat"}]
    elif n == 7:
        shapes = [{"path": "M 24 4 Q 40 28 40 32 Q 40 44 24 44 Q 8 44 8 32 Q 8 28 24 4 Z", "fill": milk, **body}]
    elif n == 8:
        shapes = [{"path": "M 8 12 Q 24 2 40 12 Q 44 24 30 26 Q 18 28 24 40", "width": 7, "fill": dark,
                   "style": "body"}]
    else:
        shapes = [{"heart": [24, 26, 42], "fill": "cream", **body},
                  {"path": "M 12 18 L 36 18 M 14 26 L 34 26", "width": 2.5, "fill": "chocolate light", "style": "flat"}]
    return {"size": [48, 48], "shapes": shapes}


CARD_WORDS = ["Yum!", "Love", "Hi!", "Wow", "Best", "Joy", "Mum", "Dad", "Fun"]
CARD_COLOURS = ["strawberry", "sky", "mint", "butter", "grape", "strawberry light", "sky dark", "mint dark",
                "butter dark"]


def card(n):
    """A little card on a stick, with a word and a heart or star: the message of the cake."""
    colour = CARD_COLOURS[n - 1]
    mark = {"heart": [62, 14, 14]} if n % 2 else {"star": [62, 14, 8]}
    return {"size": [76, 72], "shapes": [
        {"line": [[38, 44], [38, 70]], "width": 4, "fill": "chocolate light", "style": "flat"},
        {"rect": [4, 4, 68, 42], "radius": 10, "fill": colour, "style": "body", "shadow": {"dy": 2, "blur": 2}},
        {"rect": [9, 9, 58, 32], "radius": 7, "fill": "white", "outline": 0},
        {"text": CARD_WORDS[n - 1], "at": [34, 26], "size": 18, "bold": True, "anchor": "mm", "fill": "ink",
         "style": "flat"},
        {**mark, "fill": "strawberry", "style": "flat"},
    ]}


def cream_swatch(n):
    """A dollop of cream in colour n of the cream-shell list."""
    colour = CREAM_COLOURS[n - 1]
    return {"size": [60, 52], "shapes": [
        {"path": "M 6 40 Q 4 20 20 18 Q 22 4 34 8 Q 46 6 48 20 Q 58 26 54 40 Z", "fill": colour,
         "style": "body", "shadow": {"dy": 2, "blur": 2}},
        {"ellipse": [30, 42, 26, 6], "fill": colour, "style": "body"},
    ]}


def remove_mark(picture):
    """The item that takes a piece away: the piece greyed out under a red cross."""
    w, h = picture["size"]
    return {"size": [w, h], "shapes": [
        {"group": picture["shapes"], "opacity": 0.45},
        {"line": [[w * 0.2, h * 0.2], [w * 0.8, h * 0.8]], "width": 7, "fill": "strawberry", "style": "flat"},
        {"line": [[w * 0.8, h * 0.2], [w * 0.2, h * 0.8]], "width": 7, "fill": "strawberry", "style": "flat"},
    ]}


# The lists' kinds, as their item tags say: tag = kind * 100 + n (game/data/ItemTag.h reads them so).
KINDS = {"cream": 5, "fruit": 6, "chocolate": 7, "card": 8}
MAKERS = {"cream": swirl, "fruit": fruit, "chocolate": chocolate, "card": card}


def piece_file(list_name, n):
    """The picture file of piece n of a list, as the list item's name gives it."""
    return f"UI/Decorative/dec_{list_name}_{n}.png"


def icon(picture, size=96, fill=0.78):
    """A list icon: the picture scaled to fill a round backdrop `size` units across."""
    w, h = picture["size"]
    s = size * fill / max(w, h)
    return {"size": [size, size], "shapes": [
        {"circle": [size / 2, size / 2, size / 2 - 4], "fill": "white 85%", "outline": 2.5,
         "outline_color": "butter dark"},
        {"group": picture["shapes"], "scale": s, "origin": [0, 0],
         "move": [(size - w * s) / 2, (size - h * s) / 2]},
    ]}
