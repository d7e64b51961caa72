"""Particle effects of the photo station and the eating table: the candle's flame and the crumbs
each bite throws up."""

EFFECTS = {
    "folder": "Particles",
    "effects": {
        # A small flickering flame that burns until the candle is blown out.
        "effect_lazhu": {"kind": "bubbles", "colors": ["butter", "strawberry light"], "texture": "puff",
                         "duration": -1, "count": 30, "rate": 26, "life": 0.45, "life_var": 0.1, "angle": 90,
                         "spread": 8, "speed": 40, "speed_var": 10, "gravity": [0, 30], "area": [4, 2], "size": 22,
                         "size_var": 4, "end_size": 6, "blend": "additive"},
        # Cake crumbs that jump up and fall where the bite was.
        "effect_dangaozhazi": {"kind": "confetti", "colors": ["cream", "butter light", "chocolate light"],
                               "texture": "dot", "duration": 0.15, "count": 22, "life": 0.8, "speed": 220,
                               "speed_var": 70, "spread": 60, "gravity": [0, -700], "size": 12, "size_var": 4},
    },
}
