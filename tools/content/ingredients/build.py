#!/usr/bin/env python3
"""Builds the ingredient station's content from the descriptions beside this file.

    python3 -m tools.content.ingredients.build [--out DIR]      # default: Resources/

- select_material_window.py  the wall, shelf, bowl, bowl layers and buttons -> UI/SelectMaterial.png + .plist
- cailiao_*.py               the ten ingredient skeletons (ingredient.py is what they share)
                             -> Ani/cailiao_<name>.json, .atlas, .png
- particles.py               the pours' effects and the fruit button's sparkle -> Particles/*.plist + textures

The layout Resources/UI/SelectMaterial.json is written by hand; the skeleton file names and
animation names are those of Resources/Config/SkMaterial.json.
Same descriptions, same bytes: rebuild and commit the outputs with the descriptions.
"""

import os
import sys

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.content.ingredients.build [--out DIR]")
from tools.content import build as content_runner  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
INGREDIENTS = ["jidan", "baitang", "guojiang", "suannai", "bingqilin", "mangguo", "tangguo", "niunai", "mianfen",
               "shui"]

STEPS = [("tools.art.build", "select_material_window.py")]
STEPS += [("tools.skeleton.build_skeleton", f"cailiao_{name}.py") for name in INGREDIENTS]
STEPS += [("tools.particles.build", "particles.py")]

if __name__ == "__main__":
    sys.exit(content_runner.main(sys.argv[1:], HERE, STEPS, __doc__))
