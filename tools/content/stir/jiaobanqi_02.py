"""The electric mixer (the stirring station's `Blender`): a butter-yellow body with a handle and a
button, two steel beaters below. Its origin is where the beaters leave the body; the bone "effect"
sits at the beaters' tips, where the station hangs the batter spray. Held, the beaters spin (two
drawings swapping) and the body hums."""

from tools.content.stir.tools import tool

BODY = {"size": [150, 120], "shapes": [
    {"path": "M 20 112 L 20 60 Q 20 30 60 30 L 118 30 Q 146 30 146 60 L 146 112 Z", "fill": "butter",
     "style": "body"},
    {"path": "M 40 32 Q 40 4 80 4 Q 120 4 120 32 L 104 32 Q 104 18 80 18 Q 56 18 56 32 Z", "fill": "butter dark",
     "style": "body"},
    {"circle": [110, 72, 12], "fill": "strawberry", "style": "body"},
    {"rect": [34, 86, 60, 10], "radius": 5, "fill": "white 60%", "style": "flat"},
]}


def beaters(phase):
    """Two beaters; phase 1 shows the wires turned a quarter."""
    shapes = []
    for x in (46, 104):
        shapes.append({"line": [[x, 2], [x, 60]], "fill": "steel dark", "width": 6, "style": "flat"})
        if phase == 0:
            shapes.append({"path": f"M {x} 56 C {x - 20} 70 {x - 18} 104 {x} 108 C {x + 18} 104 {x + 20} 70 {x} 56 Z",
                           "fill": "steel light 30%", "outline": 3.5, "outline_color": "steel dark"})
        else:
            shapes.append({"path": f"M {x} 56 C {x - 8} 70 {x - 8} 104 {x} 108 C {x + 8} 104 {x + 8} 70 {x} 56 Z",
                           "fill": "steel light 30%", "outline": 3.5, "outline_color": "steel dark"})
    return {"size": [150, 112], "shapes": shapes}


SPIN = [[round(t * 0.05, 2), "beaters_b" if t % 2 else "beaters_a"] for t in range(0, 5)]

SKELETON = tool(
    "jiaobanqi_02",
    parts={"body": BODY, "beaters_a": beaters(0), "beaters_b": beaters(1)},
    slots=[{"name": "beaters", "bone": "tool", "attachment": "beaters_a"},
           {"name": "body", "bone": "tool", "attachment": "body"}],
    attachments={"beaters": {"beaters_a": {"part": "beaters_a", "y": -54}, "beaters_b": {"part": "beaters_b", "y": -54}},
                 "body": {"body": {"part": "body", "y": 54}}},
    rest_box=(-72, -110, 72, 114), held_box=(-80, -112, 80, 120),
    naqi={"bones": {"tool": {"translate": [[0, 0, 0], [0.05, 1.5, 0], [0.1, -1.5, 0], [0.15, 1.5, 0], [0.2, 0, 0]]}},
          "slots": {"beaters": {"attachment": SPIN}}},
    extra_bones=[{"name": "effect", "parent": "tool", "x": 0, "y": -104}],
    about=__doc__)
