"""A friendly waving cupcake: the gallery's sample skeleton.

Bones: root > body > top > cherry, and body > arm. The arm sits behind the liner so the shoulder
hides; the face blinks during "wave"; bounding box "001" in slot "001" outlines the whole cake.
"""

# Parts are painted with y growing down from their top-left corner; bones and attachments use y up.
CHEEKS = [
    {"circle": [13, 29, 6], "fill": "strawberry light 70%", "style": "flat"},
    {"circle": [77, 29, 6], "fill": "strawberry light 70%", "style": "flat"},
]
SMILE = {"line": [[37, 27], [45, 32], [53, 27]], "width": 3.5, "fill": "ink", "style": "flat"}


def eye(cx):
    return [
        {"ellipse": [cx, 16, 7, 9], "fill": "ink", "style": "flat"},
        {"circle": [cx + 2, 12, 2.5], "fill": "white", "style": "flat"},
    ]


def closed_eye(cx):
    return {"line": [[cx - 7, 16], [cx, 19], [cx + 7, 16]], "width": 3, "fill": "ink", "style": "flat"}


def sprinkle(x, y, degrees, colour):
    return {"rect": [x - 6, y - 2, 12, 4], "radius": 2, "fill": colour, "style": "flat", "rotate": degrees}


SKELETON = {
    "name": "cupcake",
    "folder": "gallery/skeleton",
    "colors": {"frosting": "#FFD9E2", "glove": "#FFF4E0"},
    "parts": {
        "wrapper": {"size": [150, 90], "shapes": [
            {"polygon": [[8, 6], [142, 6], [128, 84], [22, 84]], "round": 8, "fill": "strawberry", "style": "body"},
            {"line": [[38, 12], [44, 78]], "width": 6, "fill": "strawberry light", "style": "flat"},
            {"line": [[62, 12], [65, 78]], "width": 6, "fill": "strawberry light", "style": "flat"},
            {"line": [[88, 12], [85, 78]], "width": 6, "fill": "strawberry light", "style": "flat"},
            {"line": [[112, 12], [106, 78]], "width": 6, "fill": "strawberry light", "style": "flat"},
        ]},
        "face": {"size": [90, 40], "shapes": eye(25) + eye(65) + [SMILE] + CHEEKS},
        "face_blink": {"size": [90, 40], "shapes": [closed_eye(25), closed_eye(65), SMILE] + CHEEKS},
        "frosting": {"size": [160, 110], "shapes": [
            {"ellipse": [80, 82, 76, 24], "fill": "frosting", "style": "body"},
            {"ellipse": [80, 56, 60, 22], "fill": "frosting", "style": "body"},
            {"ellipse": [80, 32, 40, 20], "fill": "frosting", "style": "body"},
            {"circle": [80, 14, 11], "fill": "frosting", "style": "body"},
            sprinkle(40, 80, 30, "mint"), sprinkle(70, 90, -20, "sky"), sprinkle(112, 78, 60, "butter"),
            sprinkle(58, 56, -45, "butter"), sprinkle(100, 54, 15, "mint"), sprinkle(80, 34, 80, "sky"),
        ]},
        "cherry": {"size": [36, 46], "shapes": [
            {"line": [[18, 20], [25, 4]], "width": 3.5, "fill": "chocolate", "style": "flat"},
            {"circle": [18, 30, 14], "fill": "strawberry", "style": "body"},
        ]},
        "arm": {"size": [70, 30], "shapes": [
            {"rect": [2, 8, 50, 14], "radius": 7, "fill": "strawberry", "style": "body"},
            {"circle": [56, 15, 12], "fill": "glove", "style": "body"},
        ]},
    },
    "bones": [
        {"name": "root"},
        {"name": "body", "parent": "root"},
        {"name": "arm", "parent": "body", "x": 62, "y": 48, "rotation": 35, "length": 68},
        {"name": "top", "parent": "body", "y": 80},
        {"name": "cherry", "parent": "top", "y": 95},
    ],
    "slots": [
        {"name": "arm", "bone": "arm", "attachment": "arm"},
        {"name": "wrapper", "bone": "body", "attachment": "wrapper"},
        {"name": "face", "bone": "body", "attachment": "face"},
        {"name": "frosting", "bone": "top", "attachment": "frosting"},
        {"name": "cherry", "bone": "cherry", "attachment": "cherry"},
        {"name": "001", "bone": "body", "attachment": "001"},
    ],
    "attachments": {
        "arm": {"arm": {"part": "arm", "x": 34}},
        "wrapper": {"wrapper": {"part": "wrapper", "y": 45}},
        "face": {"face": {"part": "face", "y": 42}, "face_blink": {"part": "face_blink", "y": 42}},
        "frosting": {"frosting": {"part": "frosting", "y": 40}},
        "cherry": {"cherry": {"part": "cherry", "y": 12}},
        "001": {"001": {"box": [[-56, 4], [56, 4], [70, 70], [76, 100], [58, 140], [30, 168], [0, 178],
                                [-30, 168], [-58, 140], [-76, 100], [-70, 70]]}},
    },
    "events": {"sound": {"int": 0}},
    "animations": {
        "idle": {"bones": {
            "body": {"scale": [[0, 1, 1, "ease"], [0.6, 1.03, 0.96, "ease"], [1.2, 1, 1]]},
            "top": {"translate": [[0, 0, 0, "ease"], [0.6, 0, -3, "ease"], [1.2, 0, 0]]},
            "cherry": {"rotate": [[0, 0, "ease"], [0.6, -6, "ease"], [1.2, 0]]},
        }},
        "wave": {
            "bones": {
                "arm": {"rotate": [[0, 0, "ease"], [0.2, 30, "ease"], [0.4, -10, "ease"], [0.6, 30, "ease"],
                                   [0.8, -10, "ease"], [1.0, 0]]},
                "body": {"rotate": [[0, 0, "ease"], [0.5, -4, "ease"], [1.0, 0]]},
            },
            "slots": {"face": {"attachment": [[0, "face"], [0.45, "face_blink"], [0.55, "face"]]}},
            "events": [[0.2, "sound", {"int": 4}]],
        },
    },
}
