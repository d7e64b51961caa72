"""The flour bag: a paper sack with a folded top and a wheat label; pouring shakes out a cloud of
flour dust (Particles/effect_mianfen.plist) with the flour sound (42)."""

from tools.content.ingredients.ingredient import ingredient

W, H = 112, 140

BODY = {"size": [W, H], "shapes": [
    {"path": "M 14 30 Q 2 90 12 134 Q 56 142 100 134 Q 110 90 98 30 Z", "fill": "cream", "style": "body"},
    {"polygon": [[14, 32], [26, 8], [42, 24], [56, 6], [70, 24], [86, 8], [98, 32]], "round": 4,
     "fill": "cream dark", "style": "body"},
    {"ellipse": [56, 30, 38, 8], "fill": "white", "outline": 2.5},
    {"rect": [26, 62, 60, 50], "radius": 12, "fill": "sky light", "style": "body"},
    {"line": [[56, 104], [56, 70]], "width": 3.5, "fill": "butter dark", "style": "flat"},
    {"ellipse": [50, 78, 5, 8], "fill": "butter dark", "rotate": -25, "style": "flat"},
    {"ellipse": [62, 78, 5, 8], "fill": "butter dark", "rotate": 25, "style": "flat"},
    {"ellipse": [50, 90, 5, 8], "fill": "butter dark", "rotate": -25, "style": "flat"},
    {"ellipse": [62, 90, 5, 8], "fill": "butter dark", "rotate": 25, "style": "flat"},
    {"ellipse": [56, 68, 4, 7], "fill": "butter dark", "style": "flat"},
]}

SKELETON = ingredient("cailiao_mianfen", BODY, W, H, sound=42, pour_seconds=3.0, mouth=(0, 112),
                      effect="Particles/effect_mianfen.plist", about=__doc__)
