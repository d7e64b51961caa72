"""The glow that announces an available Next button (armature "Ani_Component" in
Particles/Ani_Component.json): a golden ring around the button that breathes while two glints
circle it. Animation "ShowNext" loops every two seconds."""

RING = 62  # units from the button's middle to the middle of the ring
SIZE = 2 * RING + 24

ARMATURES = {
    "folder": "Particles",
    "file": "Ani_Component",
    "pictures": {
        "ani_component_ring": {"size": [SIZE, SIZE], "shapes": [
            {"circle": [SIZE / 2, SIZE / 2, RING], "fill": "white 40%", "width": 18, "style": "flat"},
            {"circle": [SIZE / 2, SIZE / 2, RING], "fill": "butter", "width": 8, "style": "flat"},
            {"circle": [SIZE / 2, SIZE / 2, RING], "fill": "white 80%", "width": 3, "style": "flat"},
        ]},
        "ani_component_glint": {"size": [36, 36], "shapes": [
            {"circle": [18, 18, 8], "fill": "butter light 70%", "style": "flat"},
            {"star": [18, 18, 17], "points": 4, "inner": 0.28, "round": 1, "fill": "white", "style": "flat"},
        ]},
    },
    "armatures": [{
        "name": "Ani_Component",
        "bones": [
            {"name": "root"},
            {"name": "ring", "parent": "root", "z": 0, "displays": ["ani_component_ring"]},
            {"name": "orbit", "parent": "root"},
            {"name": "glint_a", "parent": "orbit", "x": RING, "z": 1, "displays": ["ani_component_glint"]},
            {"name": "glint_b", "parent": "orbit", "x": -RING, "z": 1, "displays": ["ani_component_glint"]},
        ],
        "animations": [{
            "name": "ShowNext",
            "frameRate": 24,
            "duration": 48,
            "loop": True,
            "timelines": {
                "ring": [{"frame": 0, "scale": 0.92, "opacity": 255, "tween": "easeInOut"},
                         {"frame": 24, "scale": 1.1, "opacity": 140, "tween": "easeInOut"},
                         {"frame": 48, "scale": 0.92, "opacity": 255}],
                "orbit": [{"frame": 0, "rotation": 0}, {"frame": 48, "rotation": 360}],
                "glint_a": [{"frame": f, "scale": 0.6 if f % 24 == 0 else 1.2, "tween": "easeInOut"}
                            for f in (0, 12, 24, 36, 48)],
                "glint_b": [{"frame": f, "scale": 1.2 if f % 24 == 0 else 0.6, "tween": "easeInOut"}
                            for f in (0, 12, 24, 36, 48)],
            },
        }],
    }],
}
