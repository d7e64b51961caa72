"""Loose pictures of fishing and find-the-cat: the sea and the sky, the line (a thin strip the game
stretches between cap insets 1 and 7 across and tints black), and find-the-cat's playroom.
"""

INK = {"outline": 3.5, "outline_color": "ink"}

# The sea is 700 units tall: the boat sits on its surface at 670; fish swim from 100 to 630.
SEA = {"size": [640, 700], "shapes": [
    {"rect": [0, 20, 640, 680], "fill": "sky", "outline": 0, "style": "flat"},
    {"rect": [0, 260, 640, 440], "fill": "sky dark", "opacity": 0.35, "outline": 0, "style": "flat"},
    {"circle": [20, 28, 24], "fill": "sky light", "outline": 0, "style": "flat",
     "repeat": [[i * 48, 0] for i in range(14)]},
    {"rect": [0, 28, 640, 12], "fill": "sky light", "outline": 0, "style": "flat"},
    {"ellipse": [110, 690, 90, 30], "fill": "butter light", "outline": 0, "style": "flat"},
    {"ellipse": [520, 694, 140, 34], "fill": "butter light", "outline": 0, "style": "flat"},
    {"path": "M 60 690 C 50 640 74 620 62 580", "width": 8, "fill": "mint", "style": "flat"},
    {"path": "M 80 690 C 92 650 70 630 84 600", "width": 8, "fill": "mint dark", "style": "flat"},
    {"path": "M 580 690 C 570 650 596 620 584 590", "width": 8, "fill": "mint", "style": "flat"},
    {"circle": [300, 690, 12], "fill": "strawberry light", **INK},
]}
SKY = {"size": [640, 300], "shapes": [
    {"rect": [0, 0, 640, 300], "fill": "sky pale", "outline": 0, "style": "flat"},
    {"circle": [540, 120, 44], "fill": "butter", "style": "flat"},
    {"ellipse": [150, 150, 70, 26], "fill": "white", "style": "flat",
     "repeat": [[0, 0], [40, -20], [80, 0], [280, 40], [320, 20]]},
]}
# White so that the game's black tint shows through; 8 x 2 holds the insets (1, 0, 6, 2).
ROPE = {"size": [8, 2], "shapes": [{"rect": [0, 0, 8, 2], "fill": "white", "outline": 0, "style": "flat"}]}
ROOM = {"size": [640, 960], "shapes": [
    {"rect": [0, 0, 640, 960], "fill": "butter pale", "outline": 0, "style": "flat"},
    *[{"rect": [40 + 80 * i, 0, 40, 620], "fill": "butter light", "opacity": 0.5, "outline": 0, "style": "flat"}
      for i in range(8)],
    {"rect": [0, 600, 640, 360], "fill": "chocolate light", "outline": 0, "style": "flat"},
    *[{"rect": [0, 600 + 60 * i, 640, 4], "fill": "chocolate", "opacity": 0.4, "outline": 0, "style": "flat"}
      for i in range(6)],
    {"rect": [0, 590, 640, 16], "fill": "cream", "outline": 0, "style": "flat"},
    {"ellipse": [320, 800, 260, 110], "fill": "strawberry light", "opacity": 0.6, "style": "flat"},
    {"rect": [420, 90, 160, 150], "radius": 10, "fill": "sky pale", **INK},
    {"line": [[500, 90], [500, 240]], "width": 5, "fill": "ink", "style": "flat"},
    {"line": [[420, 165], [580, 165]], "width": 5, "fill": "ink", "style": "flat"},
    {"circle": [110, 170, 40], "fill": "white", **INK},
    {"line": [[110, 170], [110, 144]], "width": 5, "fill": "ink", "style": "flat"},
    {"line": [[110, 170], [128, 180]], "width": 5, "fill": "strawberry", "style": "flat"},
]}

SET = {
    "folder": "Minigames",
    "about": "Loose pictures of fishing and find-the-cat.",
    "pictures": {
        "Fishing/fishing_sea": SEA,
        "Fishing/fishing_sky": SKY,
        "Fishing/fishrope": ROPE,
        "FindCat/findcat_room": ROOM,
    },
}
