"""The little girl who waits for the cake, blows its candle out and eats it.

Seen from the front, from the waist up (a table in front of her would cut her there): the
skeleton's origin is the middle of her waist and she stands about 320 units high and 250 wide.
Brown hair with two pigtails and yellow bows, a strawberry dress with a white collar; her eyes
blink and change with her mood, her mouth opens.

Animations (the game starts them by name; the loops repeat seamlessly):
- "chidangao" (loops, 1.6 s): eats: chews twice, lifting her hand to her mouth; munching sound.
- "gaoxing" (1.5 s): happy: laughs, hops twice with her arms up, then holds the cheer.
- "kelian" (loops, 2.4 s): sad: sad brows and mouth, a tear rolls down, a sob each loop.
- "haqi" (2.2 s): a deep breath in, then she blows towards the cake: a puff of air flies down
  and the "chuimie" event marks the moment the candle goes out; then she smiles again.
- "liukoushui" (loops, 2.0 s): longs for the cake: heart eyes and a drop of drool that grows.
- "liukoushui2" (2.0 s): the same once, with a blink first and a "mmm" sound; holds at the end.

Events: "sound" carries a sound id (40 blow, 41 cry, 43 munch, 46 laugh, 47 drool);
"chuimie" has no value.

Built with: python3 -m tools.skeleton.build_skeleton tools/content/characters/ani_nvhai.py
"""

BLOW_SOUND = 40     # effect_chui
CRY_SOUND = 41      # effect_cry
MUNCH_SOUND = 43    # effect_girl_eat
LAUGH_SOUND = 46    # effect_laugh
DROOL_SOUND = 47    # effect_liukoushui

FLAT = {"style": "flat"}


def eye_pair(one, spacing=60, size=(120, 56)):
    """The same eye drawn at both sides; `one(cx)` gives the shapes of one eye."""
    left = (size[0] - spacing) / 2
    return {"size": list(size), "shapes": one(left) + one(left + spacing)}


def open_eye(cx):
    return [
        {"ellipse": [cx, 30, 11, 14], "fill": "ink", **FLAT},
        {"circle": [cx + 4, 24, 4.5], "fill": "white", **FLAT},
        {"circle": [cx - 3, 36, 2], "fill": "white", **FLAT},
    ]


def closed_eye(cx):
    return [{"path": f"M {cx - 12} 30 Q {cx} 38 {cx + 12} 30", "width": 4, "fill": "ink", **FLAT},
            {"line": [[cx - 12, 30], [cx - 16, 27]], "width": 3, "fill": "ink", **FLAT}]


def happy_eye(cx):
    return [{"path": f"M {cx - 12} 34 Q {cx} 18 {cx + 12} 34", "width": 4.5, "fill": "ink", **FLAT}]


def heart_eye(cx):
    return [{"heart": [cx, 30, 30], "fill": "strawberry", "style": "body", "outline": 3}]


def sad_eye(cx, left):
    brow = [[cx - 13, 10], [cx + 11, 4]] if left else [[cx - 11, 4], [cx + 13, 10]]
    return [
        {"line": brow, "width": 4, "fill": "chocolate", **FLAT},
        {"ellipse": [cx, 32, 10, 12], "fill": "ink", **FLAT},
        {"circle": [cx + 3, 27, 4], "fill": "white", **FLAT},
        {"path": f"M {cx - 11} 42 Q {cx} 47 {cx + 11} 42", "width": 2.5, "fill": "sky", **FLAT},
    ]


def mouth(shapes):
    return {"size": [56, 40], "shapes": shapes}


