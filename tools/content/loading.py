"""The loading animation: a cupcake that hops on the spot while the bar fills.

"animation" loops every 0.8 s: squash on landing (with the bounce sound, id 52), stretch on the
take-off, a little spin of the cherry at the top of the hop, and two sparkles that twinkle at the top.
The shadow on the ground shrinks while the cupcake is in the air. The origin is the point on the
ground under the cupcake; the cake is about 150 units high.
"""

BOUNCE_SOUND = 52  # effect_loading_tantiao

CHEEKS = [
    {"ellipse": [14, 30, 8, 5], "fill": "strawberry light 70%", "style": "flat"},
    {"ellipse": [86, 30, 8, 5], "fill": "strawberry light 70%", "style": "flat"},
]
SMILE = {"path": "M 40 28 Q 50 38 60 28", "width": 4, "fill": "ink", "style": "flat"}
OPEN_SMILE = {"path": "M 38 26 Q 50 42 62 26 Z", "fill": "strawberry deep", "outline": 3, "outline_color": "ink"}


def eye(cx):
    return [
        {"ellipse": [cx, 14, 7, 9], "fill": "ink", "style": "flat"},
        {"circle": [cx + 2, 10, 2.6], "fill": "white", "style": "flat"},
    ]


def happy_eye(cx):
    return {"path": f"M {cx - 8} 17 Q {cx} 6 {cx + 8} 17", "width": 4, "fill": "ink", "style": "flat"}


def sprinkle(x, y, degrees, colour):
    return {"rect": [x - 7, y - 2.5, 14, 5], "radius": 2.5, "fill": colour, "style": "flat", "rotate": degrees}


def sparkle_part():
    return {"size": [40, 40], "shapes": [
        {"star": [20, 20, 18], "points": 4, "inner": 0.32, "round": 2, "fill": "butter", "style": "body",
         "outline": 2.5},
    ]}


