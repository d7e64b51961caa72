#!/usr/bin/env python3
"""Builds the fruit cutting station's content from the descriptions beside this file.

    python3 -m tools.content.fruit.build [--out DIR]      # default: Resources/

- cut_fruit_window.py  the wall, shelf, board, cutting line, knife, arrows, dots and buttons
                       -> UI/CutFruit.png + .plist
- fruits.py            the nine fruits whole, in three pieces, falling and lying on the batter
                       -> UI/Fruit/*.png (the names of the fruit record)

The layout Resources/UI/CutFruit.json is written by hand.
Same descriptions, same bytes: rebuild and commit the outputs with the descriptions.
"""

import os
import sys

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.content.fruit.build [--out DIR]")
from tools.content import build as content_runner  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
STEPS = [("tools.art.build", "cut_fruit_window.py"), ("tools.art.build", "fruits.py")]

if __name__ == "__main__":
    sys.exit(content_runner.main(sys.argv[1:], HERE, STEPS, __doc__))
