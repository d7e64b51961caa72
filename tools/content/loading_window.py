"""The loading window's pictures: a calm bakery wall with bunting, and the bar's track and fill.

The upper middle of the wall is left plain: the cupcake hops there, and a native ad may cover it.

One sheet (UI/LoadingWindow.png + .plist) holds all three; the layout UI/LoadingWindow.json names
them as frames. The background is 640 x 960 and is stretched to the screen by the window.
"""

W, H = 640, 960
FLAGS = ["strawberry", "butter", "mint", "sky", "grape"]


def bunting(y0, sag, count, colour_offset):
    """A string of pennants hanging from the top edge, sagging in the middle."""
    shapes = [{"path": f"M -10 {y0} Q {W / 2} {y0 + 2 * sag} {W + 10} {y0}", "fill": "chocolate light",
               "width": 4, "outline": 0}]
    for i in range(count):
        t = (i + 0.5) / count
        x = -10 + t * (W + 20)
        # the point on the quadratic curve at t
        y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * (y0 + 2 * sag) + t * t * y0
        colour = FLAGS[(i + colour_offset) % len(FLAGS)]
        shapes.append({"polygon": [[x - 26, y], [x + 26, y], [x, y + 52]], "round": 5, "fill": colour,
                       "style": "body", "outline": 3})
    return shapes


def dots():
    """Soft round spots on the wall, kept away from the middle where the cupcake jumps."""
    spots = [(70, 240, 34, "butter pale"), (560, 300, 28, "strawberry pale"), (120, 520, 22, "mint pale"),
             (585, 560, 40, "sky pale"), (60, 760, 26, "grape pale"), (520, 780, 22, "butter pale"),
             (250, 200, 16, "mint pale"), (420, 230, 20, "strawberry pale"), (300, 640, 14, "sky pale"),
             (470, 470, 14, "butter pale"), (180, 380, 12, "strawberry pale")]
    return [{"circle": [x, y, r], "fill": c, "style": "flat"} for x, y, r, c in spots]


def sprinkles():
    """A few sprinkles on the tablecloth."""
    marks = [(80, 900, 30, "strawberry"), (160, 930, -20, "sky"), (470, 905, 60, "mint"), (560, 935, -40, "butter"),
             (330, 945, 15, "grape"), (250, 895, 75, "butter"), (400, 930, -70, "strawberry")]
    return [{"rect": [x - 9, y - 3, 18, 6], "radius": 3, "fill": c, "style": "flat", "rotate": a} for x, y, a, c in marks]


def table():
    """A gingham cloth along the bottom of the screen."""
    shapes = [{"rect": [-10, 840, W + 20, 140], "fill": "strawberry pale", "outline": 0}]
    for i in range(0, W, 64):
        shapes.append({"rect": [i + 16, 840, 32, 130], "fill": "strawberry light 35%", "outline": 0})
    for j in range(856, 960, 64):
        shapes.append({"rect": [-10, j, W + 20, 32], "fill": "strawberry light 35%", "outline": 0})
    shapes.append({"rect": [-10, 828, W + 20, 20], "radius": 8, "fill": "strawberry", "style": "body"})
    return shapes


SET = {
    "folder": "UI",
    "about": "Pictures of the loading window (rows 0 and 2 of the window table).",
    "pictures": {
        "loading_bg": {"size": [W, H], "shapes": [
            {"rect": [0, 0, W, H], "fill": "cream", "outline": 0},
            *dots(),
            *bunting(-6, 34, 9, 0),
            *table(),
            *sprinkles(),
        ]},
        "loading_bar_bg": {"size": [376, 80], "shapes": [
            {"rect": [5, 5, 366, 66], "radius": 33, "fill": "chocolate", "style": "body",
             "shadow": {"dy": 5, "blur": 4}},
            {"rect": [20, 19, 336, 40], "radius": 20, "fill": "cream dark", "outline": 0},
            {"rect": [20, 19, 336, 12], "radius": 6, "fill": "chocolate 25%", "outline": 0},
        ]},
        "loading_bar": {"size": [336, 40], "shapes": [
            {"rect": [0, 0, 336, 40], "radius": 20, "fill": "strawberry", "outline": 0, "highlight": True},
            # candy stripes, kept inside the rounded ends
            {"polygon": [[0, 40], [18, 0], [36, 0], [18, 40]], "fill": "white 35%", "outline": 0,
             "repeat": [[i * 34, 0] for i in range(0, 10)],
             "cut": [{"rect": [-40, -10, 48, 60]}, {"rect": [318, -10, 60, 60]}]},
            {"rect": [12, 5, 312, 8], "radius": 4, "fill": "white 50%", "outline": 0},
        ]},
    },
    "sheets": {"LoadingWindow": {"pictures": "*", "trim": False, "padding": 2}},
}
