"""HitMouseAni: the mice of hit-the-mouse and the hammer, in one armature.

Animations by index: 0 the hammer's strike, 1 the hammer at rest, 2/3 the lane-changer runs / dies,
4/5 the fast mouse, 6/7 the slow mouse. A mouse is seen from above, running up its lane: body,
head with ears, tail and four feet; the three kinds differ by coat (grey, brown, blue). A die
movement squashes the mouse, circles stars over it and fades it out once (it never loops). The
hammer hangs from its handle's end, raised; the strike swings its head down 180 units.
"""

INK = {"outline": 3.5, "outline_color": "ink"}
COATS = {"slow": "steel light", "changer": "chocolate light", "fast": "sky"}
KINDS = ["slow", "changer", "fast"]  # display index of every mouse bone


def body(coat):
    return {"size": [80, 100], "shapes": [
        {"ellipse": [40, 52, 32, 44], "fill": coat, "style": "body", **INK}]}


def head(coat):
    return {"size": [96, 84], "shapes": [
        {"circle": [18, 30, 16], "fill": coat, **INK},
        {"circle": [78, 30, 16], "fill": coat, **INK},
        {"circle": [18, 30, 8], "fill": "strawberry pale", "style": "flat"},
        {"circle": [78, 30, 8], "fill": "strawberry pale", "style": "flat"},
        {"egg": [48, 46, 56, 64], "fill": coat, "style": "body", **INK, "flip": "v"},
        {"circle": [38, 42, 5], "fill": "ink", "style": "flat"},
        {"circle": [58, 42, 5], "fill": "ink", "style": "flat"},
        {"circle": [39, 40, 1.8], "fill": "white", "style": "flat"},
        {"circle": [59, 40, 1.8], "fill": "white", "style": "flat"},
        {"circle": [48, 18, 6], "fill": "strawberry", **INK},
    ]}


def tail(coat):
    return {"size": [30, 60], "shapes": [
        {"path": "M 15 2 C 4 18 26 34 15 58", "width": 6, "fill": coat, "outline": 2.5, "outline_color": "ink"}]}


def foot(coat):
    return {"size": [20, 20], "shapes": [{"ellipse": [10, 10, 7, 8], "fill": "strawberry pale", **INK}]}


PICTURES = {}
for kind in KINDS:
    coat = COATS[kind]
    PICTURES[f"mouse_{kind}_body"] = body(coat)
    PICTURES[f"mouse_{kind}_head"] = head(coat)
    PICTURES[f"mouse_{kind}_tail"] = tail(coat)
    PICTURES[f"mouse_{kind}_foot"] = foot(coat)
PICTURES["mouse_dizzy_star"] = {"size": [30, 30], "shapes": [
    {"star": [15, 15, 13], "inner": 0.5, "round": 2, "fill": "butter", **INK}]}
PICTURES["hammer"] = {"size": [130, 200], "shapes": [
    {"rect": [55, 0, 20, 150], "radius": 8, "fill": "chocolate light", "style": "body", **INK},
    {"rect": [6, 140, 118, 56], "radius": 16, "fill": "strawberry", "style": "body", **INK},
    {"rect": [0, 146, 16, 44], "radius": 6, "fill": "butter", **INK},
    {"rect": [114, 146, 16, 44], "radius": 6, "fill": "butter", **INK},
]}


def displays(part):
    return [f"mouse_{kind}_{part}" for kind in KINDS]


MOUSE_BONES = [
    {"name": "mouse", "parent": "root"},
    {"name": "tail", "parent": "mouse", "y": -62, "z": 0, "displays": displays("tail")},
    {"name": "foot_fl", "parent": "mouse", "x": -30, "y": 18, "z": 1, "displays": displays("foot")},
    {"name": "foot_fr", "parent": "mouse", "x": 30, "y": 18, "z": 1, "displays": displays("foot")},
    {"name": "foot_bl", "parent": "mouse", "x": -28, "y": -30, "z": 1, "displays": displays("foot")},
    {"name": "foot_br", "parent": "mouse", "x": 28, "y": -30, "z": 1, "displays": displays("foot")},
    {"name": "body", "parent": "mouse", "y": -6, "z": 2, "displays": displays("body")},
    {"name": "head", "parent": "mouse", "y": 44, "z": 3, "displays": displays("head")},
    {"name": "stars", "parent": "mouse", "y": 50, "z": 4, "display": -1,
     "displays": [{"picture": "mouse_dizzy_star", "x": 30}]},
    {"name": "stars2", "parent": "stars", "z": 4, "display": -1,
     "displays": [{"picture": "mouse_dizzy_star", "x": -30}]},
]
HAMMER_BONES = [
    # The hammer hangs below its pivot (the handle's end); hidden on the mice.
    {"name": "hammer", "parent": "root", "z": 5, "display": -1,
     "displays": [{"picture": "hammer", "y": -100}]},
]
MOUSE_PARTS = [b["name"] for b in MOUSE_BONES if "displays" in b and b["name"] not in ("stars", "stars2")]


