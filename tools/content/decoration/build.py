#!/usr/bin/env python3
"""Builds the decoration station's content from the descriptions beside this file.

    python3 -m tools.content.decoration.build [--out DIR]      # default: Resources/

- decoration_pictures.py  the pieces, the cream coats, the pieces' ring sheet and the paint brush sheet
                          -> UI/Decorative/*, UI/CakeMold/ani_item_tangyi_*, UI/Component/GraphicsBoard.*
- decorative_window.py    the window's wall, cakes, tabs, list icons and buttons -> UI/DecorativeWindow.png + .plist

pieces.py and cake_shapes.py are what the two share. The layout Resources/UI/DecorativeWindow.json
is written by hand; its cake markers are cake_shapes.top_faces. The paint board's shaders,
Resources/Shaders/GraphicsBoard_*, are source files.
Same descriptions, same bytes: rebuild and commit the outputs with the descriptions.
"""

import os
import sys

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.content.decoration.build [--out DIR]")
from tools.content import build as content_runner  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

STEPS = [
    ("tools.art.build", "decoration_pictures.py"),
    ("tools.art.build", "decorative_window.py"),
]

if __name__ == "__main__":
    sys.exit(content_runner.main(sys.argv[1:], HERE, STEPS, __doc__))
