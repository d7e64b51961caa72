#!/usr/bin/env python3
"""Checks that every piped pearl of a coat's top sits on the coat it is piped on, tips included:
prints each pearl that does not and exits non-zero. Reads the committed pictures, so it needs the
picture libraries (Debian's python3-pil); test_decoration runs it.
"""

import os
import sys

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.content.decoration.pearl_check")
from PIL import Image  # noqa: E402

from tools.content.decoration import cake_shapes as cakes  # noqa: E402

RESOURCES = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))),
                         "Resources")


def main():
    astray = []
    for n in range(1, 10):
        with Image.open(os.path.join(RESOURCES, "UI", "CakeMold", f"ani_item_tangyi_dise_{n}.png")) as coat:
            alpha = coat.convert("RGBA").getchannel("A")
        for x, y in cakes.pearls(n):
            # On the coat's edge half of a pearl lies over the cream: some pixel by its centre does.
            around = [alpha.getpixel((int(x) + dx, int(y) + dy)) for dx in (-1, 0, 1) for dy in (-1, 0, 1)
                      if 0 <= int(x) + dx < alpha.width and 0 <= int(y) + dy < alpha.height]
            if max(around, default=0) <= 128:
                astray.append(f"coat {n}: the pearl at ({x}, {y}) is off the coat")
    print("\n".join(astray))
    return 1 if astray else 0


if __name__ == "__main__":
    sys.exit(main())