SKIN = "skin"
PARTS = {
    "hair_back": {"size": [232, 214], "shapes": [
        {"ellipse": [116, 104, 106, 98], "fill": "chocolate", "style": "body"},
    ]},
    "pigtail": {"size": [66, 116], "shapes": [
        {"egg": [33, 72, 48, 84], "fill": "chocolate", "style": "body", "flip": "v"},
        {"path": "M 26 50 Q 30 80 24 104", "width": 3, "fill": "chocolate dark", **FLAT},
        # the bow where the pigtail is tied
        {"polygon": [[33, 16], [4, 2], [4, 32]], "round": 5, "fill": "butter", "style": "body"},
        {"polygon": [[33, 16], [62, 2], [62, 32]], "round": 5, "fill": "butter", "style": "body"},
        {"circle": [33, 17, 8], "fill": "butter dark", "style": "body"},
    ]},
    "body": {"size": [184, 142], "shapes": [
        {"polygon": [[46, 8], [138, 8], [176, 138], [8, 138]], "round": 24, "fill": "strawberry",
         "style": "body", "shadow": {"dy": 3, "blur": 4}},
        {"ellipse": [72, 16, 26, 13], "fill": "white", "style": "body"},
        {"ellipse": [112, 16, 26, 13], "fill": "white", "style": "body"},
        {"circle": [92, 62, 6], "fill": "butter", "style": "body"},
        {"circle": [92, 92, 6], "fill": "butter", "style": "body"},
        {"path": "M 20 126 Q 92 140 164 126", "width": 4, "fill": "white 55%", **FLAT},
    ]},
    "arm": {"size": [46, 122], "shapes": [
        {"rect": [15, 26, 16, 72], "radius": 8, "fill": SKIN, "style": "body"},
        {"circle": [23, 102, 15], "fill": SKIN, "style": "body"},
        {"ellipse": [23, 22, 21, 20], "fill": "strawberry", "style": "body"},
        {"path": "M 8 34 Q 23 42 38 34", "width": 3, "fill": "white 70%", **FLAT},
    ]},
    "head": {"size": [186, 170], "shapes": [
        {"circle": [16, 96, 15], "fill": SKIN, "style": "body"},
        {"circle": [170, 96, 15], "fill": SKIN, "style": "body"},
        {"ellipse": [93, 90, 80, 76], "fill": SKIN, "style": "body"},
        {"ellipse": [44, 118, 15, 9], "fill": "strawberry light 65%", **FLAT},
        {"ellipse": [142, 118, 15, 9], "fill": "strawberry light 65%", **FLAT},
        {"ellipse": [93, 108, 5, 3.5], "fill": "skin dark 60%", **FLAT},
    ]},
    "hair_front": {"size": [184, 96], "shapes": [
        {"path": "M 8 88 Q 8 6 92 4 Q 176 6 176 88 Q 160 56 134 64 Q 116 40 92 60 Q 70 38 50 64 "
                 "Q 24 56 8 88 Z", "fill": "chocolate", "style": "body"},
        {"path": "M 52 24 Q 92 10 132 24", "width": 5, "fill": "white 35%", **FLAT},
    ]},
    "eyes_open": eye_pair(open_eye),
    "eyes_closed": eye_pair(closed_eye),
    "eyes_happy": eye_pair(happy_eye),
    "eyes_heart": eye_pair(heart_eye),
    "eyes_sad": {"size": [120, 56], "shapes": sad_eye(30, True) + sad_eye(90, False)},
    "mouth_smile": mouth([{"path": "M 12 14 Q 28 30 44 14", "width": 4.5, "fill": "ink", **FLAT}]),
    "mouth_open": mouth([
        {"path": "M 8 10 Q 28 12 48 10 Q 46 36 28 36 Q 10 36 8 10 Z", "fill": "strawberry deep", "outline": 3.5,
         "outline_color": "ink"},
        {"ellipse": [28, 29, 10, 5], "fill": "strawberry light", **FLAT},
    ]),
    "mouth_o": mouth([{"ellipse": [28, 22, 8, 10], "fill": "strawberry deep", "outline": 3.5,
                       "outline_color": "ink"}]),
    "mouth_wide": mouth([{"ellipse": [28, 20, 16, 15], "fill": "strawberry deep", "outline": 3.5,
                          "outline_color": "ink"},
                         {"ellipse": [28, 28, 9, 5], "fill": "strawberry light", **FLAT}]),
    "mouth_chew": mouth([{"path": "M 10 20 Q 19 14 28 20 Q 37 14 46 20", "width": 4.5, "fill": "ink", **FLAT}]),
    "mouth_sad": mouth([{"path": "M 14 28 Q 28 14 42 28", "width": 4.5, "fill": "ink", **FLAT}]),
    "drool": {"size": [18, 28], "shapes": [{"egg": [9, 15, 13, 22], "fill": "sky light", "style": "body",
                                            "outline": 2.5}]},
    "tear": {"size": [18, 24], "shapes": [{"egg": [9, 13, 12, 19], "fill": "sky light", "style": "body",
                                           "outline": 2.5}]},
    "puff": {"size": [104, 72], "shapes": [
        {"path": "M 14 18 Q 52 2 90 18", "width": 6, "fill": "white", "outline": 2.5, "outline_color": "sky"},
        {"path": "M 6 38 Q 52 22 98 38", "width": 6, "fill": "white", "outline": 2.5, "outline_color": "sky"},
        {"path": "M 18 58 Q 52 44 86 58", "width": 6, "fill": "white", "outline": 2.5, "outline_color": "sky"},
    ]},
}

