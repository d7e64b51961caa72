"""The baking window's pictures: the kitchen wall and bench, the oven (body, control panel, dark
inside with a rack), its glass door closed and open, the red glow and the two heater tubes in
their three heats, the bar with its track and the oven's three faces, the On and Off switches,
the tray the mould is carried on and the mixing bowl of batter, and the Return, Next and OK buttons.

One sheet (UI/MakeWindow.png + .plist). The layout UI/MakeWindow.json places them: the oven
(400 x 400) stands with its middle at (320, 430), its inside 320 x 270 centred 235 above its
bottom; its bar and switch sit on the control panel under the door, 52 above its bottom, so that
nothing of the oven lies under the menu overlay's buttons along the top.
"""

from tools.content.baking import cakes

OVEN_W, OVEN_H = 400, 400
INSIDE = [40, 30, 320, 270]  # x, y, w, h from the oven's top left
PANEL = [18, 306, 364, 80]

OVEN = {"size": [OVEN_W, OVEN_H], "shapes": [
    {"rect": [40, 382, 56, 16], "radius": 6, "fill": "ink 80%", "style": "flat"},
    {"rect": [OVEN_W - 96, 382, 56, 16], "radius": 6, "fill": "ink 80%", "style": "flat"},
    {"rect": [4, 4, OVEN_W - 8, 386], "radius": 34, "fill": "steel light", "style": "body",
     "shadow": {"dy": 6, "blur": 6}},
    {"rect": PANEL, "radius": 22, "fill": "steel", "style": "body"},
    {"rect": [INSIDE[0] - 12, INSIDE[1] - 12, INSIDE[2] + 24, INSIDE[3] + 24], "radius": 24, "fill": "steel",
     "style": "detail"},
    {"rect": INSIDE, "radius": 18, "fill": "#4A3B3D", "style": "flat"},
    {"line": [[INSIDE[0] + 14, 250], [INSIDE[0] + INSIDE[2] - 14, 250]], "width": 6, "fill": "steel light",
     "style": "flat"},
    *[{"line": [[x, 242], [x, 258]], "width": 4, "fill": "steel light", "style": "flat"} for x in range(80, 340, 40)],
    {"circle": [200, 20, 6], "fill": "butter", "style": "flat"},
]}

GLASS_CLOSE = {"size": [340, 282], "shapes": [
    {"rect": [4, 4, 332, 274], "radius": 26, "fill": "sky pale 28%", "width": 14, "outline": 3.5,
     "outline_color": "steel dark"},
    {"rect": [4, 4, 332, 274], "radius": 26, "fill": "steel light", "width": 14, "style": "flat"},
    {"line": [[70, 60], [130, 30]], "width": 10, "fill": "white 55%", "style": "flat"},
    {"line": [[70, 100], [190, 40]], "width": 6, "fill": "white 40%", "style": "flat"},
    {"rect": [110, 22, 120, 22], "radius": 11, "fill": "steel dark", "style": "body"},
]}

GLASS_OPEN = {"size": [380, 84], "shapes": [
    {"polygon": [[34, 4], [346, 4], [376, 70], [4, 70]], "round": 10, "fill": "steel light", "style": "body",
     "shadow": {"dy": 5, "blur": 4}},
    {"polygon": [[58, 14], [322, 14], [344, 58], [36, 58]], "round": 8, "fill": "sky pale 55%", "style": "flat"},
    {"rect": [130, 64, 120, 16], "radius": 8, "fill": "steel dark", "style": "body"},
]}

HEATER_RED = {"size": [320, 270], "shapes": [
    {"rect": [0, 0, 320, 270], "radius": 18, "fill": "strawberry 40%", "outline": 0},
    {"rect": [24, 24, 272, 222], "radius": 14, "fill": "butter 22%", "outline": 0},
]}


def heater(colour, glow):
    return {"size": [28, 200], "shapes": [
        {"rect": [2, 4, 24, 192], "radius": 12, "fill": glow, "outline": 0},
        {"rect": [6, 8, 16, 184], "radius": 8, "fill": colour, "style": "body"},
    ]}


BAR_BACK = {"size": [244, 46], "shapes": [
    {"rect": [3, 3, 238, 40], "radius": 20, "fill": "ink 70%", "style": "detail", "outline_color": "ink"},
]}
BAR_FILL = {"size": [228, 30], "shapes": [
    {"rect": [0, 0, 228, 30], "radius": 14, "fill": "butter", "style": "body", "outline": 0},
    {"rect": [8, 5, 212, 6], "radius": 3, "fill": "white 55%", "outline": 0},
]}


