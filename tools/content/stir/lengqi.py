"""The cold air that streams out of the open cold store: three pale puffs that drift down and
outwards and fade, over and over ("animation", 2 s, looped by the gate)."""

PUFF = {"size": [150, 90], "shapes": [
    {"path": "M 20 70 Q 4 44 30 36 Q 36 10 70 18 Q 96 2 116 26 Q 146 30 136 60 Q 140 84 110 80 "
             "Q 70 92 40 82 Q 22 84 20 70 Z", "fill": "white 80%", "outline": 3, "outline_color": "sky"},
]}


def drift(start, dx, dy):
    return {"translate": [[start, 0, 0], [start + 1.0, dx * 0.5, dy * 0.5], [2.0, dx, dy]],
            "scale": [[start, 0.7, 0.7], [2.0, 1.3, 1.3]]}


def fade(start):
    return {"color": [[0, "ffffff00"], [start, "ffffff00", "ease"], [start + 0.5, "ffffffcc", "ease"],
                      [2.0, "ffffff00"]]}


SKELETON = {
    "name": "lengqi",
    "folder": "Ani",
    "about": __doc__,
    "parts": {"puff": PUFF},
    "bones": [{"name": "root"}] + [{"name": f"puff{n}", "parent": "root", "x": x, "y": y}
                                   for n, (x, y) in enumerate([(-60, 0), (20, -20), (80, 10)])],
    "slots": [{"name": f"puff{n}", "bone": f"puff{n}", "attachment": "puff"} for n in range(3)],
    "attachments": {f"puff{n}": {"puff": {"part": "puff"}} for n in range(3)},
    "animations": {"animation": {
        "bones": {"puff0": drift(0.0, -60, -120), "puff1": drift(0.3, 0, -150), "puff2": drift(0.6, 60, -110)},
        "slots": {"puff0": fade(0.0), "puff1": fade(0.3), "puff2": fade(0.6)},
    }},
}
