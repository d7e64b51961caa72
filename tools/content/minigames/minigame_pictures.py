"""The mini-game area's pictures, loose files under Minigames/: the screens' backgrounds, bars and
buttons (Common/), the panels, the count-down, the coin and the clock, and each game's icon, name
and preview (HitMouse/, FindCat/, Fishing/; "mini_game_fishingt" is the name the game table uses).
"""

INK = {"outline": 3.5, "outline_color": "ink"}


def disc(fill, icon, size=112):
    """A round button with a soft shadow, a thin inner ring and a white icon."""
    r = size / 2 - 4
    c = size / 2
    return {"size": [size, size + 4], "shapes": [
        {"circle": [c, c, r], "fill": fill, "style": "body", "shadow": {"dy": 4, "blur": 4}},
        {"circle": [c, c, r - 9], "fill": "white 35%", "width": 4, "outline": 0},
        {"group": icon, "scale": size / 112, "origin": [0, 0]},
    ]}


def ribbon(fill, word, width=380, height=100):
    """A title ribbon with folded ends and a word on it."""
    w, h = width, height
    return {"size": [w, h], "shapes": [
        {"polygon": [[0, 26], [40, 26], [40, h - 8], [0, h - 8], [16, (h + 18) / 2]], "round": 3,
         "fill": f"{fill} dark", **INK},
        {"polygon": [[w, 26], [w - 40, 26], [w - 40, h - 8], [w, h - 8], [w - 16, (h + 18) / 2]], "round": 3,
         "fill": f"{fill} dark", **INK},
        {"rect": [24, 10, w - 48, h - 30], "radius": 14, "fill": fill, "style": "body", **INK},
        {"text": word, "at": [w / 2, (h - 20) / 2 + 10], "size": 44, "fill": "white", "outline": 5,
         "outline_color": "ink"},
    ]}


def card(w, h, fill="cream", trim="butter"):
    return {"size": [w, h], "shapes": [
        {"rect": [6, 6, w - 12, h - 14], "radius": 28, "fill": fill, "style": "body", "shadow": {"dy": 6, "blur": 6},
         **INK},
        {"rect": [20, 20, w - 40, h - 42], "radius": 20, "fill": None, "width": 5, "outline": 0,
         "outline_color": trim, "style": "flat"},
    ]}


def coin(size=52):
    c = size / 2
    return {"size": [size, size], "shapes": [
        {"circle": [c, c, c - 3], "fill": "butter", "style": "body", **INK},
        {"circle": [c, c, c - 11], "fill": "butter dark", "width": 3, "outline": 0, "style": "flat"},
        {"star": [c, c, c - 13], "inner": 0.5, "round": 2, "fill": "white 85%", "style": "flat"},
    ]}


def clock(size=60):
    c = size / 2
    return {"size": [size, size], "shapes": [
        {"rect": [c - 7, 1, 14, 8], "radius": 3, "fill": "strawberry", **INK},
        {"circle": [c, c + 3, c - 6], "fill": "white", "style": "body", **INK},
        {"circle": [c, c + 3, c - 6], "fill": "sky", "width": 5, "outline": 0, "style": "flat"},
        {"line": [[c, c + 3], [c, c - 12]], "width": 4, "fill": "ink", "style": "flat"},
        {"line": [[c, c + 3], [c + 11, c + 6]], "width": 4, "fill": "strawberry dark", "style": "flat"},
        {"circle": [c, c + 3, 3], "fill": "ink", "style": "flat"},
    ]}


def number(text, fill):
    return {"size": [160, 160], "shapes": [
        {"circle": [80, 80, 72], "fill": "white 85%", "style": "flat", "shadow": {"dy": 5, "blur": 6}},
        {"circle": [80, 80, 72], "fill": fill, "width": 8, "outline": 0, "style": "flat"},
        {"text": text, "at": [80, 84], "size": 96 if len(text) == 1 else 64, "fill": fill, "outline": 6,
         "outline_color": "ink"},
    ]}


def name_banner(word, fill):
    return {"size": [420, 96], "shapes": [
        {"rect": [6, 6, 408, 80], "radius": 40, "fill": fill, "style": "body", "shadow": {"dy": 4, "blur": 4}, **INK},
        {"text": word, "at": [210, 47], "size": 42, "fill": "white", "outline": 5, "outline_color": "ink"},
    ]}


# ----- the three games' faces -----