BONES = [
    {"name": "root"},
    {"name": "body", "parent": "root"},
    {"name": "head", "parent": "body", "y": 128},
    {"name": "pigtail_l", "parent": "head", "x": -100, "y": 96, "rotation": -14},
    {"name": "pigtail_r", "parent": "head", "x": 100, "y": 96, "rotation": 14},
    {"name": "eyes", "parent": "head", "y": 84},
    {"name": "mouth", "parent": "head", "y": 40},
    {"name": "drool", "parent": "head", "x": 14, "y": 26},
    {"name": "tear", "parent": "head", "x": -32, "y": 62},
    {"name": "arm_l", "parent": "body", "x": -62, "y": 110, "rotation": -8},
    {"name": "arm_r", "parent": "body", "x": 62, "y": 110, "rotation": 8},
    {"name": "puff", "parent": "root", "y": 156},
]

SLOTS = [
    {"name": "hair_back", "bone": "head", "attachment": "hair_back"},
    {"name": "pigtail_l", "bone": "pigtail_l", "attachment": "pigtail"},
    {"name": "pigtail_r", "bone": "pigtail_r", "attachment": "pigtail"},
    {"name": "body", "bone": "body", "attachment": "body"},
    {"name": "arm_l", "bone": "arm_l", "attachment": "arm"},
    {"name": "arm_r", "bone": "arm_r", "attachment": "arm"},
    {"name": "head", "bone": "head", "attachment": "head"},
    {"name": "eyes", "bone": "eyes", "attachment": "eyes_open"},
    {"name": "mouth", "bone": "mouth", "attachment": "mouth_smile"},
    {"name": "drool", "bone": "drool"},
    {"name": "tear", "bone": "tear"},
    {"name": "hair_front", "bone": "head", "attachment": "hair_front"},
    {"name": "puff", "bone": "puff"},
]

ATTACHMENTS = {
    "hair_back": {"hair_back": {"part": "hair_back", "y": 96}},
    # the bow's knot (33, 17 in the picture) on the bone
    "pigtail_l": {"pigtail": {"part": "pigtail", "y": -41}},
    "pigtail_r": {"pigtail": {"part": "pigtail", "y": -41}},
    "body": {"body": {"part": "body", "y": 70}},
    # the shoulder (23, 14 in the picture) on the bone, the arm hanging down
    "arm_l": {"arm": {"part": "arm", "y": -47}},
    "arm_r": {"arm": {"part": "arm", "y": -47}},
    "head": {"head": {"part": "head", "y": 80}},
    "eyes": {name: {"part": name} for name in ("eyes_open", "eyes_closed", "eyes_happy", "eyes_heart", "eyes_sad")},
    "mouth": {name: {"part": name} for name in
              ("mouth_smile", "mouth_open", "mouth_o", "mouth_wide", "mouth_chew", "mouth_sad")},
    "drool": {"drool": {"part": "drool", "y": -12}},
    "tear": {"tear": {"part": "tear", "y": -10}},
    "hair_front": {"hair_front": {"part": "hair_front", "y": 128}},
    "puff": {"puff": {"part": "puff"}},
}


