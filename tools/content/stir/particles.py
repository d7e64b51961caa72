"""Particle effects of the stirring station: the batter that splashes over the bowl's rim when the
whisk hits its right or left side, and the fine spray around the mixer's beaters while it works."""

SPLASH = {"kind": "stars", "colors": ["cream", "butter pale"], "texture": "dot", "duration": 0.25, "count": 18,
          "life": 0.6, "life_var": 0.15, "spread": 25, "speed": 170, "speed_var": 40, "gravity": [0, -520],
          "size": 14, "size_var": 5, "end_size": 8, "blend": "alpha"}

EFFECTS = {
    "folder": "Particles",
    "effects": {
        # Thrown up and outwards to the right.
        "effect_shoudongjiaobanwusijian_r": dict(SPLASH, angle=60),
        # And to the left.
        "effect_shoudongjiaobanwusijian_l": dict(SPLASH, angle=120),
        # Droplets whirling off the beaters for as long as the mixer is in the batter.
        "effect_jiaobanwusijian": {"kind": "stars", "colors": ["cream", "white"], "texture": "dot", "duration": -1,
                                   "count": 30, "rate": 50, "life": 0.45, "life_var": 0.1, "angle": 90,
                                   "spread": 80, "speed": 110, "speed_var": 30, "gravity": [0, -420], "size": 9,
                                   "size_var": 3, "end_size": 6, "area": [30, 6], "blend": "alpha"},
    },
}
