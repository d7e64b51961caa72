"""The reward banner shown when a step is finished, and its gentle "try again" variants.

The origin is the middle of the ribbon; the window shows it at (320, 720) at node scale 0.9.

- "animation" (well done): the ribbon springs open, "Well done!" pops onto it, three stars pop in one
  after another with sparkles; it ends holding the banner on screen while the OK button waits.
- "animation3" (great): the same with "Great!" (the game plays its own "great" sound).
- "animation2" (frozen; the oven uses it when the cake stayed in too long): a blue ribbon with
  "Oops!" that wobbles and fades away.
- "animation4" (not frozen; the oven uses it when the cake came out too early): a blue ribbon with
  "Not yet!" that wobbles and fades away.

Events: "effect_lizi_zhuanquan", "effect_star1", "effect_star2" carry the particle file (under
Particles/) the window bursts at the banner; "sound" carries a sound id.
"""

GREAT_SOUND = 11  # effect_great: the chime of the biggest star
LOSE_SOUND = 17   # effect_lose: a soft "aww" for the try-again banners

RIBBON_W, RIBBON_H = 620, 170


def ribbon(colour):
    """A banner with folded tails; the tails sit behind the front band."""
    band_top, band_h = 34, 104
    return {"size": [RIBBON_W, RIBBON_H], "shapes": [
        # tails
        {"polygon": [[8, 62], [110, 62], [110, 160], [8, 160], [40, 111]], "round": 6,
         "fill": f"{colour} dark", "style": "body"},
        {"polygon": [[612, 62], [510, 62], [510, 160], [612, 160], [580, 111]], "round": 6,
         "fill": f"{colour} dark", "style": "body"},
        # folds where the band turns back
        {"polygon": [[80, 118], [110, 138], [110, 160]], "fill": f"{colour} darker", "outline": 0},
        {"polygon": [[540, 118], [510, 138], [510, 160]], "fill": f"{colour} darker", "outline": 0},
        # the front band, gently arched
        {"path": f"M 70 {band_top + 14} Q 310 {band_top - 22} 550 {band_top + 14} "
                 f"L 550 {band_top + band_h + 4} Q 310 {band_top + band_h - 32} 70 {band_top + band_h + 4} Z",
         "fill": colour, "style": "body", "shadow": {"dy": 6, "blur": 5}},
        {"path": f"M 92 {band_top + 22} Q 310 {band_top - 10} 528 {band_top + 22}", "fill": "white 45%",
         "width": 4, "outline": 0},
    ]}


def words(text, size=70):
    width = 60 + int(len(text) * size * 0.62)
    return {"size": [width, 110], "shapes": [
        {"text": text, "at": [width / 2, 55], "size": size, "fill": "white", "outline": 6, "outline_color": "ink"},
    ]}


def star(size, face):
    r = size / 2
    shapes = [{"star": [r, r + 3, r - 5], "inner": 0.5, "round": size * 0.07, "fill": "butter", "style": "body",
               "shadow": {"dy": 4, "blur": 3}}]
    if face:
        shapes += [
            {"ellipse": [r - 12, r + 2, 4.5, 6], "fill": "ink", "style": "flat"},
            {"ellipse": [r + 12, r + 2, 4.5, 6], "fill": "ink", "style": "flat"},
            {"path": f"M {r - 9} {r + 13} Q {r} {r + 21} {r + 9} {r + 13}", "width": 3.5, "fill": "ink",
             "style": "flat"},
            {"ellipse": [r - 22, r + 12, 6, 4], "fill": "strawberry light 70%", "style": "flat"},
            {"ellipse": [r + 22, r + 12, 6, 4], "fill": "strawberry light 70%", "style": "flat"},
        ]
    return {"size": [size, size], "shapes": shapes}


SPARKLE = {"size": [44, 44], "shapes": [
    {"star": [22, 22, 20], "points": 4, "inner": 0.3, "round": 2, "fill": "white", "outline": 2.5,
     "outline_color": "butter dark"}]}

SUCCESS_SLOTS = ("star_l", "star_c", "star_r", "sparkle_1", "sparkle_2", "sparkle_3", "sparkle_4")
STAR_ATTACHMENT = {"star_l": "star_small", "star_c": "star_big", "star_r": "star_small",
                   "sparkle_1": "sparkle", "sparkle_2": "sparkle", "sparkle_3": "sparkle", "sparkle_4": "sparkle"}


def pop(start, peak=1.25):
    """Scale keys of something that pops in at `start` and settles."""
    return [[0, 0, 0, "stepped"], [start, 0, 0, "ease-out"], [start + 0.14, peak, peak, "ease"],
            [start + 0.26, 0.92, 0.92, "ease"], [start + 0.36, 1, 1]]


def twinkle(start):
    return [[0, 0, 0, "stepped"], [start, 0, 0, "ease-out"], [start + 0.15, 1.1, 1.1, "ease-in"],
            [start + 0.4, 0, 0]]


