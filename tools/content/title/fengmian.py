"""The title's animated logo: a hanging cake-shop sign that reads "Cake Shop", with a layer cake
sitting on top of it, a cherry on the cake and a gold star at each end of the board.

The origin is the sign's anchor; the window shows it at (320, 780) and lets the board hang a little
below it, so the cake on top stays under the top edge of the screen.

Bones the window uses for its sparkles: "bone" (the board), "bone2" (the left star), "bone3" (the
right star), "bone6" (the cherry). "bone4" carries the cake and "bone5" the words.

Animations:
- "animation01" (1.5 s, once): the sign drops in on its ropes and lands with a squash, the words
  pop, the cake bounces onto the board, the stars spin in and the cherry drops on top.
- "animation02" (loops, 3.2 s): the sign sways gently, the words breathe, the stars twinkle and the
  cherry bobs.

Events carry the particle file the window bursts at a bone: "effect_star" (at "bone") when the board
lands, "effect_sijian_1" ("bone2"), "effect_sijian" ("bone3"), "effect_sijian01" ("bone6").
"""

# The house keys of a pop, shared with the well-done banner.
from tools.content.welldone import pop

BOARD_W, BOARD_H = 520, 168
BOARD_Y = -52          # the board's centre below the origin
ROPE_TOP = 92          # where the ropes go out of sight behind the awning
DROP = 420             # how far above its place the sign starts


def board_part():
    """A wooden board with a cream face and a strawberry frame."""
    return {"size": [BOARD_W + 20, BOARD_H + 24], "shapes": [
        {"rect": [10, 10, BOARD_W, BOARD_H], "radius": 34, "fill": "chocolate", "style": "body",
         "shadow": {"dy": 8, "blur": 6, "alpha": 0.3}},
        {"rect": [24, 24, BOARD_W - 28, BOARD_H - 28], "radius": 24, "fill": "cream", "style": "body"},
        {"rect": [34, 34, BOARD_W - 48, BOARD_H - 48], "radius": 18, "fill": "strawberry light", "width": 4,
         "outline": 0},
        # little dots along the frame, like piped icing
        {"circle": [40, BOARD_H / 2 + 10, 5], "fill": "butter", "style": "flat",
         "repeat": [[0, -48], [0, 0], [0, 48]]},
        {"circle": [BOARD_W - 20, BOARD_H / 2 + 10, 5], "fill": "butter", "style": "flat",
         "repeat": [[0, -48], [0, 0], [0, 48]]},
    ]}


ROPE = {"size": [20, 150], "shapes": [
    {"rect": [4, 0, 12, 150], "radius": 6, "fill": "butter dark", "style": "body"},
    {"line": [[6, 10], [14, 22]], "width": 2.5, "fill": "chocolate 50%", "style": "flat",
     "repeat": [[0, i * 18] for i in range(8)]},
]}

WORDS = {"size": [500, 120], "shapes": [
    {"text": "Cake Shop", "at": [250, 62], "size": 78, "fill": "strawberry", "outline": 6,
     "outline_color": "strawberry deep", "shadow": {"dy": 4, "blur": 2, "alpha": 0.25}},
    {"path": "M 80 100 Q 250 116 420 100", "width": 5, "fill": "white 70%", "outline": 0},
]}


def cake_part():
    """A round two-layer cake with cream between the layers and piped cream on top."""
    return {"size": [190, 118], "shapes": [
        {"rect": [15, 30, 160, 80], "radius": 14, "fill": "butter", "style": "body",
         "shadow": {"dy": 5, "blur": 4, "alpha": 0.3}},
        {"rect": [15, 64, 160, 12], "fill": "strawberry light", "outline": 0},
        {"path": "M 15 34 Q 35 58 55 40 Q 75 60 95 40 Q 115 60 135 40 Q 155 58 175 34 L 175 24 L 15 24 Z",
         "fill": "white", "style": "body"},
        {"ellipse": [95, 24, 80, 14], "fill": "white", "style": "body"},
        {"circle": [40, 16, 9], "fill": "white", "style": "body", "repeat": [[0, 0], [37, -4], [75, -4], [112, 0]]},
    ]}


CHERRY = {"size": [46, 64], "shapes": [
    {"path": "M 22 30 Q 26 12 40 4", "width": 4, "fill": "chocolate", "style": "flat"},
    {"ellipse": [38, 8, 8, 4], "fill": "mint", "style": "detail", "rotate": -30},
    {"circle": [21, 42, 17], "fill": "strawberry", "style": "body"},
]}

STAR = {"size": [76, 76], "shapes": [
    {"star": [38, 40, 33], "inner": 0.5, "round": 5, "fill": "butter", "style": "body",
     "shadow": {"dy": 4, "blur": 3, "alpha": 0.3}},
]}


def drop_in():
    """The board's fall from above, landing with a squash at 0.5 s."""
    return {
        "translate": [[0, 0, DROP, "ease-in"], [0.45, 0, -14, "ease-out"], [0.62, 0, 6, "ease"], [0.78, 0, 0]],
        "scale": [[0, 1, 1, "stepped"], [0.45, 1, 1, "ease-out"], [0.52, 1.08, 0.9, "ease"], [0.68, 0.97, 1.04, "ease"],
                  [0.8, 1, 1]],
        "rotate": [[0, -4, "ease"], [0.45, 2, "ease"], [0.7, -1, "ease"], [0.9, 0]],
    }


