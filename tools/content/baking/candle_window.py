"""The candle picker's pictures: a pale strawberry wall, the shelf the page of candles rests on, the
bench, the nine candles as page items on soft tiles, the page arrows and dots, and the Return and
Next buttons.

One sheet (UI/SelectCandleWindow.png + .plist); the layout UI/SelectCandleWindow.json names the
frames. The chosen candle itself is the full picture UI/Candle/ani_item_lazhu_<n>.png.
"""

from tools.content.baking import cakes

pictures = {
    "sc_bg": cakes.kitchen_wall("strawberry pale"),
    "sc_shelf": cakes.shelf(640),
    "sc_bench": cakes.bench(300, "mint", "mint pale"),
    "sc_arrow_left": cakes.round_button(cakes.RETURN_ARROW, "butter dark"),
    "sc_arrow_right": cakes.round_button(cakes.NEXT_ARROW, "butter dark"),
    "sc_dot_on": cakes.page_dot("strawberry"),
    "sc_dot_off": cakes.page_dot("white"),
    "sc_btn_return": cakes.round_button(cakes.RETURN_ARROW),
    "sc_btn_next": cakes.round_button(cakes.NEXT_ARROW),
}
for n in range(1, 10):
    pictures[f"sc_candle_{n}"] = cakes.thumbnail(cakes.candle(n), [110, 170], 0.8, "white 55%")

SET = {
    "folder": "UI",
    "about": "Pictures of the candle picker (row 11 of the window table).",
    "pictures": pictures,
    "sheets": {"SelectCandleWindow": {"pictures": "*", "trim": True, "padding": 2}},
}