def keys(*pairs):
    """Attachment keys: (time, name) pairs."""
    return [[t, name] for t, name in pairs]


def sway(bone_degrees, period, ease="ease"):
    """A rotation that swings out and back once per period."""
    return [[0, 0, ease], [period / 4, bone_degrees, ease], [3 * period / 4, -bone_degrees, ease], [period, 0]]


def blink(at, open_name="eyes_open"):
    return [[at, "eyes_closed"], [at + 0.12, open_name]]


def drool_bones(period):
    return {
        "drool": {"scale": [[0, 0.3, 0.2, "ease-in"], [period * 0.8, 1.0, 1.25, "ease"], [period, 0.3, 0.2]]},
        "head": {"rotate": sway(4, period)},
        "pigtail_l": {"rotate": sway(-6, period)},
        "pigtail_r": {"rotate": sway(6, period)},
    }


EAT_PERIOD = 1.6
EAT = {
    "bones": {
        "head": {"translate": [[0, 0, 0, "ease"], [0.2, 0, -4, "ease"], [0.4, 0, 0, "ease"], [0.6, 0, -4, "ease"],
                               [0.8, 0, 0, "ease"], [1.0, 0, -4, "ease"], [1.2, 0, 0, "ease"], [1.4, 0, -4, "ease"],
                               [1.6, 0, 0]],
                 "rotate": sway(3, EAT_PERIOD)},
        # the right hand comes up to her mouth with each bite
        "arm_r": {"rotate": [[0, -20, "ease"], [0.3, -105, "ease"], [0.6, -20, "ease"], [1.1, -105, "ease"],
                             [1.4, -20, "ease"], [1.6, -20]]},
        "arm_l": {"rotate": [[0, 0, "ease"], [0.8, -8, "ease"], [1.6, 0]]},
    },
    "slots": {
        "eyes": {"attachment": keys((0, "eyes_happy"))},
        "mouth": {"attachment": keys((0, "mouth_wide"), (0.3, "mouth_chew"), (0.5, "mouth_wide"), (0.6, "mouth_chew"),
                                     (0.8, "mouth_wide"), (1.1, "mouth_chew"), (1.3, "mouth_wide"),
                                     (1.4, "mouth_chew"))},
    },
    "events": [[0.3, "sound", {"int": MUNCH_SOUND}]],
}

HAPPY = {
    "bones": {
        "body": {"translate": [[0, 0, 0, "ease-out"], [0.25, 0, 26, "ease-in"], [0.5, 0, 0, "ease-out"],
                               [0.75, 0, 16, "ease-in"], [1.0, 0, 0]],
                 "scale": [[0, 1, 1], [0.5, 1.04, 0.95, "ease"], [0.6, 1, 1], [1.0, 1.03, 0.97, "ease"],
                           [1.1, 1, 1]]},
        "arm_l": {"rotate": [[0, 0, "ease-out"], [0.25, -150, "ease"], [0.5, -120, "ease"], [0.75, -150, "ease"],
                             [1.0, -125, "ease"], [1.5, -135]]},
        "arm_r": {"rotate": [[0, 0, "ease-out"], [0.25, 150, "ease"], [0.5, 120, "ease"], [0.75, 150, "ease"],
                             [1.0, 125, "ease"], [1.5, 135]]},
        "head": {"rotate": [[0, 0, "ease"], [0.4, 8, "ease"], [0.8, -8, "ease"], [1.2, 3, "ease"], [1.5, 0]]},
        "pigtail_l": {"rotate": [[0, 0, "ease"], [0.25, -18, "ease"], [0.5, 6, "ease"], [0.75, -12, "ease"],
                                 [1.0, 4, "ease"], [1.5, 0]]},
        "pigtail_r": {"rotate": [[0, 0, "ease"], [0.25, 18, "ease"], [0.5, -6, "ease"], [0.75, 12, "ease"],
                                 [1.0, -4, "ease"], [1.5, 0]]},
    },
    "slots": {
        "eyes": {"attachment": keys((0, "eyes_happy"))},
        "mouth": {"attachment": keys((0, "mouth_open"))},
    },
    "events": [[0.1, "sound", {"int": LAUGH_SOUND}]],
}

