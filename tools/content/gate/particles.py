"""Particle effects of the cold store: the snow that falls when its door opens and the sparkle at
the tip of its bar each time the bar has grown."""

EFFECTS = {
    "folder": "Particles",
    "effects": {
        # Soft flakes drifting down and sideways out of the open store, without end.
        "effect_xuehua": {"kind": "bubbles", "colors": ["white", "sky pale"], "texture": "sparkle", "duration": -1,
                          "count": 60, "rate": 14, "life": 3.0, "life_var": 0.8, "angle": -90, "spread": 40,
                          "speed": 70, "speed_var": 25, "gravity": [0, -20], "area": [360, 140], "size": 22,
                          "size_var": 8, "end_size": 12, "spin": [0, 180]},
        # A short ring of glints where the bar has grown to.
        "dange": {"kind": "sparkle", "colors": ["butter light", "white"], "duration": 0.4, "count": 26,
                  "life": 0.6, "speed": 70, "area": [16, 16], "size": 30},
    },
}
