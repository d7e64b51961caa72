"""Particle effects of the window frame: the fireworks of a finished step and the bursts the
well-done banner's events name (effect_lizi_zhuanquan, effect_star1, effect_star2)."""

EFFECTS = {
    "folder": "Particles",
    "effects": {
        # One firework burst; the window sets off four, a second apart, at random places.
        # Little warm stars drawn over the colours below (not added to them) so that they stay bright
        # on the light backgrounds of the stations.
        "effect_yanhua": {"kind": "firework", "colors": ["strawberry", "butter"], "blend": "alpha",
                          "count": 140, "speed": 330, "speed_var": 80, "life": 1.3, "size": 26, "size_var": 6,
                          "end_size": 12, "texture": "star", "spin": [0, 360]},
        # A ring of glints thrown out around the banner that slow and fade.
        "effect_lizi_zhuanquan": {"kind": "sparkle", "colors": ["butter", "butter dark"], "blend": "alpha", "count": 36,
                                  "duration": 0.5, "life": 0.9, "life_var": 0.2, "speed": 150, "speed_var": 20,
                                  "radial": -60, "area": [20, 12], "size": 34, "size_var": 10},
        # Golden stars that jump up from the banner and tumble down.
        "effect_star1": {"kind": "stars", "colors": ["butter", "butter light"], "count": 18, "speed": 260,
                         "size": 36},
        # A second shower, of pink stars.
        "effect_star2": {"kind": "stars", "colors": ["strawberry", "strawberry light"],
                         "count": 22, "spread": 90, "speed": 300, "size": 30, "area": [120, 10]},
    },
}