SAD_PERIOD = 2.4
PITIFUL = {
    "bones": {
        "head": {"rotate": [[0, 5, "ease"], [1.2, 9, "ease"], [2.4, 5]],
                 "translate": [[0, 0, -4, "ease"], [1.2, 0, -7, "ease"], [2.4, 0, -4]]},
        "body": {"scale": [[0, 1, 1, "ease"], [0.2, 1.02, 0.97, "ease"], [0.4, 1, 1, "ease"], [0.6, 1.02, 0.97, "ease"],
                           [0.8, 1, 1]]},
        "arm_l": {"rotate": [[0, 14]]},
        "arm_r": {"rotate": [[0, -14]]},
        "tear": {"translate": [[0, 0, 0, "stepped"], [0.3, 0, 0, "ease-in"], [1.4, 0, -46, "stepped"],
                               [1.5, 0, 0, "ease-in"], [2.3, 0, -30]]},
        "pigtail_l": {"rotate": [[0, 6]]},
        "pigtail_r": {"rotate": [[0, -6]]},
    },
    "slots": {
        "eyes": {"attachment": keys((0, "eyes_sad"), (1.45, "eyes_closed"), (1.6, "eyes_sad"))},
        "mouth": {"attachment": keys((0, "mouth_sad"))},
        "tear": {"attachment": keys((0.3, "tear"), (1.4, None), (1.5, "tear"), (2.3, None)),
                 "color": [[0.3, "ffffffff", "ease-in"], [1.4, "ffffff40", "stepped"], [1.5, "ffffffff", "ease-in"],
                           [2.3, "ffffff60"]]},
    },
    "events": [[0.1, "sound", {"int": CRY_SOUND}]],
}

BLOW_AT = 0.9
BLOW_OUT_AT = 1.05
YAWN = {
    "bones": {
        # breathing in: head back, chest up; then the blow leans her forward
        "body": {"scale": [[0, 1, 1, "ease"], [0.75, 1.05, 1.06, "ease-out"], [BLOW_AT + 0.2, 0.98, 0.97, "ease"],
                           [1.7, 1, 1]]},
        "head": {"translate": [[0, 0, 0, "ease"], [0.75, 0, 8, "ease-out"], [BLOW_AT + 0.15, 0, -6, "ease"],
                               [1.8, 0, 0]],
                 "rotate": [[0, 0, "ease"], [0.75, -4, "ease"], [BLOW_AT + 0.15, 2, "ease"], [1.8, 0]]},
        "arm_l": {"rotate": [[0, 0, "ease"], [0.75, -16, "ease"], [1.4, -16, "ease"], [1.9, 0]]},
        "arm_r": {"rotate": [[0, 0, "ease"], [0.75, 16, "ease"], [1.4, 16, "ease"], [1.9, 0]]},
        "puff": {"translate": [[0, 0, 0, "stepped"], [BLOW_AT, 0, 0, "ease-out"], [1.6, 0, -110]],
                 "scale": [[0, 0.5, 0.5, "stepped"], [BLOW_AT, 0.5, 0.5, "ease-out"], [1.6, 1.4, 1.3]]},
    },
    "slots": {
        "eyes": {"attachment": keys((0, "eyes_open"), (0.2, "eyes_closed"), (1.7, "eyes_open"), (1.9, "eyes_closed"),
                                    (2.02, "eyes_open"))},
        "mouth": {"attachment": keys((0, "mouth_smile"), (0.2, "mouth_wide"), (0.7, "mouth_chew"),
                                     (BLOW_AT, "mouth_o"), (1.7, "mouth_smile"))},
        "puff": {"attachment": keys((BLOW_AT, "puff"), (1.6, None)),
                 "color": [[BLOW_AT, "ffffffff", "ease-in"], [1.6, "ffffff00"]]},
    },
    "events": [[BLOW_AT, "sound", {"int": BLOW_SOUND}], [BLOW_OUT_AT, "chuimie"]],
}

