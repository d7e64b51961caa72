#!/usr/bin/env python3
"""Builds the content of the mould, baking, saucer and candle stations from the descriptions beside
this file.

    python3 -m tools.content.baking.build [--out DIR]      # default: Resources/

- cake_pictures.py       the nine moulds, batters, cakes, saucers and candles -> UI/CakeMold/, UI/Saucer/,
                         UI/Candle/ (cakes.py draws them and the windows' thumbnails)
- mould_window.py        the mould picker's sheet   -> UI/SelectCakeMoldWindow.png + .plist
- make_window.py         the baking window's sheet  -> UI/MakeWindow.png + .plist
- saucer_window.py       the saucer picker's sheet  -> UI/SelectSaucerWindow.png + .plist
- candle_window.py       the candle picker's sheet  -> UI/SelectCandleWindow.png + .plist
- particles.py           the pour, steam, smoke and stop sparkle -> Particles/*.plist + textures
- ani_component.py       the Next button's glow     -> Particles/Ani_Component.json + sheet
- positions.py (tables.py) where candles and the bowl go -> Config/CreamShell.json, Config/Candle.json

The layouts Resources/UI/SelectCakeMoldWindow.json, MakeWindow.json, SelectSaucerWindow.json and
SelectCandleWindow.json are written by hand.
Same descriptions, same bytes: rebuild and commit the outputs with the descriptions.
"""

import os
import sys

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.content.baking.build [--out DIR]")
from tools.content import build as content_runner  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

STEPS = [
    ("tools.art.build", "cake_pictures.py"),
    ("tools.art.build", "mould_window.py"),
    ("tools.art.build", "make_window.py"),
    ("tools.art.build", "saucer_window.py"),
    ("tools.art.build", "candle_window.py"),
    ("tools.particles.build", "particles.py"),
    ("tools.armature.build", "ani_component.py"),
    ("tools.content.baking.tables", "positions.py"),
]

if __name__ == "__main__":
    sys.exit(content_runner.main(sys.argv[1:], HERE, STEPS, __doc__))
