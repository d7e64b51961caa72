"""Hit-the-mouse's effects where a mouse is struck: a soft white puff and a burst of stars."""

EFFECTS = {
    "folder": "Minigames/HitMouse",
    "effects": {
        "effect_dalaoshu_bao_add": {"kind": "smoke-puff", "colors": ["white", "cream"], "duration": 0.15,
                                    "count": 18, "life": 0.5, "speed": 120, "spread": 180, "size": 40,
                                    "end_size": 80},
        "effect_dalaoshu_star": {"kind": "stars", "colors": ["butter", "butter light", "white"], "texture": "star",
                                 "duration": 0.1, "count": 14, "life": 0.7, "angle": 90, "spread": 180,
                                 "speed": 220, "speed_var": 60, "gravity": [0, -300], "size": 26, "end_size": 12,
                                 "spin": [0, 360]},
    },
}
