#!/usr/bin/env python3
"""Builds the stirring station's content from the descriptions beside this file.

    python3 -m tools.content.stir.build [--out DIR]      # default: Resources/

- stir_window.py   the wall, table, bowl (back and front), unmixed batter and buttons
                   -> UI/StirWindow.png + .plist
- jiaobanqi_01.py  the hand whisk, jiaobanqi_02.py the electric mixer (tools.py is what they share)
                   -> Ani/jiaobanqi_01.*, Ani/jiaobanqi_02.*
- lengqi.py        the cold store's cold air -> Ani/lengqi.*
- jiaoban.py       the batter with one stirring animation a fruit -> Ani/jiaoban.*
- particles.py     the whisk's splashes and the mixer's spray -> Particles/*.plist + textures

The layout Resources/UI/StirWindow.json is written by hand; the batter's colours come from the
fruits of tools/content/fruit/fruits.py.
Same descriptions, same bytes: rebuild and commit the outputs with the descriptions.
"""

import os
import sys

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.content.stir.build [--out DIR]")
from tools.content import build as content_runner  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
STEPS = [("tools.art.build", "stir_window.py")]
STEPS += [("tools.skeleton.build_skeleton", f"{name}.py") for name in ("jiaobanqi_01", "jiaobanqi_02", "lengqi",
                                                                         "jiaoban")]
STEPS += [("tools.particles.build", "particles.py")]

if __name__ == "__main__":
    sys.exit(content_runner.main(sys.argv[1:], HERE, STEPS, __doc__))
