"""The batter in the stirring bowl: a creamy surface whose swirl turns while the child stirs, and
one animation a fruit (named as the fruit record names it: "lanmei", "li", "yingtao", "putao",
"xiangjiao", "caomei", "xigua", "mangguo", "lizhi"). Each lasts six seconds, the stirring time:
the swirl keeps turning, the fruit's pieces sink in and come up as specks of its colour, and the
batter takes on a tint of the fruit. The setup pose is the plain batter. The station plays an
animation once and pauses and resumes it with the stirring."""

from tools.content.fruit.fruits import FRUITS

STIR_NAMES = {1: "lanmei", 2: "putao", 3: "xigua", 4: "li", 5: "xiangjiao", 6: "mangguo", 7: "yingtao", 8: "caomei",
              9: "lizhi"}
SECONDS = 6.0
SWIRL_STEP = 0.15
RX, RY = 165, 34

BATTER = {"size": [2 * RX + 10, 2 * RY + 10], "shapes": [
    {"ellipse": [RX + 5, RY + 5, RX, RY], "fill": "#FFF0C8", "style": "body"},
]}


def swirl(turn):
    """A flattened spiral, turned a third further for each drawing."""
    import math
    shapes = []
    for arm in range(3):
        points = []
        for step in range(18):
            t = step / 17.0
            angle = (arm / 3.0 + turn / 9.0) * 2 * math.pi + t * 2.6
            radius = 20 + t * (RX - 30)
            points.append([round(RX + 5 + math.cos(angle) * radius, 2),
                           round(RY + 5 + math.sin(angle) * radius * RY / RX, 2)])
        shapes.append({"line": points, "width": 5, "fill": "#F2D9A0", "style": "flat"})
    return {"size": [2 * RX + 10, 2 * RY + 10], "shapes": shapes}


def specks(flesh):
    spots = [(60, 30), (110, 50), (150, 24), (200, 44), (250, 28), (290, 46), (90, 60), (180, 62), (230, 14),
             (130, 12), (270, 62), (40, 48)]
    return {"size": [2 * RX + 10, 2 * RY + 10], "shapes": [
        {"ellipse": [x, y, 9, 6], "fill": flesh, "style": "body", "outline": 2} for x, y in spots]}


def tint(flesh, amount):
    r, g, b = (int(flesh[i:i + 2], 16) for i in (1, 3, 5))
    mixed = [round(255 + (c - 255) * amount) for c in (r, g, b)]
    return "".join(f"{c:02x}" for c in mixed)


def stir_animation(number):
    flesh = FRUITS[number][1]
    turns = int(SECONDS / SWIRL_STEP)
    return {
        "slots": {
            "swirl": {"attachment": [[round(step * SWIRL_STEP, 2), f"swirl_{step % 3}"] for step in range(turns + 1)]},
            f"specks_{number}": {"attachment": [[0, f"specks_{number}"]],
                                 "color": [[0, "ffffff00", "ease"], [SECONDS * 0.5, "ffffffff"]]},
            "batter": {"color": [[0, "ffffffff", "ease"], [SECONDS, tint(flesh, 0.3) + "ff"]]},
        },
    }


SKELETON = {
    "name": "jiaoban",
    "folder": "Ani",
    "about": __doc__,
    "parts": {"batter": BATTER, **{f"swirl_{n}": swirl(n) for n in range(3)},
              **{f"specks_{n}": specks(FRUITS[n][1]) for n in FRUITS}},
    "bones": [{"name": "root"}],
    "slots": [{"name": "batter", "bone": "root", "attachment": "batter"},
              {"name": "swirl", "bone": "root", "attachment": "swirl_0"}]
             + [{"name": f"specks_{n}", "bone": "root"} for n in FRUITS],
    "attachments": {"batter": {"batter": {"part": "batter"}},
                    "swirl": {f"swirl_{n}": {"part": f"swirl_{n}"} for n in range(3)},
                    **{f"specks_{n}": {f"specks_{n}": {"part": f"specks_{n}"}} for n in FRUITS}},
    "animations": {STIR_NAMES[n]: stir_animation(n) for n in FRUITS},
}
