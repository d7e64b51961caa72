"""The big start button of the title window: a round strawberry-iced cake top with sprinkles and a
white play button in the middle, about 240 units across.

The origin is the middle of the button; the window shows it at (320, 360), spins it in (the node
scales from 0.2 to 1 while turning three times in 1 s) and hit-tests the bounding box "001" of slot
"001", a sixteen-sided outline of the button's rim.

Animations (the window starts them by name):
- "animation" (1.0 s, once, during the spin-in): the play mark pops up at the end and two glints
  twinkle.
- "animation3" (loops, 1.6 s): waiting for a tap: the button breathes, the play mark nudges to the
  right, the glints twinkle in turn.
- "animation2" (0.7 s, once, after a tap): the button squashes, springs up and vanishes with a pop;
  its end takes the player on.
"""

import math

# The house keys of a twinkle, shared with the well-done banner.
from tools.content.welldone import twinkle

RADIUS = 118          # the rim, skeleton units
BOX_CORNERS = 16
CAKE = "chocolate"
ICING = "strawberry"

SPRINKLES = [(-62, 44, 30, "butter"), (-30, 78, -20, "sky"), (20, 86, 60, "mint"), (64, 58, -40, "white"),
             (84, 14, 80, "butter"), (-86, 2, 10, "mint"), (-74, -40, -60, "white"), (80, -34, 30, "sky"),
             (-40, -78, 70, "butter"), (44, -76, -10, "white"), (0, -84, 45, "mint"), (-82, 34, -45, "sky")]


def base_part():
    """The cake under the icing: a chocolate disc with a soft shadow."""
    size = 2 * RADIUS + 16
    c = size / 2
    return {"size": [size, size + 10], "shapes": [
        {"circle": [c, c, RADIUS], "fill": CAKE, "style": "body", "shadow": {"dy": 8, "blur": 6, "alpha": 0.35}},
    ]}


def icing_part():
    """The strawberry icing with drips over the cake's edge, and its sprinkles."""
    size = 2 * RADIUS
    c = size / 2
    r = RADIUS - 22
    drips = []
    for i in range(12):
        a = math.radians(i * 30 + 8)
        reach = 9 + (i * 5) % 7
        drips.append({"circle": [round(c + (r + 2) * math.cos(a), 2), round(c + (r + 2) * math.sin(a), 2),
                                 reach], "fill": ICING, "outline": 0})
    shapes = [{"group": [{"circle": [c, c, r], "fill": ICING, "outline": 0}, *drips],
               "fill": ICING, "style": "body"}]
    for x, y, angle, colour in SPRINKLES:
        shapes.append({"rect": [c + x - 9, c - y - 3.5, 18, 7], "radius": 3.5, "fill": colour, "style": "flat",
                       "rotate": angle})
    return {"size": [size, size], "shapes": shapes}


def centre_part():
    """The white plate in the middle on which the play mark sits."""
    return {"size": [132, 136], "shapes": [
        {"circle": [66, 66, 58], "fill": "white", "style": "body", "shadow": {"dy": 5, "blur": 4, "alpha": 0.3}},
        {"circle": [66, 66, 48], "fill": "strawberry pale", "width": 5, "outline": 0},
    ]}


PLAY = {"size": [84, 92], "shapes": [
    {"polygon": [[18, 10], [76, 46], [18, 82]], "round": 10, "fill": "strawberry", "style": "body"},
]}

GLINT = {"size": [44, 44], "shapes": [
    {"star": [22, 22, 20], "points": 4, "inner": 0.3, "round": 2, "fill": "white", "outline": 2.5,
     "outline_color": "butter dark"}]}


def rim_box():
    """The tap area: a polygon on the button's rim, corners counter-clockwise from the right."""
    return [[round(RADIUS * math.cos(2 * math.pi * i / BOX_CORNERS), 2),
             round(RADIUS * math.sin(2 * math.pi * i / BOX_CORNERS), 2)] for i in range(BOX_CORNERS)]


SKELETON = {
    "name": "start",
    "folder": "Ani",
    "parts": {"base": base_part(), "icing": icing_part(), "centre": centre_part(), "play": PLAY,
              "glint": GLINT},
    "bones": [
        {"name": "root"},
        {"name": "button", "parent": "root"},
        {"name": "play", "parent": "button", "x": 4},
        {"name": "glint_1", "parent": "button", "x": -70, "y": 72},
        {"name": "glint_2", "parent": "button", "x": 78, "y": -62},
    ],
    "slots": [
        {"name": "base", "bone": "button", "attachment": "base"},
        {"name": "icing", "bone": "button", "attachment": "icing"},
        {"name": "centre", "bone": "button", "attachment": "centre"},
        {"name": "play", "bone": "play", "attachment": "play"},
        {"name": "glint_1", "bone": "glint_1", "attachment": "glint"},
        {"name": "glint_2", "bone": "glint_2", "attachment": "glint"},
        {"name": "001", "bone": "button", "attachment": "001"},
    ],
    "attachments": {
        "base": {"base": {"part": "base", "y": -5}},
        "icing": {"icing": {"part": "icing", "y": 6}},
        "centre": {"centre": {"part": "centre", "y": 2}},
        "play": {"play": {"part": "play", "x": 4, "y": 2}},
        "glint_1": {"glint": {"part": "glint"}},
        "glint_2": {"glint": {"part": "glint", "scale": 0.8}},
        "001": {"001": {"box": rim_box()}},
    },
    "animations": {
        "animation": {
            "bones": {
                "play": {"scale": [[0, 0.3, 0.3, "stepped"], [0.6, 0.3, 0.3, "ease-out"], [0.8, 1.25, 1.25, "ease"],
                                   [1.0, 1, 1]]},
                "glint_1": {"scale": twinkle(0.55)},
                "glint_2": {"scale": twinkle(0.7)},
            },
        },
        "animation3": {
            "bones": {
                "button": {"scale": [[0, 1, 1, "ease"], [0.4, 1.06, 1.06, "ease"], [0.8, 1, 1, "ease"],
                                     [1.0, 1.03, 0.97, "ease"], [1.2, 1, 1]],
                           "rotate": [[0, 0, "ease"], [0.4, 3, "ease"], [0.8, 0, "ease"], [1.2, -3, "ease"],
                                      [1.6, 0]]},
                "play": {"translate": [[0, 0, 0, "ease"], [0.3, 8, 0, "ease"], [0.6, 0, 0, "stepped"], [1.6, 0, 0]],
                         "scale": [[0, 1, 1, "ease"], [0.3, 1.12, 0.92, "ease"], [0.6, 1, 1]]},
                "glint_1": {"scale": twinkle(0.2)},
                "glint_2": {"scale": twinkle(0.9)},
            },
        },
        "animation2": {
            "bones": {
                "button": {"scale": [[0, 1, 1, "ease-out"], [0.1, 1.18, 0.8, "ease"], [0.22, 0.88, 1.12, "ease"],
                                     [0.34, 1.06, 0.96, "ease"], [0.46, 1, 1, "ease-in"], [0.7, 1.35, 1.35]]},
                "play": {"scale": [[0, 1, 1, "ease-out"], [0.12, 0.8, 0.8, "ease"], [0.3, 1.3, 1.3, "ease"],
                                   [0.46, 1, 1]]},
                "glint_1": {"scale": twinkle(0.1)},
                "glint_2": {"scale": twinkle(0.18)},
            },
            "slots": {name: {"color": [[0, "ffffffff"], [0.46, "ffffffff", "ease-in"], [0.7, "ffffff00"]]}
                      for name in ("base", "icing", "centre", "play")},
        },
    },
}
