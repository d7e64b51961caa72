"""The egg: a smooth brown egg; pouring cracks it over the bowl: the two shell halves spring apart
and the yolk drops in, with the cracking sound (14)."""

from tools.content.ingredients.ingredient import ingredient

W, H = 80, 100
CRACK = 0.3  # seconds into the pour

BODY = {"size": [W, H], "shapes": [
    {"egg": [40, 50, 74, 96], "fill": "#F6D9B0", "style": "body"},
    {"ellipse": [28, 30, 7, 12], "fill": "white 60%", "style": "flat", "rotate": 20},
]}
SHELL_TOP = {"size": [W, 56], "shapes": [
    {"path": "M 4 52 Q 4 4 40 4 Q 76 4 76 52 L 64 44 L 52 54 L 40 44 L 28 54 L 16 44 Z",
     "fill": "#F6D9B0", "style": "body"},
]}
SHELL_BOTTOM = {"size": [W, 50], "shapes": [
    {"path": "M 4 6 Q 4 46 40 46 Q 76 46 76 6 L 64 14 L 52 4 L 40 14 L 28 4 L 16 14 Z",
     "fill": "#F6D9B0", "style": "body"},
]}
YOLK = {"size": [64, 48], "shapes": [
    {"ellipse": [32, 24, 30, 20], "fill": "white", "outline": 2.5},
    {"circle": [32, 22, 13], "fill": "butter", "style": "body"},
]}

SKELETON = ingredient(
    "cailiao_jidan", BODY, W, H, sound=14, pour_seconds=1.0, mouth=(0, 50), angle=12, lift=40,
    extra_parts={"shell_top": SHELL_TOP, "shell_bottom": SHELL_BOTTOM, "yolk": YOLK},
    extra_bones=[{"name": "shell_top", "parent": "body", "y": 72}, {"name": "shell_bottom", "parent": "body", "y": 26},
                 {"name": "yolk", "parent": "body", "y": 50}],
    extra_slots=[{"name": "yolk", "bone": "yolk"}, {"name": "shell_bottom", "bone": "shell_bottom"},
                 {"name": "shell_top", "bone": "shell_top"}],
    about=__doc__)

SKELETON["attachments"].update({
    "shell_top": {"shell_top": {"part": "shell_top"}},
    "shell_bottom": {"shell_bottom": {"part": "shell_bottom"}},
    "yolk": {"yolk": {"part": "yolk"}},
})
POUR = SKELETON["animations"]["pour"]
POUR["slots"] = {
    "body": {"attachment": [[0, "body"], [CRACK, None], [1.0, None]]},
    "shell_top": {"attachment": [[0, None], [CRACK, "shell_top"]]},
    "shell_bottom": {"attachment": [[0, None], [CRACK, "shell_bottom"]]},
    "yolk": {"attachment": [[0, None], [CRACK, "yolk"], [0.85, None]]},
}
POUR["bones"].update({
    "shell_top": {"rotate": [[CRACK, 0, "ease-out"], [0.6, 35]], "translate": [[CRACK, 0, 0, "ease-out"], [0.6, -26, 18]]},
    "shell_bottom": {"rotate": [[CRACK, 0, "ease-out"], [0.6, -30]],
                     "translate": [[CRACK, 0, 0, "ease-out"], [0.6, 28, -6]]},
    "yolk": {"translate": [[CRACK, 0, 0, "ease-in"], [0.85, 0, -110]]},
})
# The egg cracks early and stays cracked until the station slides it away.
POUR["bones"]["body"] = {"rotate": [[0, 0, "ease"], [CRACK, 12]], "translate": [[0, 0, 0, "ease"], [CRACK, 0, 20]]}
POUR["events"] = [[0.25, "sound", {"int": 14}]]
