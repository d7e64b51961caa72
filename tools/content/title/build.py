#!/usr/bin/env python3
"""Builds the title window's content from the descriptions beside this file.

    python3 -m tools.content.title.build [--out DIR]      # default: Resources/

- title_window.py     the shop front and the round buttons   -> UI/MainWindow.png + .plist
- minigame_button.py  the mini-game button                   -> Minigames/xiaoyouxi_minigame.png
- start.py            the big start button skeleton          -> Ani/start.json, .atlas, .png
- fengmian.py         the hanging "Cake Shop" sign skeleton  -> Ani/fengmian.json, .atlas, .png
- particles.py        the logo's glints and the start pop    -> Particles/*.plist + textures

The layout Resources/UI/MainWindow.json is written by hand.
Same descriptions, same bytes: rebuild and commit the outputs with the descriptions.
"""

import os
import sys

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.content.title.build [--out DIR]")
from tools.content import build as content_runner  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

STEPS = [
    ("tools.art.build", "title_window.py"),
    ("tools.art.build", "minigame_button.py"),
    ("tools.skeleton.build_skeleton", "start.py"),
    ("tools.skeleton.build_skeleton", "fengmian.py"),
    ("tools.particles.build", "particles.py"),
]

if __name__ == "__main__":
    sys.exit(content_runner.main(sys.argv[1:], HERE, STEPS, __doc__))
