"""A test rig with plain squares whose colours and places pixel tests can check.

Build: python3 -m tools.armature.build tests/data/armature/rig.py --out tests/data

Bones: "body" (a 40 x 40 red square) at the origin; "arm" (a 20 x 60 blue bar), a child of body at
(20, 0), drawn above it (they overlap from x = 10 to 20); "flag" with two displays (green, then
white), hidden at set-up.
"""

ARMATURES = {
    "folder": "armature",
    "file": "rig",
    "pictures": {
        "rig_body": {"size": [40, 40], "shapes": [{"rect": [0, 0, 40, 40], "fill": "#FF0000", "style": "flat"}]},
        "rig_arm": {"size": [20, 60], "shapes": [{"rect": [0, 0, 20, 60], "fill": "#0000FF", "style": "flat"}]},
        "rig_flag_a": {"size": [10, 10], "shapes": [{"rect": [0, 0, 10, 10], "fill": "#00FF00", "style": "flat"}]},
        "rig_flag_b": {"size": [10, 10], "shapes": [{"rect": [0, 0, 10, 10], "fill": "#FFFFFF", "style": "flat"}]},
    },
    "armatures": [
        {
            "name": "rig",
            "bones": [
                {"name": "body", "z": 0, "displays": ["rig_body"]},
                {"name": "arm", "parent": "body", "x": 20, "z": 1, "displays": ["rig_arm"]},
                {"name": "flag", "parent": "body", "y": 40, "display": -1, "displays": ["rig_flag_a", "rig_flag_b"]},
            ],
            "animations": [
                {
                    "name": "move",
                    "frameRate": 24,
                    "duration": 12,
                    "timelines": {
                        "body": [{"frame": 0, "x": 0}, {"frame": 12, "x": 120}],
                        "arm": [{"frame": 0, "rotation": 0, "tween": "easeIn"}, {"frame": 12, "rotation": 90}],
                        "flag": [{"frame": 0, "display": 0}, {"frame": 6, "display": 1}],
                    },
                    "events": [{"frame": 6, "name": "half"}],
                },
                {
                    "name": "spin",
                    "frameRate": 60,
                    "duration": 30,
                    "loop": True,
                    "timelines": {"arm": [{"frame": 0, "rotation": 0}, {"frame": 30, "rotation": 360}]},
                },
                {
                    "name": "fade",
                    "frameRate": 24,
                    "duration": 10,
                    "durationTo": 5,
                    "timelines": {"body": [{"frame": 0, "opacity": 255, "tween": "step"}, {"frame": 10, "opacity": 0}]},
                },
            ],
        }
    ],
}
