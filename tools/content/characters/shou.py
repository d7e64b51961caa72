"""The pointing hand that shows the child what to tap, drag or stir.

A cartoon glove with its index finger out and a strawberry cuff, about 120 units from fingertip to
cuff. The fingertip is the skeleton's origin, so the hand points exactly at the node's position;
the body leans to the lower right and the finger points up and a little to the left.

Animations (the game starts them by name):
- "dianji" (loops, 0.8 s): taps the spot; a ring ripples out from the fingertip at each touch.
- "dianxiaqu" (0.4 s): comes down and presses, holding the pressed pose at its end (the game then
  glides the pressed hand to the end of a drag).
- "taiqilai" (0.35 s): lifts off from the pressed pose.
- "zhengchang" (0.6 s): stands, with a small breath; the pose the fade-ins start from.
- "xiangxiazhi" (1.2 s): turns over and points down at the spot, bobbing twice.
- "huaquan" (loops, 1.2 s): circles the spot with the fingertip pressed (stirring).

Built with: python3 -m tools.skeleton.build_skeleton tools/content/characters/shou.py
"""

import math

# Lifted: how far the fingertip is from the spot before a tap (skeleton units, y up).
LIFT_X, LIFT_Y = 10, 16
PRESSED = 0.92  # scale of the pressed hand (the glove squashes a little)

GLOVE = "cream"
CUFF = "strawberry"


def hand_part():
    """Painted y down from the top left; the fingertip is at (41, 4)."""
    return {"size": [104, 134], "shapes": [
        # index finger
        {"rect": [29, 3, 25, 66], "radius": 12.5, "fill": GLOVE, "style": "body"},
        # fist with the curled fingers
        {"rect": [22, 48, 70, 58], "radius": 22, "fill": GLOVE, "style": "body", "shadow": {"dy": 3, "blur": 3}},
        {"path": "M 56 60 Q 70 56 86 62", "width": 3, "fill": "ink 70%", "style": "flat"},
        {"path": "M 56 76 Q 70 72 88 78", "width": 3, "fill": "ink 70%", "style": "flat"},
        {"path": "M 56 92 Q 68 88 84 94", "width": 3, "fill": "ink 70%", "style": "flat"},
        # thumb across the front
        {"rect": [8, 66, 52, 22], "radius": 11, "fill": GLOVE, "style": "body", "rotate": -18},
        # the glove's stitches on the back
        {"line": [[38, 12], [38, 30]], "width": 2.5, "fill": "butter dark", "style": "flat"},
        {"line": [[45, 12], [45, 30]], "width": 2.5, "fill": "butter dark", "style": "flat"},
        # cuff
        {"rect": [30, 100, 60, 30], "radius": 10, "fill": CUFF, "style": "body"},
        {"line": [[36, 110], [84, 110]], "width": 3, "fill": "white 60%", "style": "flat"},
    ]}


RING = {"size": [72, 72], "shapes": [
    {"circle": [36, 36, 30], "fill": "sky", "width": 6, "outline": 0},
]}


def tap_ring(start):
    """The ripple of one touch: grows and fades from the fingertip."""
    return {
        "scale": [[0, 0.2, 0.2, "stepped"], [start, 0.2, 0.2, "ease-out"], [start + 0.3, 1.2, 1.2]],
    }


def ring_slot(start, end):
    """Shown from the touch until it has faded out at `end`; no ring the rest of the time."""
    return {"attachment": [[0, None], [start, "ring"], [end, None]],
            "color": [[start, "ffffffff", "ease-in"], [end, "ffffff00"]]}


SKELETON = {
    "name": "shou",
    "folder": "Ani",
    "parts": {"hand": hand_part(), "ring": RING},
    "bones": [
        {"name": "root"},
        {"name": "ring", "parent": "root"},
        {"name": "hand", "parent": "root", "rotation": 22},
    ],
    "slots": [
        {"name": "ring", "bone": "ring"},
        {"name": "hand", "bone": "hand", "attachment": "hand"},
    ],
    "attachments": {
        # the part's centre from the fingertip: (52 - 41, -(67 - 4))
        "ring": {"ring": {"part": "ring"}},
        "hand": {"hand": {"part": "hand", "x": 11, "y": -63}},
    },
    "animations": {
        "dianji": {
            "bones": {
                "hand": {
                    "translate": [[0, LIFT_X, LIFT_Y, "ease-in"], [0.22, 0, 0, "stepped"], [0.34, 0, 0, "ease"],
                                  [0.8, LIFT_X, LIFT_Y]],
                    "scale": [[0, 1, 1, "ease-in"], [0.22, PRESSED, PRESSED, "ease"], [0.34, PRESSED, PRESSED,
                                                                                       "ease"],
                              [0.5, 1, 1]],
                },
                "ring": tap_ring(0.22),
            },
            "slots": {"ring": ring_slot(0.22, 0.52)},
        },
        "dianxiaqu": {
            "bones": {
                "hand": {
                    "translate": [[0, LIFT_X, LIFT_Y, "ease-in"], [0.25, 0, 0]],
                    "scale": [[0, 1, 1, "ease-in"], [0.25, PRESSED, PRESSED, "ease"], [0.4, PRESSED, PRESSED]],
                },
                "ring": tap_ring(0.25),
            },
            "slots": {"ring": ring_slot(0.25, 0.4)},
        },
        "taiqilai": {
            "bones": {
                "hand": {
                    "translate": [[0, 0, 0, "ease-out"], [0.35, LIFT_X, LIFT_Y]],
                    "scale": [[0, PRESSED, PRESSED, "ease-out"], [0.2, 1.03, 1.03, "ease"], [0.35, 1, 1]],
                },
            },
        },
        "zhengchang": {
            "bones": {
                "hand": {
                    "translate": [[0, LIFT_X, LIFT_Y, "ease"], [0.3, LIFT_X, LIFT_Y + 3, "ease"],
                                  [0.6, LIFT_X, LIFT_Y]],
                },
            },
        },
        "xiangxiazhi": {
            "bones": {
                "hand": {
                    # turned over: the body above the spot, the finger pointing down
                    "rotate": [[0, 0, "ease-out"], [0.25, 158]],
                    "translate": [[0, LIFT_X, LIFT_Y, "ease-out"], [0.25, -6, 22, "ease"], [0.5, 0, 4, "ease"],
                                  [0.75, -6, 22, "ease"], [1.0, 0, 4, "ease"], [1.2, -4, 14]],
                },
            },
        },
        "huaquan": {
            "bones": {
                # the fingertip runs round a circle of 36 units about the spot, pressed
                "hand": {
                    "translate": [[i * 0.15, round(36 * math.cos(i * math.pi / 4), 2),
                                   round(36 * math.sin(i * math.pi / 4), 2)] for i in range(9)],
                    "scale": [[0, PRESSED, PRESSED]],
                    "rotate": [[0, 0, "ease"], [0.3, 6, "ease"], [0.6, 0, "ease"], [0.9, -6, "ease"], [1.2, 0]],
                },
            },
        },
    },
}