MOUSE_FACE = [
    {"circle": [58, 54, 24], "fill": "steel light", **INK},
    {"circle": [122, 54, 24], "fill": "steel light", **INK},
    {"circle": [58, 54, 12], "fill": "strawberry pale", "style": "flat"},
    {"circle": [122, 54, 12], "fill": "strawberry pale", "style": "flat"},
    {"ellipse": [90, 96, 48, 40], "fill": "steel light", "style": "body", **INK},
    {"circle": [72, 88, 7], "fill": "ink", "style": "flat"},
    {"circle": [108, 88, 7], "fill": "ink", "style": "flat"},
    {"circle": [74, 86, 2.5], "fill": "white", "style": "flat"},
    {"circle": [110, 86, 2.5], "fill": "white", "style": "flat"},
    {"circle": [90, 108, 8], "fill": "strawberry", **INK},
    {"line": [[60, 110], [36, 104]], "width": 2.5, "fill": "ink", "style": "flat"},
    {"line": [[60, 116], [36, 120]], "width": 2.5, "fill": "ink", "style": "flat"},
    {"line": [[120, 110], [144, 104]], "width": 2.5, "fill": "ink", "style": "flat"},
    {"line": [[120, 116], [144, 120]], "width": 2.5, "fill": "ink", "style": "flat"},
]
HAMMER_ICON = [
    {"rect": [128, 40, 12, 80], "radius": 5, "fill": "chocolate light", **INK, "rotate": 30, "origin": [134, 80]},
    {"rect": [108, 18, 56, 34], "radius": 10, "fill": "strawberry", "style": "body", **INK, "rotate": 30,
     "origin": [134, 80]},
]
CAT_FACE = [
    {"polygon": [[44, 70], [56, 24], [84, 56]], "round": 5, "fill": "butter dark", **INK},
    {"polygon": [[136, 70], [124, 24], [96, 56]], "round": 5, "fill": "butter dark", **INK},
    {"ellipse": [90, 96, 52, 44], "fill": "butter dark", "style": "body", **INK},
    {"ellipse": [70, 90, 8, 10], "fill": "ink", "style": "flat"},
    {"ellipse": [110, 90, 8, 10], "fill": "ink", "style": "flat"},
    {"polygon": [[84, 106], [96, 106], [90, 114]], "round": 2, "fill": "strawberry", "style": "flat"},
    {"line": [[56, 110], [30, 104]], "width": 2.5, "fill": "ink", "style": "flat"},
    {"line": [[124, 110], [150, 104]], "width": 2.5, "fill": "ink", "style": "flat"},
]
BOX = [{"rect": [36, 116, 108, 54], "radius": 8, "fill": "chocolate light", "style": "body", **INK},
       {"rect": [30, 108, 120, 18], "radius": 6, "fill": "chocolate", **INK}]
FISH = [
    {"ellipse": [84, 100, 46, 28], "fill": "sky", "style": "body", **INK},
    {"polygon": [[126, 100], [154, 76], [154, 124]], "round": 5, "fill": "sky dark", **INK},
    {"circle": [62, 94, 6], "fill": "ink", "style": "flat"},
    {"circle": [63, 92, 2], "fill": "white", "style": "flat"},
    {"path": "M 90 82 Q 100 100 90 118", "width": 3, "fill": "sky light", "style": "flat"},
]
ROD = [
    {"line": [[30, 20], [120, 20]], "width": 6, "fill": "chocolate", "style": "flat"},
    {"line": [[120, 20], [120, 70]], "width": 2, "fill": "ink", "style": "flat"},
    {"circle": [120, 72, 5], "fill": "strawberry", "style": "flat"},
]


def icon(fill, parts):
    return {"size": [180, 184], "shapes": [
        {"rect": [6, 6, 168, 168], "radius": 36, "fill": fill, "style": "body", "shadow": {"dy": 6, "blur": 5},
         **INK},
        {"rect": [16, 16, 148, 148], "radius": 28, "fill": "white 30%", "width": 4, "outline": 0},
        *parts,
    ]}


def preview(sky, ground, parts):
    return {"size": [460, 540], "shapes": [
        {"rect": [4, 4, 452, 532], "radius": 24, "fill": sky, **INK},
        {"rect": [4, 330, 452, 206], "radius": [0, 0, 24, 24], "fill": ground, "outline": 0, "style": "flat"},
        {"group": parts, "scale": 2.2, "origin": [0, 0], "move": [32, 60]},
    ]}


LANES = [{"rect": [24 + 46 * i, 130, 40, 52], "radius": 6, "fill": "mint light", "outline": 0, "style": "flat"}
         for i in range(4)]

RESTART = disc("butter dark", [
    {"path": "M 78 40 C 64 24 34 28 30 52 C 26 76 52 92 72 82 C 80 78 84 72 86 64", "width": 10, "fill": "white",
     "outline": 3, "outline_color": "ink"},
    {"polygon": [[66, 30], [90, 36], [76, 56]], "round": 3, "fill": "white", **INK}])

