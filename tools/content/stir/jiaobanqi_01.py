"""The hand whisk (the stirring station's `Stirrer`): a strawberry handle on a balloon of steel
wires. Its origin is where the wires meet the handle, so the head dips into the bowl while the
handle stays above the rim; held, it wobbles a little as if stirred."""

from tools.content.stir.tools import tool

HEAD = {"size": [84, 140], "shapes": [
    {"path": "M 42 4 C 4 40 0 110 42 136 C 84 110 80 40 42 4 Z", "fill": None, "outline": 0, "width": 5,
     "outline_color": "steel dark", "style": "flat"},
    {"path": "M 42 4 C 18 40 16 110 42 136 C 68 110 66 40 42 4 Z", "fill": None, "width": 5, "style": "flat"},
    {"line": [[42, 4], [42, 136]], "fill": "steel", "width": 5, "style": "flat"},
    {"path": "M 42 4 C 4 40 0 110 42 136 C 84 110 80 40 42 4 Z", "fill": "steel light 25%", "outline": 3.5,
     "outline_color": "steel dark"},
]}
HANDLE = {"size": [36, 130], "shapes": [
    {"rect": [4, 14, 28, 112], "radius": 14, "fill": "strawberry", "style": "body"},
    {"rect": [8, 2, 20, 18], "radius": 4, "fill": "steel", "style": "body"},
    {"circle": [18, 108, 5], "fill": "white", "style": "flat"},
]}

SKELETON = tool(
    "jiaobanqi_01",
    parts={"head": HEAD, "handle": HANDLE},
    slots=[{"name": "head", "bone": "tool", "attachment": "head"},
           {"name": "handle", "bone": "tool", "attachment": "handle"}],
    attachments={"head": {"head": {"part": "head", "y": -66}}, "handle": {"handle": {"part": "handle", "y": 62}}},
    rest_box=(-44, -136, 44, 128), held_box=(-54, -140, 54, 136),
    naqi={"bones": {"tool": {"rotate": [[0, 0, "ease"], [0.15, 8, "ease"], [0.45, -8, "ease"], [0.6, 0]]}}},
    about=__doc__)
