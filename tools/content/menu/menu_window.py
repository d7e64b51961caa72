"""The menu overlay's pictures: the round buttons of its folding list and its Next and Return arrows.

One sheet (UI/MenuWindow.png + .plist) holds them; the layout UI/MenuWindow.json names them as
frames. Every button is a 112-unit disc with a white icon a child reads without words.
"""


def disc(fill, icon):
    """A 112-unit disc with a soft shadow, a thin inner ring and the icon on top."""
    return {"size": [120, 124], "shapes": [
        {"circle": [60, 60, 54], "fill": fill, "style": "body", "shadow": {"dy": 5, "blur": 4}},
        {"circle": [60, 60, 45], "fill": "white 35%", "width": 4, "outline": 0},
        *icon,
    ]}


INK = {"outline": 3, "outline_color": "ink"}

SPEAKER = [{"polygon": [[32, 50], [46, 50], [64, 34], [64, 86], [46, 70], [32, 70]], "round": 4, "fill": "white",
            **INK}]
SOUND_WAVES = [
    {"path": "M 72 48 Q 80 60 72 72", "width": 5, "fill": "white", "style": "flat"},
    {"path": "M 80 40 Q 94 60 80 80", "width": 5, "fill": "white", "style": "flat"},
]
SOUND_CROSSED = [
    {"line": [[72, 46], [94, 74]], "width": 8, "fill": "strawberry", "outline": 2.5, "outline_color": "ink"},
    {"line": [[94, 46], [72, 74]], "width": 8, "fill": "strawberry", "outline": 2.5, "outline_color": "ink"},
]
CAMERA = [
    {"rect": [26, 42, 68, 46], "radius": 9, "fill": "white", **INK},
    {"rect": [44, 33, 26, 12], "radius": 4, "fill": "white", **INK},
    {"circle": [60, 65, 15], "fill": "sky", **INK},
    {"circle": [55, 60, 5], "fill": "white 80%", "style": "flat"},
    {"circle": [84, 50, 4], "fill": "strawberry", "style": "flat"},
]
HOUSE = [
    {"polygon": [[60, 26], [96, 58], [24, 58]], "round": 5, "fill": "white", **INK},
    {"rect": [34, 56, 52, 36], "radius": 4, "fill": "white", **INK},
    {"rect": [52, 68, 16, 24], "radius": [7, 7, 0, 0], "fill": "chocolate light", **INK},
]
THREE_BARS = [{"rect": [34, y, 52, 10], "radius": 5, "fill": "white", **INK} for y in (38, 55, 72)]
# Folding the list: a cross, so it never reads as "next".
FOLD_CROSS = [
    {"line": [[42, 42], [78, 78]], "width": 12, "fill": "white", "outline": 3, "outline_color": "ink"},
    {"line": [[78, 42], [42, 78]], "width": 12, "fill": "white", "outline": 3, "outline_color": "ink"},
]
ARROW_RIGHT = [{"polygon": [[30, 50], [62, 50], [62, 32], [92, 60], [62, 88], [62, 70], [30, 70]], "round": 4,
                "fill": "white", **INK}]
ARROW_LEFT = [{"polygon": [[90, 50], [58, 50], [58, 32], [28, 60], [58, 88], [58, 70], [90, 70]], "round": 4,
               "fill": "white", **INK}]
GIFT = [
    {"rect": [34, 52, 52, 38], "radius": 5, "fill": "white", **INK},
    {"rect": [30, 40, 60, 16], "radius": 4, "fill": "white", **INK},
    {"rect": [55, 40, 10, 50], "fill": "strawberry", "outline": 0},
]

SET = {
    "folder": "UI",
    "about": "Pictures of the menu overlay (row 14 of the window table).",
    "pictures": {
        "menu_btn_sound_on": disc("sky", SPEAKER + SOUND_WAVES),
        "menu_btn_sound_off": disc("steel", SPEAKER + SOUND_CROSSED),
        "menu_btn_camera": disc("grape", CAMERA),
        "menu_btn_home": disc("strawberry", HOUSE),
        "menu_btn_list": disc("butter dark", THREE_BARS),
        "menu_btn_close": disc("butter dark", FOLD_CROSS),
        "menu_btn_next": disc("mint", ARROW_RIGHT),
        "menu_btn_return": disc("sky", ARROW_LEFT),
        "menu_icon": disc("strawberry", GIFT),
    },
    "sheets": {"MenuWindow": {"pictures": "*", "trim": False, "padding": 2}},
}
