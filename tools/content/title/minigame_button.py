"""The title window's mini-game button (Minigames/xiaoyouxi_minigame.png): a round grape button with
a white game pad on it, about 112 units across, which the window pulses to invite a tap."""

SET = {
    "folder": "Minigames",
    "about": "The mini-game button of the title window.",
    "pictures": {
        "xiaoyouxi_minigame": {"size": [128, 132], "shapes": [
            {"circle": [64, 64, 58], "fill": "grape", "style": "body", "shadow": {"dy": 5, "blur": 4}},
            {"circle": [64, 64, 48], "fill": "white 30%", "width": 4, "outline": 0},
            # the pad
            {"rect": [22, 46, 84, 44], "radius": 22, "fill": "white", "outline": 3.5, "outline_color": "ink"},
            {"rect": [36, 62, 22, 8], "radius": 2, "fill": "ink", "style": "flat"},
            {"rect": [43, 55, 8, 22], "radius": 2, "fill": "ink", "style": "flat"},
            {"circle": [80, 60, 6], "fill": "strawberry", "style": "flat"},
            {"circle": [92, 72, 6], "fill": "mint", "style": "flat"},
            # a little star: there are games inside
            {"star": [98, 30, 14], "inner": 0.5, "round": 2, "fill": "butter", "outline": 3,
             "outline_color": "ink"},
        ]},
    },
}
