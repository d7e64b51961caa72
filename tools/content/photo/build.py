#!/usr/bin/env python3
"""Builds the photo station's, the share pop-up's and the eating table's content from the
descriptions beside this file.

    python3 tools/content/photo/build.py [--out DIR]      # default: Resources/

- photo_window.py   the backdrop UI/Bg/paizhao_bg5.jpg; the photo station's table and buttons
                    -> UI/PhotoWindow.png + .plist; the eating table's table, clock, digits, signs,
                    time bar, bite brush and buttons -> UI/EatWindow.png + .plist
- share_window.py   the card, close, photos and e-mail buttons and the logo -> UI/ShareWindow.png + .plist
- particles.py      the candle's flame and the bites' crumbs -> Particles/effect_lazhu.plist,
                    effect_dangaozhazi.plist

The layouts Resources/UI/*.json of these windows are written by hand.
Same descriptions, same bytes: rebuild and commit the outputs with the descriptions.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# The shared content runner, tools/content/build.py, ahead of this file of the same name.
sys.path.insert(0, os.path.dirname(HERE))
import build as content_runner  # noqa: E402

STEPS = [
    ("tools/art/build.py", "photo_window.py"),
    ("tools/art/build.py", "share_window.py"),
    ("tools/particles/build.py", "particles.py"),
]

if __name__ == "__main__":
    sys.exit(content_runner.main(sys.argv[1:], HERE, STEPS, __doc__))
