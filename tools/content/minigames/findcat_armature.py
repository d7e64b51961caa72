"""FindCatAni: find-the-cat's box and its cat, in one armature.

Animations by index: 0 the open box with its cat waving, 1 a closed box, 2 / 3 the lid coming down
over the cat / over an empty box, 4 opening with the cat popping up, 5 opening empty, 6 opening
empty after a wrong pick (the box shakes and a red cross shows). Indices 1 to 3 loop or hold; the
openings play once and stay open.

The boxes are blue gift boxes with a yellow ribbon; the cat is a round orange kitten with big eyes
and a smile, so the two never look alike.
"""

INK = {"outline": 3.5, "outline_color": "ink"}
COLORS = {"fur": {"mix": ["butter", "strawberry", 0.3]}, "furstripe": {"mix": ["butter dark", "strawberry", 0.3]}}

CAT = {"size": [150, 140], "shapes": [
    {"polygon": [[22, 60], [30, 6], [66, 34]], "round": 6, "fill": "fur", **INK},
    {"polygon": [[128, 60], [120, 6], [84, 34]], "round": 6, "fill": "fur", **INK},
    {"polygon": [[30, 50], [34, 20], [54, 36]], "round": 4, "fill": "strawberry pale", "style": "flat"},
    {"polygon": [[120, 50], [116, 20], [96, 36]], "round": 4, "fill": "strawberry pale", "style": "flat"},
    {"ellipse": [75, 78, 62, 54], "fill": "fur", "style": "body", **INK},
    {"path": "M 60 30 L 66 46 M 75 28 L 75 46 M 90 30 L 84 46", "width": 4, "fill": "furstripe",
     "style": "flat"},
    {"ellipse": [75, 100, 30, 20], "fill": "cream", "style": "flat"},
    {"ellipse": [52, 76, 10, 13], "fill": "ink", "style": "flat"},
    {"ellipse": [98, 76, 10, 13], "fill": "ink", "style": "flat"},
    {"circle": [55, 71, 4], "fill": "white", "style": "flat"},
    {"circle": [101, 71, 4], "fill": "white", "style": "flat"},
    {"ellipse": [34, 96, 10, 6], "fill": "strawberry light", "style": "flat"},
    {"ellipse": [116, 96, 10, 6], "fill": "strawberry light", "style": "flat"},
    {"polygon": [[68, 90], [82, 90], [75, 98]], "round": 2, "fill": "strawberry", "style": "flat"},
    {"path": "M 63 102 Q 69 110 75 102 Q 81 110 87 102", "width": 3, "fill": "ink", "style": "flat"},
    {"line": [[30, 92], [6, 86]], "width": 2.5, "fill": "ink", "style": "flat"},
    {"line": [[30, 100], [6, 104]], "width": 2.5, "fill": "ink", "style": "flat"},
    {"line": [[120, 92], [144, 86]], "width": 2.5, "fill": "ink", "style": "flat"},
    {"line": [[120, 100], [144, 104]], "width": 2.5, "fill": "ink", "style": "flat"},
]}
PAW = {"size": [40, 34], "shapes": [
    {"ellipse": [20, 17, 16, 14], "fill": "fur", "style": "body", **INK},
    {"circle": [20, 20, 5], "fill": "strawberry pale", "style": "flat"}]}
BOX_INSIDE = {"size": [196, 44], "shapes": [
    {"rect": [2, 2, 192, 40], "radius": 10, "fill": "sky darker", **INK}]}
BOX_FRONT = {"size": [204, 150], "shapes": [
    {"rect": [4, 4, 196, 140], "radius": 14, "fill": "sky", "style": "body", **INK},
    {"rect": [86, 4, 32, 140], "fill": "butter", "style": "flat"},
    {"line": [[86, 6], [86, 142]], "width": 2.5, "fill": "butter dark", "style": "flat"},
    {"line": [[118, 6], [118, 142]], "width": 2.5, "fill": "butter dark", "style": "flat"},
    {"star": [44, 76, 14], "inner": 0.5, "round": 2, "fill": "white 70%", "style": "flat"},
    {"star": [160, 90, 10], "inner": 0.5, "round": 2, "fill": "white 70%", "style": "flat"},
    {"circle": [160, 44, 6], "fill": "white 60%", "style": "flat"},
]}
LID = {"size": [224, 74], "shapes": [
    {"ellipse": [90, 20, 26, 16], "fill": "butter", **INK},
    {"ellipse": [134, 20, 26, 16], "fill": "butter", **INK},
    {"circle": [112, 26, 10], "fill": "butter dark", **INK},
    {"rect": [4, 30, 216, 40], "radius": 12, "fill": "sky light", "style": "body", **INK},
    {"rect": [96, 30, 32, 40], "fill": "butter", "style": "flat"},
]}
CROSS = {"size": [90, 90], "shapes": [
    {"circle": [45, 45, 40], "fill": "white", **INK},
    {"line": [[26, 26], [64, 64]], "width": 12, "fill": "strawberry", "style": "flat"},
    {"line": [[64, 26], [26, 64]], "width": 12, "fill": "strawberry", "style": "flat"},
]}