def particle(name):
    return {"string": f"Particles/{name}.plist"}


SKELETON = {
    "name": "fengmian",
    "folder": "Ani",
    "parts": {"board": board_part(), "rope": ROPE, "words": WORDS, "cake": cake_part(), "cherry": CHERRY,
              "star": STAR},
    "bones": [
        {"name": "root"},
        {"name": "bone", "parent": "root"},
        {"name": "bone5", "parent": "bone", "y": BOARD_Y},
        {"name": "bone2", "parent": "bone", "x": -BOARD_W / 2 + 10, "y": BOARD_Y - BOARD_H / 2 + 14},
        {"name": "bone3", "parent": "bone", "x": BOARD_W / 2 - 10, "y": BOARD_Y - BOARD_H / 2 + 14},
        {"name": "bone4", "parent": "bone", "y": BOARD_Y + BOARD_H / 2 - 6},
        {"name": "bone6", "parent": "bone4", "x": 6, "y": 100},
    ],
    "slots": [
        {"name": "rope_l", "bone": "bone", "attachment": "rope"},
        {"name": "rope_r", "bone": "bone", "attachment": "rope"},
        {"name": "cake", "bone": "bone4", "attachment": "cake"},
        {"name": "cherry", "bone": "bone6", "attachment": "cherry"},
        {"name": "board", "bone": "bone", "attachment": "board"},
        {"name": "words", "bone": "bone5", "attachment": "words"},
        {"name": "star_l", "bone": "bone2", "attachment": "star"},
        {"name": "star_r", "bone": "bone3", "attachment": "star"},
    ],
    "attachments": {
        "rope_l": {"rope": {"part": "rope", "x": -180, "y": ROPE_TOP - 75}},
        "rope_r": {"rope": {"part": "rope", "x": 180, "y": ROPE_TOP - 75}},
        "board": {"board": {"part": "board", "y": BOARD_Y - 6}},
        "words": {"words": {"part": "words", "y": 2}},
        "cake": {"cake": {"part": "cake", "y": 52}},
        "cherry": {"cherry": {"part": "cherry", "x": 2, "y": 22}},
        "star_l": {"star": {"part": "star"}},
        "star_r": {"star": {"part": "star"}},
    },
    "events": {name: {"string": ""} for name in ("effect_star", "effect_sijian", "effect_sijian_1",
                                                 "effect_sijian01")},
    "animations": {
        "animation01": {
            "bones": {
                "bone": drop_in(),
                "bone5": {"scale": pop(0.5, 1.18)},
                "bone4": {"scale": pop(0.72, 1.2), "translate": [[0, 0, 60, "stepped"], [0.72, 0, 60, "ease-in"],
                                                                 [0.9, 0, 0]]},
                "bone2": {"scale": pop(0.95), "rotate": [[0.95, -120, "ease-out"], [1.3, 0]]},
                "bone3": {"scale": pop(1.08), "rotate": [[1.08, 120, "ease-out"], [1.43, 0]]},
                "bone6": {"scale": pop(1.1, 1.3),
                          "translate": [[0, 0, 90, "stepped"], [1.1, 0, 90, "ease-in"], [1.3, 0, 0, "ease-out"],
                                        [1.4, 0, 8, "ease-in"], [1.5, 0, 0]]},
            },
            "events": [
                [0.5, "effect_star", particle("effect_star")],
                [1.0, "effect_sijian_1", particle("effect_sijian_1")],
                [1.14, "effect_sijian", particle("effect_sijian")],
                [1.32, "effect_sijian01", particle("effect_sijian01")],
            ],
        },
        "animation02": {
            "bones": {
                "bone": {"rotate": [[0, 0, "ease"], [0.8, 1.6, "ease"], [2.4, -1.6, "ease"], [3.2, 0]]},
                "bone5": {"scale": [[0, 1, 1, "ease"], [0.8, 1.04, 1.04, "ease"], [1.6, 1, 1, "ease"],
                                    [2.4, 1.04, 1.04, "ease"], [3.2, 1, 1]]},
                "bone2": {"rotate": [[0, 0, "ease"], [0.6, 18, "ease"], [1.2, 0]],
                          "scale": [[0, 1, 1, "ease"], [0.3, 1.15, 1.15, "ease"], [0.6, 1, 1]]},
                "bone3": {"rotate": [[1.6, 0, "ease"], [2.2, -18, "ease"], [2.8, 0]],
                          "scale": [[1.6, 1, 1, "ease"], [1.9, 1.15, 1.15, "ease"], [2.2, 1, 1]]},
                "bone6": {"translate": [[0, 0, 0, "ease-out"], [0.25, 0, 12, "ease-in"], [0.5, 0, 0, "stepped"],
                                        [1.6, 0, 0, "ease-out"], [1.85, 0, 12, "ease-in"], [2.1, 0, 0]],
                          "scale": [[0.5, 1.1, 0.9, "ease"], [0.62, 1, 1]]},
            },
            "events": [
                [0.3, "effect_sijian_1", particle("effect_sijian_1")],
                [1.9, "effect_sijian", particle("effect_sijian")],
                [2.1, "effect_sijian01", particle("effect_sijian01")],
            ],
        },
    },
}