def show_kind(kind):
    """Keys at frame 0 that pick the kind's coat on every mouse bone."""
    return {name: [{"frame": 0, "display": KINDS.index(kind)}] for name in MOUSE_PARTS}


def run(kind, frames):
    """A looping scurry: feet step in turn, the body sways, the tail swishes."""
    half = frames // 2
    lines = show_kind(kind)
    for name, phase in (("foot_fl", 0), ("foot_br", 0), ("foot_fr", 1), ("foot_bl", 1)):
        up, down = (10, -6) if phase == 0 else (-6, 10)
        base = next(b for b in MOUSE_BONES if b["name"] == name)["y"]
        lines[name] = lines[name] + [
            {"frame": 0, "y": base + up, "tween": "easeInOut"},
            {"frame": half, "y": base + down, "tween": "easeInOut"},
            {"frame": frames, "y": base + up}]
        lines[name][0] = {"frame": 0, "display": KINDS.index(kind), "y": base + up, "tween": "easeInOut"}
        del lines[name][1]
    lines["mouse"] = [{"frame": 0, "rotation": -5, "tween": "easeInOut"},
                      {"frame": half, "rotation": 5, "tween": "easeInOut"}, {"frame": frames, "rotation": -5}]
    lines["tail"] = [{"frame": 0, "display": KINDS.index(kind), "rotation": 18, "tween": "easeInOut"},
                     {"frame": half, "rotation": -18, "tween": "easeInOut"}, {"frame": frames, "rotation": 18}]
    return {"name": f"run_{kind}", "frameRate": 24, "duration": frames, "loop": True, "timelines": lines}


def die(kind):
    """Squashed flat with stars circling, then gone (once)."""
    lines = show_kind(kind)
    lines["mouse"] = [{"frame": 0, "scaleX": 1.0, "scaleY": 1.0, "tween": "easeOut"},
                      {"frame": 3, "scaleX": 1.25, "scaleY": 0.6},
                      {"frame": 14, "scaleX": 1.2, "scaleY": 0.65, "opacity": 255, "tween": "easeIn"},
                      {"frame": 20, "scaleX": 1.2, "scaleY": 0.65, "opacity": 0}]
    lines["stars"] = [{"frame": 0, "display": 0, "rotation": 0}, {"frame": 20, "display": 0, "rotation": 540}]
    lines["stars2"] = [{"frame": 0, "display": 0}]
    return {"name": f"die_{kind}", "frameRate": 24, "duration": 20, "loop": False, "timelines": lines}


HIDE_MOUSE = {name: [{"frame": 0, "display": -1}] for name in MOUSE_PARTS}


def shown_hammer(keys):
    """The hammer's keys, each showing its picture: a key that names no display takes the bone's
    set-up one, which hides the hammer on the mice."""
    return [{**key, "display": 0} for key in keys]


ARMATURES = {
    "folder": "Minigames/HitMouse",
    "file": "HitMouseAni",
    "pictures": PICTURES,
    "armatures": [{
        "name": "HitMouseAni",
        "bones": [{"name": "root"}, *MOUSE_BONES, *HAMMER_BONES],
        "animations": [
            {"name": "hammer_strike", "frameRate": 24, "duration": 10, "loop": False, "timelines": {
                **HIDE_MOUSE,
                "hammer": shown_hammer([{"frame": 0, "rotation": -50, "tween": "easeIn"},
                                        {"frame": 3, "rotation": 0, "scaleX": 1.08, "scaleY": 0.95},
                                        {"frame": 5, "rotation": 0, "scale": 1.0, "tween": "easeOut"},
                                        {"frame": 10, "rotation": -50}])}},
            {"name": "hammer_idle", "frameRate": 24, "duration": 24, "loop": True, "timelines": {
                **HIDE_MOUSE,
                "hammer": shown_hammer([{"frame": 0, "rotation": -50, "tween": "easeInOut"},
                                        {"frame": 12, "rotation": -44, "tween": "easeInOut"},
                                        {"frame": 24, "rotation": -50}])}},
            run("changer", 10), die("changer"),
            run("fast", 6), die("fast"),
            run("slow", 14), die("slow"),
        ],
    }],
}
