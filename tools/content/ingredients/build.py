#!/usr/bin/env python3
"""Builds the ingredient station's content from the descriptions beside this file.

    python3 tools/content/ingredients/build.py [--out DIR]      # default: Resources/

- select_material_window.py  the wall, shelf, bowl, bowl layers and buttons -> UI/SelectMaterial.png + .plist
- cailiao_*.py               the ten ingredient skeletons (ingredient.py is what they share)
                             -> Ani/cailiao_<name>.json, .atlas, .png
- particles.py               the pours' effects and the fruit button's sparkle -> Particles/*.plist + textures

The layout Resources/UI/SelectMaterial.json is written by hand; the skeleton file names and
animation names are those of Resources/Config/SkMaterial.json.
Same descriptions, same bytes: rebuild and commit the outputs with the descriptions.
"""

import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
INGREDIENTS = ["jidan", "baitang", "guojiang", "suannai", "bingqilin", "mangguo", "tangguo", "niunai", "mianfen",
               "shui"]

STEPS = [("tools/art/build.py", "select_material_window.py")]
STEPS += [("tools/skeleton/build_skeleton.py", f"cailiao_{name}.py") for name in INGREDIENTS]
STEPS += [("tools/particles/build.py", "particles.py")]


def content_builder():
    """The shared content runner (tools/content/build.py), pointed at this folder's steps."""
    module_spec = importlib.util.spec_from_file_location("content_build", os.path.join(os.path.dirname(HERE), "build.py"))
    module = importlib.util.module_from_spec(module_spec)
    module_spec.loader.exec_module(module)
    module.HERE = HERE
    module.STEPS = STEPS
    module.__doc__ = __doc__
    return module


if __name__ == "__main__":
    sys.exit(content_builder().main(sys.argv[1:]))