def success(text_attachment, ribbon_attachment, sounds):
    """The rewarding banner, holding at its end."""
    return {
        "bones": {
            "ribbon": {"scale": [[0, 0.2, 0, "ease-out"], [0.22, 1.12, 1.12, "ease"], [0.34, 0.96, 0.96, "ease"],
                                 [0.44, 1, 1, "ease"], [1.3, 1.03, 1.03, "ease"], [1.9, 1, 1]],
                       "rotate": [[0, -8, "ease-out"], [0.3, 2, "ease"], [0.5, 0]]},
            "text": {"scale": pop(0.18, 1.2)},
            "star_l": {"scale": pop(0.42), "rotate": [[0.42, -60, "ease-out"], [0.7, 0]]},
            "star_r": {"scale": pop(0.56), "rotate": [[0.56, 60, "ease-out"], [0.84, 0]]},
            "star_c": {"scale": pop(0.7, 1.35), "rotate": [[0.7, -30, "ease-out"], [1.0, 0], [1.5, 6, "ease"],
                                                           [1.9, 0]]},
            "sparkle_1": {"scale": twinkle(0.5), "rotate": [[0.5, 0], [0.9, 90]]},
            "sparkle_2": {"scale": twinkle(0.66), "rotate": [[0.66, 0], [1.06, -90]]},
            "sparkle_3": {"scale": twinkle(0.86), "rotate": [[0.86, 0], [1.26, 90]]},
            "sparkle_4": {"scale": twinkle(1.0), "rotate": [[1.0, 0], [1.4, -90]]},
        },
        "slots": {
            "ribbon": {"attachment": [[0, ribbon_attachment]], "color": [[0, "ffffffff"]]},
            "text": {"attachment": [[0, text_attachment]], "color": [[0, "ffffffff"]]},
            **{slot: {"attachment": [[0, STAR_ATTACHMENT[slot]]]} for slot in SUCCESS_SLOTS},
        },
        "events": [
            [0.2, "effect_lizi_zhuanquan", {"string": "effect_lizi_zhuanquan.plist"}],
            [0.56, "effect_star1", {"string": "effect_star1.plist"}],
            [0.8, "effect_star2", {"string": "effect_star2.plist"}],
            *sounds,
        ],
    }


def try_again(text_attachment):
    """A softer banner: no stars, a little wobble, then it fades so the oven shows again."""
    fade = [[0, "ffffffff"], [1.3, "ffffffff", "ease-in"], [1.7, "ffffff00"]]
    return {
        "bones": {
            "ribbon": {"scale": [[0, 0.2, 0, "ease-out"], [0.22, 1.08, 1.08, "ease"], [0.36, 1, 1, "ease"],
                                 [1.3, 1, 1, "ease-in"], [1.7, 0.8, 0.8]],
                       "rotate": [[0, 0, "ease"], [0.4, -5, "ease"], [0.6, 5, "ease"], [0.8, -3, "ease"],
                                  [1.0, 0]]},
            "text": {"scale": pop(0.16, 1.15)},
        },
        "slots": {
            "ribbon": {"attachment": [[0, "ribbon_blue"]], "color": fade},
            "text": {"attachment": [[0, text_attachment]], "color": fade},
            **{slot: {"attachment": [[0, None]]} for slot in SUCCESS_SLOTS},
        },
        "events": [[0.1, "sound", {"int": LOSE_SOUND}]],
    }


SKELETON = {
    "name": "welldone",
    "folder": "Ani",
    "parts": {
        "ribbon_red": ribbon("strawberry"),
        "ribbon_purple": ribbon("grape"),
        "ribbon_blue": ribbon("sky"),
        "text_welldone": words("Well done!", 62),
        "text_great": words("Great!", 76),
        "text_oops": words("Oops!", 76),
        "text_notyet": words("Not yet!", 66),
        "star_big": star(124, True),
        "star_small": star(88, False),
        "sparkle": SPARKLE,
    },
    "bones": [
        {"name": "root"},
        {"name": "ribbon", "parent": "root"},
        {"name": "text", "parent": "ribbon", "y": 6},
        {"name": "star_l", "parent": "root", "x": -150, "y": 92, "rotation": 16},
        {"name": "star_c", "parent": "root", "y": 124},
        {"name": "star_r", "parent": "root", "x": 150, "y": 92, "rotation": -16},
        {"name": "sparkle_1", "parent": "root", "x": -250, "y": 120},
        {"name": "sparkle_2", "parent": "root", "x": 236, "y": 150},
        {"name": "sparkle_3", "parent": "root", "x": -70, "y": 190},
        {"name": "sparkle_4", "parent": "root", "x": 80, "y": 200},
    ],
    "slots": [
        {"name": "star_l", "bone": "star_l", "attachment": "star_small"},
        {"name": "star_r", "bone": "star_r", "attachment": "star_small"},
        {"name": "star_c", "bone": "star_c", "attachment": "star_big"},
        {"name": "ribbon", "bone": "ribbon", "attachment": "ribbon_red"},
        {"name": "text", "bone": "text", "attachment": "text_welldone"},
        {"name": "sparkle_1", "bone": "sparkle_1", "attachment": "sparkle"},
        {"name": "sparkle_2", "bone": "sparkle_2", "attachment": "sparkle"},
        {"name": "sparkle_3", "bone": "sparkle_3", "attachment": "sparkle"},
        {"name": "sparkle_4", "bone": "sparkle_4", "attachment": "sparkle"},
    ],
    "attachments": {
        "ribbon": {name: {"part": name} for name in ("ribbon_red", "ribbon_purple", "ribbon_blue")},
        "text": {name: {"part": name} for name in ("text_welldone", "text_great", "text_oops", "text_notyet")},
        "star_l": {"star_small": {"part": "star_small"}},
        "star_r": {"star_small": {"part": "star_small"}},
        "star_c": {"star_big": {"part": "star_big"}},
        **{f"sparkle_{i}": {"sparkle": {"part": "sparkle", "scale": 0.8 if i % 2 else 1.0}} for i in range(1, 5)},
    },
    "events": {
        "sound": {"int": 0},
        "effect_lizi_zhuanquan": {"string": ""},
        "effect_star1": {"string": ""},
        "effect_star2": {"string": ""},
    },
    "animations": {
        "animation": success("text_welldone", "ribbon_red", [[0.8, "sound", {"int": GREAT_SOUND}]]),
        "animation2": try_again("text_oops"),
        "animation3": success("text_great", "ribbon_purple", []),
        "animation4": try_again("text_notyet"),
    },
}
