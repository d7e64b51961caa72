"""Hit-the-mouse's sprite sheet (Minigames/HitMouse/hitmouse.png + .plist): the seconds an escaped
mouse costs, shown beside the flying clock."""


def penalty(text):
    return {"size": [110, 64], "shapes": [
        {"text": text, "at": [55, 34], "size": 46, "fill": "strawberry", "outline": 5, "outline_color": "white"}]}


SET = {
    "folder": "Minigames/HitMouse",
    "about": "Sprite frames of hit-the-mouse.",
    "pictures": {
        "ani_suzi_2s": penalty("-2s"),
        "ani_suzi_5s": penalty("-5s"),
        "ani_suzi_10s": penalty("-10s"),
    },
    "sheets": {"hitmouse": {"pictures": "*", "trim": False, "padding": 2}},
}
