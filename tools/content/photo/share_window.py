"""The share pop-up's pictures: the card the photo sits on, its close button, the two answers
(a picture for the device's photos, an envelope for e-mail), the tick pinned on Photos once the
picture is saved and the logo stamped on every photo.

One sheet (UI/ShareWindow.png + .plist); the layout UI/ShareWindow.json names the frames.
"""

CARD_W, CARD_H = 560, 720
INK = {"outline": 3, "outline_color": "ink"}


def disc(fill, icon, size=120):
    c = size / 2
    return {"size": [size, size + 4], "shapes": [
        {"circle": [c, c, c - 6], "fill": fill, "style": "body", "shadow": {"dy": 5, "blur": 4}},
        *icon,
    ]}


CARD = {"size": [CARD_W, CARD_H], "shapes": [
    {"rect": [6, 6, CARD_W - 12, CARD_H - 12], "radius": 40, "fill": "cream", "style": "body",
     "shadow": {"dy": 8, "blur": 8}},
    {"rect": [26, 26, CARD_W - 52, CARD_H - 52], "radius": 28, "fill": "butter pale", "outline": 0},
    *[{"star": [x, y, 16], "fill": "butter", "style": "flat"} for x, y in
      [(60, 60), (CARD_W - 60, 60), (60, CARD_H - 170), (CARD_W - 60, CARD_H - 170)]],
    # The photo's frame: white with a soft edge, a little wider than the panel it holds.
    {"rect": [CARD_W / 2 - 192, 40, 384, 564], "radius": 14, "fill": "white", "style": "body"},
]}

CLOSE = disc("strawberry", [
    {"line": [[40, 40], [80, 80]], "width": 12, "fill": "white", "outline": 0},
    {"line": [[80, 40], [40, 80]], "width": 12, "fill": "white", "outline": 0},
])

PHOTOS = disc("mint", [
    {"rect": [28, 34, 64, 52], "radius": 8, "fill": "white", **INK},
    {"polygon": [[34, 80], [52, 56], [64, 70], [74, 60], [86, 80]], "round": 3, "fill": "mint light", **INK},
    {"circle": [76, 46, 7], "fill": "butter", "style": "flat"},
])

EMAIL = disc("sky", [
    {"rect": [26, 38, 68, 46], "radius": 6, "fill": "white", **INK},
    {"line": [[28, 42], [60, 66], [92, 42]], "width": 4, "fill": "ink", "outline": 0},
    {"heart": [60, 74, 18], "fill": "strawberry", "style": "flat"},
])

# Pinned on the Photos button once the picture is written: a small white badge with a mint tick.
SAVED_TICK = {"size": [60, 64], "shapes": [
    {"circle": [30, 30, 26], "fill": "white", "style": "body", "shadow": {"dy": 3, "blur": 3}},
    {"line": [[17, 31], [27, 41], [44, 20]], "width": 8, "fill": "mint", "outline": 3, "outline_color": "ink"},
]}

LOGO = {"size": [230, 90], "shapes": [
    {"rect": [4, 4, 222, 82], "radius": 40, "fill": "strawberry", "style": "body", "shadow": {"dy": 3, "blur": 3}},
    # A little cake with a candle.
    {"rect": [20, 44, 46, 26], "radius": 6, "fill": "cream", **INK},
    {"rect": [20, 40, 46, 10], "radius": 5, "fill": "strawberry light", "outline": 0},
    {"rect": [41, 24, 5, 16], "fill": "sky", "outline": 0},
    {"ellipse": [43.5, 19, 4, 6], "fill": "butter", "style": "flat"},
    {"text": "Cake Shop", "at": [150, 46], "size": 27, "bold": True, "anchor": "mm", "fill": "white", "outline": 0},
]}

SET = {
    "folder": "UI",
    "about": "Pictures of the share pop-up (row 15 of the window table).",
    "pictures": {
        "share_card": CARD,
        "share_btn_close": CLOSE,
        "share_btn_photos": PHOTOS,
        "share_btn_email": EMAIL,
        "share_saved_tick": SAVED_TICK,
        "logo": LOGO,
    },
    "sheets": {"ShareWindow": {"pictures": "*", "trim": True, "padding": 2}},
}
