#!/usr/bin/env python3
"""Builds the cold store's content from the descriptions beside this file.

    python3 -m tools.content.gate.build [--out DIR]      # default: Resources/

- gate_window.py   the wall, the store closed and open, the ingredients' places, the bar's four
                   layers and the buttons -> UI/GateWindow.png + .plist
- particles.py     the snow and the bar's sparkle -> Particles/effect_xuehua.plist, dange.plist

The layout Resources/UI/GateWindow.json is written by hand; the ingredients are the station's
skeletons (tools/content/ingredients).
Same descriptions, same bytes: rebuild and commit the outputs with the descriptions.
"""

import os
import sys

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.content.gate.build [--out DIR]")
from tools.content import build as content_runner  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
STEPS = [
    ("tools.art.build", "gate_window.py"),
    ("tools.particles.build", "particles.py"),
]

if __name__ == "__main__":
    sys.exit(content_runner.main(sys.argv[1:], HERE, STEPS, __doc__))