PICTURES = {
    # ----- the screens -----
    "Common/mini_ui_bg": {"size": [320, 480], "shapes": [
        {"rect": [0, 0, 320, 480], "fill": "sky pale", "outline": 0, "style": "flat"},
        {"circle": [40, 60, 10], "fill": "white 60%", "style": "flat",
         "repeat": [[0, 0], [120, 40], [240, 10], [60, 160], [200, 200], [280, 130], [30, 300], [150, 340],
                    [260, 300], [90, 420], [220, 440]]},
        {"star": [90, 120, 8], "inner": 0.5, "round": 1, "fill": "butter light", "style": "flat",
         "repeat": [[0, 0], [150, 90], [40, 240], [190, 260], [110, 330]]},
    ]},
    "Common/mini_ui_top_bar": {"size": [640, 110], "shapes": [
        {"rect": [0, 0, 640, 100], "fill": "butter", "outline": 0, "style": "flat"},
        {"rect": [0, 96, 640, 10], "fill": "butter dark", "outline": 0, "style": "flat"},
        {"circle": [20, 100, 14], "fill": "butter", "outline": 0, "style": "flat",
         "repeat": [[i * 40, 0] for i in range(17)]},
    ]},
    "Common/mini_ui_loading": {"size": [360, 220], "shapes": [
        {"group": MOUSE_FACE, "move": [90, -10]},
        {"text": "Loading", "at": [170, 180], "size": 48, "fill": "grape", "outline": 5, "outline_color": "white"},
    ]},
    "Common/mini_ui_loading_dot": {"size": [28, 28], "shapes": [
        {"circle": [14, 14, 11], "fill": "grape", **INK}]},
    "Common/mini_btn_close": disc("strawberry", [
        {"line": [[38, 38], [74, 74]], "width": 12, "fill": "white", **INK},
        {"line": [[74, 38], [38, 74]], "width": 12, "fill": "white", **INK}]),
    "Common/mini_btn_start": {"size": [220, 104], "shapes": [
        {"rect": [4, 4, 212, 92], "radius": 46, "fill": "mint", "style": "body", "shadow": {"dy": 4, "blur": 4},
         **INK},
        {"polygon": [[40, 28], [80, 50], [40, 72]], "round": 4, "fill": "white", **INK},
        {"text": "Play", "at": [140, 50], "size": 44, "fill": "white", "outline": 5, "outline_color": "ink"},
    ]},
    "Common/mini_ui_coin_bg": {"size": [180, 64], "shapes": [
        {"rect": [4, 4, 172, 56], "radius": 28, "fill": "white 80%", **INK},
        {"group": coin(52)["shapes"], "move": [6, 6]}]},
    "Common/mini_ui_preview_frame": {"size": [520, 700], "shapes": [
        {"rect": [6, 6, 508, 686], "radius": 34, "fill": "cream", "style": "body", "shadow": {"dy": 6, "blur": 6},
         **INK},
        {"rect": [22, 22, 476, 654], "radius": 26, "fill": None, "width": 6, "outline": 0,
         "outline_color": "strawberry light", "style": "flat"},
    ]},
    # ----- the panels -----
    "Common/mini_ui_board": card(500, 470),
    "Common/mini_ui_board_bg": {"size": [380, 150], "shapes": [
        {"rect": [4, 4, 372, 142], "radius": 22, "fill": "butter pale", **INK}]},
    "Common/mini_ui_pause_title": ribbon("sky", "Paused"),
    "Common/mini_ui_success_title": ribbon("mint", "Well done!", 420),
    "Common/mini_ui_fail_title": ribbon("strawberry", "Time's up!", 420),
    "Common/mini_ui_bonus": coin(64),
    "Common/mini_ui_target": {"size": [64, 64], "shapes": [
        {"circle": [32, 32, 28], "fill": "strawberry", "style": "body", **INK},
        {"circle": [32, 32, 19], "fill": "white", "outline": 0, "style": "flat"},
        {"circle": [32, 32, 10], "fill": "strawberry", "outline": 0, "style": "flat"}]},
    "Common/mini_btn_restart": RESTART,
    "Common/mini_btn_retry": RESTART,
    "Common/mini_btn_quit": disc("grape", [
        {"polygon": [[56, 28], [90, 58], [22, 58]], "round": 5, "fill": "white", **INK},
        {"rect": [32, 56, 48, 32], "radius": 4, "fill": "white", **INK},
        {"rect": [48, 66, 16, 22], "radius": [7, 7, 0, 0], "fill": "chocolate light", **INK}]),
    "Common/mini_btn_resume": disc("mint", [
        {"polygon": [[42, 32], [82, 56], [42, 80]], "round": 5, "fill": "white", **INK}], 96),
    "Common/mini_btn_pause": disc("sky", [
        {"rect": [38, 34, 14, 44], "radius": 4, "fill": "white", **INK},
        {"rect": [60, 34, 14, 44], "radius": 4, "fill": "white", **INK}], 96),
    # ----- the count-down, the coin, the clock -----
    "Common/countdown_03": number("3", "strawberry"),
    "Common/countdown_02": number("2", "butter dark"),
    "Common/countdown_01": number("1", "sky"),
    "Common/countdown_go": number("Go!", "mint"),
    "Common/ui_minigame_floor_stars": coin(48),
    "Common/mini_ui_info_time": clock(56),
    # ----- the games' faces -----
    "HitMouse/mini_game_hitmouse": icon("mint", [*MOUSE_FACE, *HAMMER_ICON]),
    "HitMouse/ui_name_hitmouse": name_banner("Hit the Mouse", "strawberry"),
    "HitMouse/mini_preview_hitmouse": preview("sky pale", "mint light", [*MOUSE_FACE, *HAMMER_ICON, *LANES]),
    "FindCat/mini_game_findcat": icon("butter", [*BOX, *CAT_FACE]),
    "FindCat/ui_name_findcat": name_banner("Find the Cat", "grape"),
    "FindCat/mini_preview_findcat": preview("cream", "butter light", [*CAT_FACE, *BOX]),
    "Fishing/mini_game_fishingt": icon("sky", [*ROD, *FISH]),
    "Fishing/ui_name_fishing": name_banner("Fishing", "sky dark"),
    "Fishing/mini_preview_fishing": preview("sky pale", "sky light", [*ROD, *FISH]),
}