DROOL_PERIOD = 2.0
DROOL = {
    "bones": drool_bones(DROOL_PERIOD),
    "slots": {
        "eyes": {"attachment": keys((0, "eyes_heart"))},
        "mouth": {"attachment": keys((0, "mouth_open"))},
        "drool": {"attachment": keys((0, "drool"))},
    },
}

DROOL_ONCE = {
    "bones": {
        **drool_bones(DROOL_PERIOD),
        # the drop grows and stays at its end, where the animation holds
        "drool": {"scale": [[0, 0.3, 0.2, "stepped"], [0.6, 0.3, 0.2, "ease-in"], [DROOL_PERIOD, 1.0, 1.25]]},
    },
    "slots": {
        "eyes": {"attachment": keys((0, "eyes_open"), *[tuple(k) for k in blink(0.3)], (0.6, "eyes_heart"))},
        "mouth": {"attachment": keys((0, "mouth_smile"), (0.6, "mouth_open"))},
        "drool": {"attachment": keys((0.6, "drool"))},
    },
    "events": [[0.6, "sound", {"int": DROOL_SOUND}]],
}

# A sleepy yawn when play time is up: arms stretch up, eyes shut, mouth wide open, then a sigh.
SLEEPY_YAWN = {
    "bones": {
        "body": {"scale": [[0, 1, 1, "ease"], [0.6, 1.03, 1.06, "ease"], [1.4, 1.03, 1.06, "ease"], [1.9, 1, 1]]},
        "head": {"rotate": [[0, 0, "ease"], [0.6, -6, "ease"], [1.4, -6, "ease"], [1.9, 4]],
                 "translate": [[0, 0, 0, "ease"], [0.6, 0, 6, "ease"], [1.4, 0, 6, "ease"], [1.9, 0, -3]]},
        "arm_l": {"rotate": [[0, 0, "ease"], [0.6, -160, "ease"], [1.4, -150, "ease"], [1.9, 10]]},
        "arm_r": {"rotate": [[0, 0, "ease"], [0.6, 160, "ease"], [1.4, 150, "ease"], [1.9, -10]]},
    },
    "slots": {
        "eyes": {"attachment": keys((0, "eyes_open"), (0.3, "eyes_closed"))},
        "mouth": {"attachment": keys((0, "mouth_smile"), (0.3, "mouth_o"), (0.5, "mouth_wide"), (1.5, "mouth_smile"))},
    },
}

WAVE_PERIOD = 1.2
# Goodbye: the right hand up, waving from side to side, a happy face.
WAVE = {
    "bones": {
        "arm_r": {"rotate": [[0, 100, "ease"], [WAVE_PERIOD / 2, 135, "ease"], [WAVE_PERIOD, 100]]},
        "head": {"rotate": sway(4, WAVE_PERIOD)},
        "pigtail_l": {"rotate": sway(-6, WAVE_PERIOD)},
        "pigtail_r": {"rotate": sway(6, WAVE_PERIOD)},
    },
    "slots": {
        "eyes": {"attachment": keys((0, "eyes_happy"))},
        "mouth": {"attachment": keys((0, "mouth_smile"))},
    },
}

SKELETON = {
    "name": "ani_nvhai",
    "folder": "Ani",
    "colors": {"skin": "#FFDCC2"},
    "parts": PARTS,
    "bones": BONES,
    "slots": SLOTS,
    "attachments": ATTACHMENTS,
    "events": {"sound": {"int": 0}, "chuimie": {}},
    "animations": {
        "chidangao": EAT,
        "gaoxing": HAPPY,
        "kelian": PITIFUL,
        "haqi": YAWN,
        "liukoushui": DROOL,
        "liukoushui2": DROOL_ONCE,
        "dahaqian": SLEEPY_YAWN,
        "huishou": WAVE,
    },
}
