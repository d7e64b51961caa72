"""The pictures the decoration pieces are made of, loaded by file name as the list items name them:

- UI/Decorative/dec_<list>_<n>.png: the nine cream swirls, fruit, chocolates and cards (pieces.py);
- UI/CakeMold/ani_item_tangyi_dise_<n>.png: the white cream coat of cake shape n, tinted by the game;
- UI/CakeMold/ani_item_tangyi_touming_<n>.png: the coat's see-through shine and piped pearls;
- UI/Decorative/DecorativeHandle.png + .plist: the ring round a chosen piece, idle and held;
- UI/Component/GraphicsBoard.png + .plist: the paint board's round brush, "clean_brush.png".
"""

from tools.content.decoration import cake_shapes as cakes, pieces

RING = 92


def ring(held):
    """The ring round a chosen piece, with a round grip on its upper right to turn and resize by."""
    c = RING / 2
    colour = "strawberry" if held else "butter dark"
    return {"size": [RING, RING], "shapes": [
        {"circle": [c, c, c - 6], "fill": colour, "width": 3.5, "style": "flat"},
        {"circle": [c, c, c - 6], "fill": "white 60%", "width": 1.5, "style": "flat"},
        {"circle": [c + 30, c - 30, 10], "fill": colour, "style": "body"},
        {"path": f"M {c + 25} {c - 33} Q {c + 30} {c - 38} {c + 35} {c - 33}", "width": 2.5, "fill": "white",
         "style": "flat"},
        {"path": f"M {c + 25} {c - 27} Q {c + 30} {c - 22} {c + 35} {c - 27}", "width": 2.5, "fill": "white",
         "style": "flat"},
    ]}


BRUSH = {"size": [48, 48], "shapes": [
    {"circle": [24, 24, 22], "fill": "white", "outline": 0},
]}

pictures = {}
for list_name, make in pieces.MAKERS.items():
    for n in range(1, 10):
        pictures[f"Decorative/dec_{list_name}_{n}"] = make(n)
for n in range(1, 10):
    pictures[f"CakeMold/ani_item_tangyi_dise_{n}"] = cakes.cream_base(n)
    pictures[f"CakeMold/ani_item_tangyi_touming_{n}"] = cakes.cream_top(n)
pictures["ani_zhuangshi_btn_1"] = ring(False)
pictures["ani_zhuangshi_btn_2"] = ring(True)
pictures["clean_brush"] = BRUSH

SET = {
    "folder": "UI",
    "about": "Pictures of the decoration pieces, the cream coats, the pieces' ring and the paint brush.",
    "pictures": pictures,
    "sheets": {
        "Decorative/DecorativeHandle": {"pictures": ["ani_zhuangshi_btn_1", "ani_zhuangshi_btn_2"], "padding": 2},
        "Component/GraphicsBoard": {"pictures": ["clean_brush"], "padding": 2},
    },
}
