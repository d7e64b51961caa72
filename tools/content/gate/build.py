#!/usr/bin/env python3
"""Builds the cold store's content from the descriptions beside this file.

    python3 tools/content/gate/build.py [--out DIR]      # default: Resources/

- gate_window.py   the wall, the store closed and open, the ingredients' places, the bar's four
                   layers and the buttons -> UI/GateWindow.png + .plist
- particles.py     the snow and the bar's sparkle -> Particles/effect_xuehua.plist, dange.plist

The layout Resources/UI/GateWindow.json is written by hand; the ingredients are the station's
skeletons (tools/content/ingredients).
Same descriptions, same bytes: rebuild and commit the outputs with the descriptions.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# The shared content runner, tools/content/build.py, ahead of this file of the same name.
sys.path.insert(0, os.path.dirname(HERE))
import build as content_runner  # noqa: E402

STEPS = [
    ("tools/art/build.py", "gate_window.py"),
    ("tools/particles/build.py", "particles.py"),
]

if __name__ == "__main__":
    sys.exit(content_runner.main(sys.argv[1:], HERE, STEPS, __doc__))