def face(fill, mouth, eyes="dots"):
    shapes = [{"circle": [32, 32, 28], "fill": fill, "style": "body"}]
    if eyes == "dots":
        shapes += [{"ellipse": [22, 26, 4, 5], "fill": "ink", "style": "flat"},
                   {"ellipse": [42, 26, 4, 5], "fill": "ink", "style": "flat"}]
    else:
        shapes += [{"path": f"M {x - 6} 28 Q {x} 20 {x + 6} 28", "width": 3.5, "fill": "ink", "style": "flat"}
                   for x in (22, 42)]
    shapes.append(mouth)
    shapes += [{"ellipse": [14, 38, 5, 3], "fill": "strawberry light 70%", "style": "flat"},
               {"ellipse": [50, 38, 5, 3], "fill": "strawberry light 70%", "style": "flat"}]
    return {"size": [64, 64], "shapes": shapes}


def switch(fill, on):
    mark = ([{"path": "M 34 30 Q 20 46 30 60 Q 48 76 66 60 Q 76 46 62 30", "width": 8, "fill": "white", "style": "flat"},
             {"line": [[48, 20], [48, 46]], "width": 8, "fill": "white", "style": "flat"}] if on else
            [{"rect": [32, 32, 32, 32], "radius": 6, "fill": "white", "outline": 0}])
    return {"size": [96, 96], "shapes": [
        {"circle": [48, 48, 42], "fill": fill, "style": "body", "shadow": {"dy": 4, "blur": 3}}, *mark]}


TRAY = {"size": [300, 220], "shapes": [
    {"rect": [4, 172, 292, 34], "radius": 12, "fill": "steel", "style": "body", "shadow": {"dy": 4, "blur": 4}},
    {"rect": [20, 178, 260, 10], "radius": 5, "fill": "steel light", "outline": 0},
    {"rect": [-2, 176, 22, 24], "radius": 8, "fill": "steel dark", "style": "body"},
    {"rect": [280, 176, 22, 24], "radius": 8, "fill": "steel dark", "style": "body"},
]}

BOWL = {"size": [220, 150], "shapes": [
    {"path": "M 6 40 Q 10 142 110 146 Q 210 142 214 40 Z", "fill": "sky", "style": "body"},
    {"ellipse": [110, 40, 104, 24], "fill": "sky light", "style": "body"},
    {"ellipse": [110, 44, 90, 16], "fill": "#F5E2BE", "style": "body"},
    {"heart": [150, 96, 28], "fill": "white 80%", "style": "flat"},
]}

SET = {
    "folder": "UI",
    "about": "Pictures of the baking window (row 8 of the window table).",
    "pictures": {
        "mk_bg": cakes.kitchen_wall("butter pale"),
        "mk_bench": cakes.bench(260, "chocolate light", "cream"),
        "mk_oven": OVEN,
        "mk_glass_close": GLASS_CLOSE,
        "mk_glass_open": GLASS_OPEN,
        "mk_heater_red": HEATER_RED,
        "kaoxiang_img_1": heater("steel light", "steel 30%"),
        "kaoxiang_img_2": heater("butter", "butter 45%"),
        "kaoxiang_img_3": heater("strawberry", "strawberry 55%"),
        "mk_bar_back": BAR_BACK,
        "mk_bar_fill": BAR_FILL,
        "kaoxiang_btn_zhengchang_": face("cream", {"line": [[24, 44], [40, 44]], "width": 4, "fill": "ink",
                                                   "style": "flat"}),
        "kaoxiang_btn_weixiao_": face("butter", {"path": "M 20 40 Q 32 56 44 40 Z", "fill": "strawberry deep",
                                                 "outline": 3, "outline_color": "ink"}, "happy"),
        "kaoxiang_btn_weiqv_": face("chocolate light", {"path": "M 22 48 Q 32 38 42 48", "width": 4,
                                                        "fill": "ink", "style": "flat"}),
        "mk_btn_on": switch("mint", True),
        "mk_btn_off": switch("strawberry", False),
        "mk_tray": TRAY,
        "mk_bowl": BOWL,
        "mk_btn_return": cakes.round_button(cakes.RETURN_ARROW),
        "mk_btn_next": cakes.round_button(cakes.NEXT_ARROW),
        "mk_btn_ok": cakes.OK_BUTTON,
    },
    "sheets": {"MakeWindow": {"pictures": "*", "trim": True, "padding": 2}},
}
