"""Fishing's bubbles, rising from the sea floor across the screen's width."""

EFFECTS = {
    "folder": "Minigames/Fishing",
    "effects": {
        "effect_diaoyu_paopao": {"kind": "bubbles", "colors": ["white", "sky pale"], "count": 50, "rate": 5,
                                 "life": 7.0, "life_var": 1.5, "area": [320, 0], "size": 22},
    },
}
