"""The gallery's sample armature: the glowing ring that announces an available Next button.

Animation 0, "ShowNext", loops every two seconds: the ring breathes (grows a little and thins
out, then back) while two glints circle it. Animation 1, "Hide", fades everything out once.
"""

RING = 78  # units from the centre to the middle of the ring
SIZE = 2 * RING + 24

ARMATURES = {
    "folder": "gallery/armature",
    "file": "ShowNext",
    "pictures": {
        "shownext_ring": {
            "size": [SIZE, SIZE],
            "shapes": [
                {"circle": [SIZE / 2, SIZE / 2, RING], "fill": "white 45%", "width": 20, "style": "flat"},
                {"circle": [SIZE / 2, SIZE / 2, RING], "fill": "butter", "width": 9, "style": "flat"},
                {"circle": [SIZE / 2, SIZE / 2, RING], "fill": "white 80%", "width": 3, "style": "flat"},
            ],
        },
        "shownext_glint": {
            "size": [40, 40],
            "shapes": [
                {"circle": [20, 20, 9], "fill": "butter light 70%", "style": "flat"},
                {"star": [20, 20, 19], "points": 4, "inner": 0.28, "round": 1, "fill": "white", "style": "flat"},
            ],
        },
    },
    "armatures": [
        {
            "name": "ShowNext",
            "bones": [
                {"name": "root"},
                {"name": "ring", "parent": "root", "z": 0, "displays": ["shownext_ring"]},
                {"name": "orbit", "parent": "root"},
                {"name": "glint_top", "parent": "orbit", "y": RING, "z": 1, "displays": ["shownext_glint"]},
                {"name": "glint_bottom", "parent": "orbit", "y": -RING, "z": 1, "displays": ["shownext_glint"]},
            ],
            "animations": [
                {
                    "name": "ShowNext",
                    "frameRate": 24,
                    "duration": 48,
                    "loop": True,
                    "timelines": {
                        "ring": [
                            {"frame": 0, "scale": 0.94, "opacity": 255, "tween": "easeInOut"},
                            {"frame": 24, "scale": 1.08, "opacity": 150, "tween": "easeInOut"},
                            {"frame": 48, "scale": 0.94, "opacity": 255},
                        ],
                        "orbit": [{"frame": 0, "rotation": 0}, {"frame": 48, "rotation": 360}],
                        "glint_top": [
                            {"frame": f, "scale": 0.6 if f % 24 == 0 else 1.15, "tween": "easeInOut"}
                            for f in (0, 12, 24, 36, 48)
                        ],
                        "glint_bottom": [
                            {"frame": f, "scale": 1.15 if f % 24 == 0 else 0.6, "tween": "easeInOut"}
                            for f in (0, 12, 24, 36, 48)
                        ],
                    },
                },
                {
                    "name": "Hide",
                    "frameRate": 24,
                    "duration": 12,
                    "timelines": {
                        "ring": [{"frame": 0, "opacity": 255, "tween": "easeIn"},
                                 {"frame": 12, "scale": 1.3, "opacity": 0}],
                        "orbit": [{"frame": 0, "opacity": 255}, {"frame": 12, "opacity": 0}],
                    },
                },
            ],
        }
    ],
}