# ----- the hit-the-mouse field: grass, four lanes with the hit band, the mice's house -----

FIELD = {"size": [640, 760], "shapes": [
    {"rect": [0, 0, 640, 760], "fill": "mint light", "outline": 0, "style": "flat"},
    {"ellipse": [60, 80, 30, 12], "fill": "mint", "outline": 0, "style": "flat",
     "repeat": [[0, 0], [520, 60], [20, 300], [530, 380], [10, 560], [520, 640]]},
]}
# Lanes run bottom to top; the band where the hammer lands lies 120..220 from the picture's top
# (540..640 above the field's bottom edge).
BOARD = {"size": [560, 760], "shapes": [
    *[{"rect": [4 + 138 * i, 0, 132, 760], "radius": 0, "fill": "butter pale" if i % 2 else "cream",
       "outline": 0, "style": "flat"} for i in range(4)],
    *[{"line": [[140 * i, 0], [140 * i, 760]], "width": 6, "fill": "chocolate light", "style": "flat"}
      for i in range(1, 4)],
    {"rect": [2, 120, 556, 100], "radius": 16, "fill": "strawberry 25%", "width": 0, "outline": 4,
     "outline_color": "strawberry", "style": "flat"},
    {"circle": [70, 170, 10], "fill": "strawberry 45%", "style": "flat",
     "repeat": [[140 * i, 0] for i in range(4)]},
]}
HOUSE = {"size": [640, 200], "shapes": [
    {"rect": [0, 0, 640, 200], "fill": "sky light", "outline": 0, "style": "flat"},
    {"rect": [0, 70, 640, 130], "fill": "chocolate light", "outline": 0, "style": "flat"},
    {"rect": [0, 62, 640, 20], "fill": "strawberry", "outline": 0, "style": "flat"},
    *[{"ellipse": [110 + 140 * i, 176, 40, 36], "fill": "chocolate dark", "style": "flat"} for i in range(4)],
    {"rect": [560, 90, 60, 60], "radius": 8, "fill": "sky pale", **INK},
    {"rect": [20, 90, 60, 60], "radius": 8, "fill": "sky pale", **INK},
]}
FENCE = {"size": [640, 36], "shapes": [
    {"rect": [0, 10, 640, 12], "fill": "white", "outline": 2.5, "outline_color": "chocolate", "style": "flat"},
    *[{"rect": [8 + 40 * i, 0, 22, 36], "radius": [10, 10, 2, 2], "fill": "white", "outline": 2.5,
       "outline_color": "chocolate", "style": "flat"} for i in range(16)],
]}
TOP_BAR = {"size": [640, 100], "shapes": [
    {"rect": [0, 0, 640, 100], "fill": "butter", "outline": 0, "style": "flat"},
    {"rect": [0, 92, 640, 8], "fill": "butter dark", "outline": 0, "style": "flat"},
]}
PICTURES.update({
    "HitMouse/mouse_field": FIELD,
    "HitMouse/mouse_board": BOARD,
    "HitMouse/mouse_house": HOUSE,
    "HitMouse/mouse_line": FENCE,
    "HitMouse/mouse_top_bar": TOP_BAR,
})

SET = {
    "folder": "Minigames",
    "about": "Pictures of the mini-game area: its screens, panels and the games' faces.",
    "pictures": PICTURES,
}
