"""The gallery's sample effects: a firework burst and a sparkle."""

EFFECTS = {
    "folder": "gallery/particles",
    "effects": {
        "firework": {"kind": "firework", "colors": ["strawberry", "butter", "sky"]},
        "sparkle": {"kind": "sparkle", "colors": ["butter light", "white"], "count": 30},
    },
}
