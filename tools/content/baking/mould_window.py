"""The mould picker's pictures: a pale mint kitchen wall, three shelves the nine moulds stand on, the
bench with a glowing place where the chosen mould goes, and the Return and Next buttons.

One sheet (UI/SelectCakeMoldWindow.png + .plist). The moulds' frames are named after the widgets
that show them in UI/SelectCakeMoldWindow.json ("cm_mould_<n>.png"): the window drags a copy of the
frame named by the touched widget.
"""

from tools.content.baking import cakes

PLACE = {"size": [280, 120], "shapes": [
    {"ellipse": [140, 60, 132, 52], "fill": "white 45%", "outline": 0},
    {"ellipse": [140, 60, 132, 52], "fill": "butter", "width": 6, "style": "flat"},
    *[{"star": [140 + 150 * dx, 60 + 60 * dy, 12], "points": 4, "inner": 0.3, "fill": "butter", "style": "flat"}
      for dx, dy in [(-0.8, -0.7), (0.85, -0.5), (0.6, 0.8)]],
]}

pictures = {
    "cm_bg": cakes.kitchen_wall("mint pale"),
    "cm_shelf": cakes.shelf(),
    "cm_bench": cakes.bench(300, "sky", "sky pale"),
    "cm_place": PLACE,
    "cm_btn_return": cakes.round_button(cakes.RETURN_ARROW),
    "cm_btn_next": cakes.round_button(cakes.NEXT_ARROW),
}
for n in range(1, 10):
    mould = cakes.mould(n)
    pictures[f"cm_mould_{n}"] = cakes.thumbnail(mould, [140, 130], 0.6)

SET = {
    "folder": "UI",
    "about": "Pictures of the mould picker (row 7 of the window table).",
    "pictures": pictures,
    "sheets": {"SelectCakeMoldWindow": {"pictures": "*", "trim": True, "padding": 2}},
}