SKELETON = {
    "name": "loading",
    "folder": "Ani",
    "colors": {"frosting": "#FFD9E2", "cake": "#F2B872"},
    "parts": {
        "shadow": {"size": [130, 26], "shapes": [
            {"ellipse": [65, 13, 62, 11], "fill": "ink 18%", "style": "flat"}]},
        "liner": {"size": [124, 78], "shapes": [
            {"polygon": [[4, 4], [120, 4], [106, 74], [18, 74]], "round": 8, "fill": "sky", "style": "body"},
            {"line": [[34, 10], [38, 68]], "width": 6, "fill": "sky light", "style": "flat"},
            {"line": [[54, 10], [55, 68]], "width": 6, "fill": "sky light", "style": "flat"},
            {"line": [[74, 10], [72, 68]], "width": 6, "fill": "sky light", "style": "flat"},
            {"line": [[94, 10], [89, 68]], "width": 6, "fill": "sky light", "style": "flat"},
        ]},
        "face": {"size": [100, 44], "shapes": eye(30) + eye(70) + [SMILE] + CHEEKS},
        "face_happy": {"size": [100, 44], "shapes": [happy_eye(30), happy_eye(70), OPEN_SMILE] + CHEEKS},
        "frosting": {"size": [140, 92], "shapes": [
            {"ellipse": [70, 70, 66, 20], "fill": "frosting", "style": "body"},
            {"ellipse": [70, 48, 52, 19], "fill": "frosting", "style": "body"},
            {"ellipse": [70, 28, 34, 16], "fill": "frosting", "style": "body"},
            {"circle": [70, 12, 9], "fill": "frosting", "style": "body"},
            sprinkle(34, 68, 30, "mint"), sprinkle(64, 78, -20, "sky"), sprinkle(102, 66, 60, "butter"),
            sprinkle(52, 48, -45, "butter"), sprinkle(90, 46, 15, "grape"), sprinkle(72, 28, 80, "strawberry"),
        ]},
        "cherry": {"size": [34, 44], "shapes": [
            {"path": "M 17 22 Q 18 10 27 3", "width": 3.5, "fill": "chocolate", "style": "flat"},
            {"circle": [17, 29, 13], "fill": "strawberry", "style": "body"},
        ]},
        "sparkle": sparkle_part(),
    },
    "bones": [
        {"name": "root"},
        {"name": "shadow", "parent": "root"},
        {"name": "body", "parent": "root"},
        {"name": "top", "parent": "body", "y": 74},
        {"name": "cherry", "parent": "top", "y": 80},
        {"name": "sparkle_l", "parent": "root", "x": -88, "y": 150},
        {"name": "sparkle_r", "parent": "root", "x": 92, "y": 178},
    ],
    "slots": [
        {"name": "shadow", "bone": "shadow", "attachment": "shadow"},
        {"name": "liner", "bone": "body", "attachment": "liner"},
        {"name": "face", "bone": "body", "attachment": "face"},
        {"name": "frosting", "bone": "top", "attachment": "frosting"},
        {"name": "cherry", "bone": "cherry", "attachment": "cherry"},
        {"name": "sparkle_l", "bone": "sparkle_l", "attachment": "sparkle", "color": "ffffff00"},
        {"name": "sparkle_r", "bone": "sparkle_r", "attachment": "sparkle", "color": "ffffff00"},
    ],
    "attachments": {
        "shadow": {"shadow": {"part": "shadow"}},
        "liner": {"liner": {"part": "liner", "y": 39}},
        "face": {"face": {"part": "face", "y": 42}, "face_happy": {"part": "face_happy", "y": 42}},
        "frosting": {"frosting": {"part": "frosting", "y": 36}},
        "cherry": {"cherry": {"part": "cherry", "y": 10}},
        "sparkle_l": {"sparkle": {"part": "sparkle"}},
        "sparkle_r": {"sparkle": {"part": "sparkle", "scale": 0.8}},
    },
    "events": {"sound": {"int": 0}},
    "animations": {
        "animation": {
            "bones": {
                # 0 landed (squashed), 0.1 take-off, 0.4 top of the hop, 0.72 falling, 0.8 landed again
                "body": {
                    "translate": [[0, 0, 0, "linear"], [0.1, 0, 6, "ease-out"], [0.4, 0, 56, "ease-in"],
                                  [0.72, 0, 8, "linear"], [0.8, 0, 0]],
                    "scale": [[0, 1.16, 0.84, "ease-out"], [0.1, 0.9, 1.12, "ease"], [0.4, 1, 1, "ease"],
                              [0.72, 0.94, 1.07, "linear"], [0.8, 1.16, 0.84]],
                },
                "top": {"translate": [[0, 0, -6, "ease-out"], [0.16, 0, 3, "ease"], [0.4, 0, 0, "ease"],
                                      [0.8, 0, -6]]},
                "cherry": {"rotate": [[0, 0, "ease"], [0.25, -14, "ease"], [0.5, 12, "ease"], [0.8, 0]]},
                "shadow": {"scale": [[0, 1.12, 1, "ease-out"], [0.4, 0.62, 0.7, "ease-in"], [0.8, 1.12, 1]]},
                "sparkle_l": {"rotate": [[0, 0], [0.8, -90]], "scale": [[0.25, 0.4, 0.4, "ease-out"],
                                                                      [0.42, 1.1, 1.1, "ease-in"], [0.6, 0.4, 0.4]]},
                "sparkle_r": {"rotate": [[0, 0], [0.8, 90]], "scale": [[0.32, 0.4, 0.4, "ease-out"],
                                                                     [0.5, 1.1, 1.1, "ease-in"], [0.68, 0.4, 0.4]]},
            },
            "slots": {
                "face": {"attachment": [[0, "face_happy"], [0.14, "face"], [0.3, "face_happy"], [0.5, "face"]]},
                "sparkle_l": {"color": [[0.25, "ffffff00", "ease-out"], [0.42, "ffffffff", "ease-in"],
                                        [0.6, "ffffff00"]]},
                "sparkle_r": {"color": [[0.32, "ffffff00", "ease-out"], [0.5, "ffffffff", "ease-in"],
                                        [0.68, "ffffff00"]]},
            },
            "events": [[0.0, "sound", {"int": BOUNCE_SOUND}]],
        },
    },
}
