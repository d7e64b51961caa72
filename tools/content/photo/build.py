#!/usr/bin/env python3
"""Builds the photo station's, the share pop-up's and the eating table's content from the
descriptions beside this file.

    python3 -m tools.content.photo.build [--out DIR]      # default: Resources/

- photo_window.py   the backdrop UI/Bg/paizhao_bg5.jpg; the photo station's table and buttons
                    -> UI/PhotoWindow.png + .plist; the eating table's table, clock, digits, signs,
                    time bar, bite brush and buttons -> UI/EatWindow.png + .plist
- share_window.py   the card, close, photos and e-mail buttons, the saved tick and the logo
                    -> UI/ShareWindow.png + .plist
- particles.py      the candle's flame and the bites' crumbs -> Particles/effect_lazhu.plist,
                    effect_dangaozhazi.plist

The layouts Resources/UI/*.json of these windows are written by hand.
Same descriptions, same bytes: rebuild and commit the outputs with the descriptions.
"""

import os
import sys

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.content.photo.build [--out DIR]")
from tools.content import build as content_runner  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
STEPS = [
    ("tools.art.build", "photo_window.py"),
    ("tools.art.build", "share_window.py"),
    ("tools.particles.build", "particles.py"),
]

if __name__ == "__main__":
    sys.exit(content_runner.main(sys.argv[1:], HERE, STEPS, __doc__))
