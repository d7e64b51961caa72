"""Particle effects of the ingredient station: what the pours throw into the bowl (named by the
ingredient skeletons' "effect" events) and the sparkle of the waiting fruit button."""

EFFECTS = {
    "folder": "Particles",
    "effects": {
        # A soft cloud of flour dust puffing from the sack's mouth.
        "effect_mianfen": {"kind": "smoke-puff", "colors": ["white", "cream"], "duration": 1.4, "count": 30,
                           "life": 1.1, "speed": 50, "angle": -90, "spread": 40, "gravity": [0, -60],
                           "size": 40, "end_size": 90, "area": [14, 6]},
        # Sugar grains trickling from one hole of the shaker (three at once, one a hole).
        "effect_baitang": {"kind": "stars", "colors": ["white", "sky pale"], "texture": "dot", "duration": 1.2,
                           "count": 24, "life": 0.8, "life_var": 0.2, "angle": -90, "spread": 15, "speed": 90,
                           "speed_var": 30, "gravity": [0, -300], "size": 8, "size_var": 3, "end_size": 6},
        # Drops of yoghourt falling with the stream.
        "effect_suannai": {"kind": "stars", "colors": ["white", "cream"], "texture": "dot", "duration": 2.0,
                           "count": 30, "life": 0.7, "angle": -90, "spread": 12, "speed": 110, "speed_var": 30,
                           "gravity": [0, -380], "size": 14, "size_var": 4, "end_size": 10},
        # Splashes of water.
        "effect_shui": {"kind": "stars", "colors": ["sky", "sky light"], "texture": "bubble", "duration": 2.0,
                        "count": 34, "life": 0.7, "angle": -90, "spread": 18, "speed": 120, "speed_var": 40,
                        "gravity": [0, -420], "size": 14, "size_var": 5, "end_size": 8},
        # Drops of jam.
        "effect_guojiang": {"kind": "stars", "colors": ["strawberry", "strawberry dark"], "texture": "dot",
                            "duration": 2.0, "count": 26, "life": 0.7, "angle": -90, "spread": 10, "speed": 100,
                            "gravity": [0, -380], "size": 14, "size_var": 4, "end_size": 10},
        # Sweet flakes of ice-cream powder.
        "effect_bingqilin": {"kind": "confetti", "colors": ["strawberry pale", "butter pale", "mint light"],
                             "duration": 2.0, "count": 40, "life": 0.9, "angle": -90, "spread": 25, "speed": 90,
                             "speed_var": 30, "gravity": [0, -300], "size": 10, "size_var": 3},
        # The fruit button's sparkle: a ring of glints every second while it waits.
        "effect_shuiguoanniu01": {"kind": "sparkle", "colors": ["butter light", "white"], "duration": 0.5,
                                  "count": 24, "life": 0.7, "speed": 90, "area": [40, 40], "size": 30,
                                  "blend": "alpha"},
    },
}
