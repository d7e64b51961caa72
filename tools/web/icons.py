"""Draws the web page's home-screen icons from the game's own art: the baked cake of the first
mould on a cream tile with a strawberry ring, at 192 and 512 pixels.

    python3 -m tools.web.icons [OUTPUT_FOLDER]   (default: host/web/page)
"""

import os
import sys

from tools.art import pyenv

pyenv.ensure_modules(["PIL"], ["python3-pil"])

from PIL import Image, ImageDraw  # noqa: E402

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CAKE = os.path.join(REPOSITORY, "Resources", "UI", "CakeMold", "ani_item_muju_1_kao_4.png")
CREAM = (0xFF, 0xF4, 0xE0, 255)
STRAWBERRY = (0xEF, 0x47, 0x6F, 255)
BUTTER = (0xFF, 0xD1, 0x66, 255)
SIZES = (192, 512)
# Drawn large once and scaled down, so both sizes have the same smooth edges.
WORK = 1024


def icon(size):
    tile = Image.new("RGBA", (WORK, WORK), CREAM)
    draw = ImageDraw.Draw(tile)
    # Maskable icons keep what matters inside the middle 80 %: the ring sits within it.
    ring = WORK * 0.12
    draw.ellipse((ring, ring, WORK - ring, WORK - ring), fill=BUTTER, outline=STRAWBERRY, width=int(WORK * 0.035))
    cake = Image.open(CAKE).convert("RGBA")
    cake = cake.crop(cake.getbbox())
    scale = WORK * 0.58 / max(cake.size)
    cake = cake.resize((round(cake.width * scale), round(cake.height * scale)), Image.LANCZOS)
    tile.alpha_composite(cake, ((WORK - cake.width) // 2, (WORK - cake.height) // 2 + int(WORK * 0.03)))
    return tile.resize((size, size), Image.LANCZOS).convert("RGB")


def main(argv):
    out = argv[1] if len(argv) > 1 else os.path.join(REPOSITORY, "host", "web", "page")
    os.makedirs(out, exist_ok=True)
    for size in SIZES:
        path = os.path.join(out, "icon-%d.png" % size)
        icon(size).save(path, optimize=True)
        print(path)


if __name__ == "__main__":
    main(sys.argv)
