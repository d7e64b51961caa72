"""Particle effects of the title window: the glints the logo's events burst at its stars and its
cherry, the gold stars of the sign landing, the shower the logo can end with, and the confetti pop
of the start button when it is tapped. Warm colours drawn over (not added to) the light wall."""

EFFECTS = {
    "folder": "Particles",
    "effects": {
        # Glints at the sign's right star ("bone3").
        "effect_sijian": {"kind": "sparkle", "colors": ["butter dark", "butter"], "blend": "alpha",
                          "count": 14, "duration": 0.4, "life": 0.6, "area": [26, 26], "size": 44, "size_var": 10},
        # Glints at the sign's left star ("bone2").
        "effect_sijian_1": {"kind": "sparkle", "colors": ["butter dark", "strawberry light"], "blend": "alpha",
                            "count": 14, "duration": 0.4, "life": 0.6, "area": [26, 26], "size": 44,
                            "size_var": 10},
        # A pink twinkle round the cherry on the cake ("bone6").
        "effect_sijian01": {"kind": "sparkle", "colors": ["strawberry", "strawberry light"], "blend": "alpha",
                            "count": 10, "duration": 0.3, "life": 0.55, "area": [16, 16], "size": 28,
                            "size_var": 8},
        # Gold stars thrown up when the sign lands ("bone").
        "effect_star": {"kind": "stars", "colors": ["butter", "butter light"], "count": 16, "spread": 80,
                        "speed": 280, "size": 30, "size_var": 8, "end_size": 16, "area": [200, 10]},
        # A soft shower of little stars over the sign.
        "effect_logo_guoli": {"kind": "stars", "colors": ["butter", "strawberry light", "sky light"], "count": 30,
                              "duration": 0.6, "angle": 270, "spread": 30, "speed": 80, "speed_var": 40,
                              "gravity": [0, -160], "life": 1.6, "size": 24, "size_var": 6, "end_size": 12,
                              "area": [240, 20]},
        # Confetti and sparkle colours popping out of the tapped start button.
        "effect_start": {"kind": "confetti", "count": 90, "duration": 0.15, "spread": 180, "speed": 320,
                         "speed_var": 120, "gravity": [0, -380], "life": 1.4, "area": [50, 50]},
    },
}
