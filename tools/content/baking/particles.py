"""Particle effects of the baking window: the batter running from the bowl's rim, the steam of a cake
that is just right, the grey smoke of one that burns, and the sparkle on the bar's face when the oven
stops."""

EFFECTS = {
    "folder": "Particles",
    "effects": {
        # A thick ribbon of batter falling from the rim while the bowl pours (4 s).
        "effect_jiaobanwudaochu": {"kind": "stars", "colors": ["#F5E2BE", "cream"], "texture": "dot", "blend": "alpha",
                                   "duration": 4.0, "count": 160, "life": 0.5, "life_var": 0.1, "angle": -90,
                                   "spread": 6, "speed": 60, "speed_var": 10, "gravity": [0, -500], "size": 22,
                                   "size_var": 4, "end_size": 16, "area": [6, 2]},
        # Soft steam curling up from the cake while the oven's face smiles.
        "effect_kaozhi": {"kind": "smoke-puff", "colors": ["white", "cream"], "blend": "alpha", "duration": -1,
                          "count": 24, "rate": 10, "life": 1.6, "speed": 30, "angle": 90, "spread": 30,
                          "gravity": [0, 20], "size": 26, "end_size": 60, "area": [40, 6]},
        # Grey smoke once the cake burns.
        "effect_kaohu": {"kind": "smoke-puff", "colors": ["steel", "steel dark"], "blend": "alpha", "duration": -1,
                         "count": 30, "rate": 14, "life": 1.8, "speed": 40, "angle": 90, "spread": 30,
                         "gravity": [0, 30], "size": 30, "end_size": 80, "area": [40, 6]},
        # A ring of glints around the bar's face when the oven is switched off.
        "effect_jindu": {"kind": "sparkle", "colors": ["butter", "white"], "blend": "alpha", "duration": 0.4,
                         "count": 24, "life": 0.6, "speed": 90, "area": [20, 20], "size": 22},
    },
}
