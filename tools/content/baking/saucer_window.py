"""The saucer picker's pictures: a pale sky wall, the shelf the page of saucers rests on, the bench,
the nine saucers as page items, the page arrows and dots, and the Return and Next buttons.

One sheet (UI/SelectSaucerWindow.png + .plist); the layout UI/SelectSaucerWindow.json names the
frames. The chosen saucer itself is the full picture UI/Saucer/ani_item_tuopan_<n>.png.
"""

from tools.content.baking import cakes

pictures = {
    "ss_bg": cakes.kitchen_wall("sky pale"),
    "ss_shelf": cakes.shelf(640),
    "ss_bench": cakes.bench(300, "grape", "grape light"),
    "ss_arrow_left": cakes.round_button(cakes.RETURN_ARROW, "butter dark"),
    "ss_arrow_right": cakes.round_button(cakes.NEXT_ARROW, "butter dark"),
    "ss_dot_on": cakes.page_dot("strawberry"),
    "ss_dot_off": cakes.page_dot("white"),
    "ss_btn_return": cakes.round_button(cakes.RETURN_ARROW),
    "ss_btn_next": cakes.round_button(cakes.NEXT_ARROW),
}
for n in range(1, 10):
    pictures[f"ss_saucer_{n}"] = cakes.thumbnail(cakes.saucer(n), [140, 100], 0.44, "white 70%")

SET = {
    "folder": "UI",
    "about": "Pictures of the saucer picker (row 9 of the window table).",
    "pictures": pictures,
    "sheets": {"SelectSaucerWindow": {"pictures": "*", "trim": True, "padding": 2}},
}
