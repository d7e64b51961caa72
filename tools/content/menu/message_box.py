"""The message box's pictures: the soft panel that pops in, its star trim and the big answer buttons.

One sheet (UI/MessageBoxWindow.png + .plist) holds them; the layout UI/MessageBoxWindow.json names
them as frames. Yes is a mint tick, no a strawberry cross and OK a bigger mint tick: a child needs
no words to answer.
"""

PANEL_W, PANEL_H = 540, 380


def panel():
    """A cream card with a butter frame, a strawberry ribbon on top and sprinkles in the corners."""
    shapes = [
        {"rect": [10, 26, PANEL_W - 20, PANEL_H - 40], "radius": 40, "fill": "butter", "style": "body",
         "shadow": {"dy": 8, "blur": 8, "alpha": 0.3}},
        {"rect": [28, 44, PANEL_W - 56, PANEL_H - 76], "radius": 28, "fill": "cream", "outline": 3,
         "outline_color": "butter dark"},
        {"rect": [PANEL_W / 2 - 110, 6, 220, 44], "radius": 22, "fill": "strawberry", "style": "body"},
        {"heart": [PANEL_W / 2, 28, 26], "fill": "white", "style": "flat"},
        {"circle": [PANEL_W / 2 - 80, 28, 6], "fill": "white 80%", "style": "flat"},
        {"circle": [PANEL_W / 2 + 80, 28, 6], "fill": "white 80%", "style": "flat"},
    ]
    sprinkles = [(60, 80, 30, "strawberry"), (86, 70, -40, "sky"), (PANEL_W - 60, 80, -30, "mint"),
                 (PANEL_W - 88, 70, 40, "grape"), (60, PANEL_H - 60, -20, "mint"),
                 (PANEL_W - 60, PANEL_H - 60, 20, "strawberry")]
    for x, y, angle, colour in sprinkles:
        shapes.append({"rect": [x - 10, y - 3, 20, 6], "radius": 3, "fill": colour, "style": "flat",
                       "rotate": angle})
    return {"size": [PANEL_W, PANEL_H], "shapes": shapes}


def answer_button(size, fill, icon):
    """A round answer button of the given diameter with a white icon."""
    r = size / 2
    return {"size": [size + 8, size + 12], "shapes": [
        {"circle": [r + 4, r + 4, r - 2], "fill": fill, "style": "body", "shadow": {"dy": 6, "blur": 5}},
        {"circle": [r + 4, r + 4, r - 12], "fill": "white 35%", "width": 4, "outline": 0},
        *icon(r + 4, r),
    ]}


def tick(c, r):
    return [{"line": [[c - r * 0.45, c + r * 0.02], [c - r * 0.1, c + r * 0.35], [c + r * 0.48, c - r * 0.32]],
             "width": r * 0.2, "fill": "white", "outline": 3, "outline_color": "ink"}]


def cross(c, r):
    d = r * 0.36
    return [
        {"line": [[c - d, c - d], [c + d, c + d]], "width": r * 0.2, "fill": "white", "outline": 3,
         "outline_color": "ink"},
        {"line": [[c + d, c - d], [c - d, c + d]], "width": r * 0.2, "fill": "white", "outline": 3,
         "outline_color": "ink"},
    ]


SET = {
    "folder": "UI",
    "about": "Pictures of the message box (row 18 of the window table).",
    "pictures": {
        "msg_panel": panel(),
        "msg_star": {"size": [56, 56], "shapes": [
            {"star": [28, 28, 24], "inner": 0.5, "round": 3, "fill": "butter", "style": "body"}]},
        "msg_btn_yes": answer_button(116, "mint", tick),
        "msg_btn_no": answer_button(116, "strawberry", cross),
        "msg_btn_ok": answer_button(128, "mint", tick),
    },
    "sheets": {"MessageBoxWindow": {"pictures": "*", "trim": False, "padding": 2}},
}
