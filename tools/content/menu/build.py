#!/usr/bin/env python3
"""Builds the menu overlay's and the message box's pictures from the descriptions beside this file.

    python3 -m tools.content.menu.build [--out DIR]      # default: Resources/

- menu_window.py   the overlay's round list buttons and arrows  -> UI/MenuWindow.png + .plist
- message_box.py   the card, its star trim and the answer buttons -> UI/MessageBoxWindow.png + .plist

The layouts Resources/UI/MenuWindow.json and Resources/UI/MessageBoxWindow.json are written by hand.
Same descriptions, same bytes: rebuild and commit the outputs with the descriptions.
"""

import os
import sys

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.content.menu.build [--out DIR]")
from tools.content import build as content_runner  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
STEPS = [
    ("tools.art.build", "menu_window.py"),
    ("tools.art.build", "message_box.py"),
]

if __name__ == "__main__":
    sys.exit(content_runner.main(sys.argv[1:], HERE, STEPS, __doc__))