BONES = [
    {"name": "root"},
    {"name": "inside", "parent": "root", "y": 62, "z": 0, "displays": [{"picture": "findcat_box_inside"}]},
    {"name": "cat", "parent": "root", "y": 0, "z": 1, "display": -1, "displays": [{"picture": "findcat_cat"}]},
    {"name": "paw_l", "parent": "cat", "x": -62, "y": -50, "z": 3, "display": -1,
     "displays": [{"picture": "findcat_paw"}]},
    {"name": "paw_r", "parent": "cat", "x": 62, "y": -50, "z": 3, "display": -1,
     "displays": [{"picture": "findcat_paw"}]},
    {"name": "front", "parent": "root", "z": 2, "displays": [{"picture": "findcat_box_front"}]},
    {"name": "lid", "parent": "root", "y": 82, "z": 4, "displays": [{"picture": "findcat_box_lid"}]},
    {"name": "cross", "parent": "root", "y": 150, "z": 5, "display": -1, "displays": [{"picture": "findcat_cross"}]},
]
CAT_UP, CAT_DOWN = 125, -10
LID_ON = {"x": 0, "y": 82, "rotation": 0}
LID_OFF = {"x": 118, "y": 30, "rotation": 70}


def lid(frame, pose, **extra):
    return {"frame": frame, **pose, **extra}


def cat_up(frames):
    """The cat up in the open box waving its paws (loops)."""
    half = frames // 2
    return {
        "lid": [lid(0, LID_OFF)],
        "cat": [{"frame": 0, "display": 0, "y": CAT_UP, "tween": "easeInOut"},
                {"frame": half, "y": CAT_UP + 6, "tween": "easeInOut"}, {"frame": frames, "y": CAT_UP}],
        "paw_l": [{"frame": 0, "display": 0, "rotation": -10, "tween": "easeInOut"},
                  {"frame": half, "rotation": 20, "tween": "easeInOut"}, {"frame": frames, "rotation": -10}],
        "paw_r": [{"frame": 0, "display": 0, "rotation": 10, "tween": "easeInOut"},
                  {"frame": half, "rotation": -20, "tween": "easeInOut"}, {"frame": frames, "rotation": 10}],
        "cross": [{"frame": 0, "display": -1}],
    }


def hidden_cat():
    return {name: [{"frame": 0, "display": -1}] for name in ("cat", "paw_l", "paw_r", "cross")}


def opening(with_cat, wrong=False):
    lines = hidden_cat()
    lines["lid"] = [lid(0, LID_ON, tween="easeOut"), lid(4, {"x": 20, "y": 130, "rotation": 20}, tween="easeIn"),
                    lid(10, LID_OFF)]
    if with_cat:
        # Every key names the display, so the cat stays up once the opening has played.
        lines["cat"] = [{"frame": 0, "display": 0, "y": CAT_DOWN, "tween": "easeOut"},
                        {"frame": 8, "display": 0, "y": CAT_UP + 14, "tween": "easeInOut"},
                        {"frame": 12, "display": 0, "y": CAT_UP}, {"frame": 14, "display": 0, "y": CAT_UP}]
        for paw, turn in (("paw_l", 20), ("paw_r", -20)):
            lines[paw] = [{"frame": 0, "display": 0, "rotation": 0}, {"frame": 12, "display": 0, "rotation": turn},
                          {"frame": 14, "display": 0, "rotation": turn}]
    if wrong:
        lines["root"] = [{"frame": 0, "rotation": 0}, {"frame": 3, "rotation": -6}, {"frame": 6, "rotation": 6},
                         {"frame": 9, "rotation": -4}, {"frame": 12, "rotation": 0}]
        lines["cross"] = [{"frame": 0, "display": -1}, {"frame": 6, "display": 0, "scale": 0.4, "tween": "easeOut"},
                          {"frame": 10, "display": 0, "scale": 1.15},
                          {"frame": 14, "display": 0, "scale": 1.0}, {"frame": 16, "display": 0, "scale": 1.0}]
    return lines


def closing(with_cat):
    lines = hidden_cat()
    lines["lid"] = [lid(0, LID_OFF, tween="easeOut"), lid(6, {"x": 20, "y": 130, "rotation": 20}, tween="easeIn"),
                    lid(10, LID_ON)]
    if with_cat:
        lines["cat"] = [{"frame": 0, "display": 0, "y": CAT_UP, "tween": "easeIn"}, {"frame": 8, "y": CAT_DOWN},
                        {"frame": 9, "display": -1}]
    return lines


ARMATURES = {
    "folder": "Minigames/FindCat",
    "file": "FindCatAni",
    "colors": COLORS,
    "pictures": {
        "findcat_cat": CAT, "findcat_paw": PAW, "findcat_box_inside": BOX_INSIDE, "findcat_box_front": BOX_FRONT,
        "findcat_box_lid": LID, "findcat_cross": CROSS,
    },
    "armatures": [{
        "name": "FindCatAni",
        "bones": BONES,
        "animations": [
            {"name": "cat_shown", "frameRate": 24, "duration": 24, "loop": True, "timelines": cat_up(24)},
            {"name": "closed", "frameRate": 24, "duration": 24, "loop": True,
             "timelines": {**hidden_cat(), "lid": [lid(0, LID_ON)]}},
            {"name": "close_cat", "frameRate": 24, "duration": 12, "loop": False, "timelines": closing(True)},
            {"name": "close_empty", "frameRate": 24, "duration": 12, "loop": False, "timelines": closing(False)},
            {"name": "open_cat", "frameRate": 24, "duration": 14, "loop": False, "timelines": opening(True)},
            {"name": "open_empty", "frameRate": 24, "duration": 14, "loop": False, "timelines": opening(False)},
            {"name": "open_wrong", "frameRate": 24, "duration": 16, "loop": False,
             "timelines": opening(False, wrong=True)},
        ],
    }],
}
