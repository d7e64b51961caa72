#!/usr/bin/env python3
"""Checks of the ingredient station's content: exits non-zero on a failure.

- rebuilding the descriptions beside this file reproduces the committed files byte for byte;
- every row of the ingredient table names a skeleton this folder builds, and the skeleton has
  each animation the row names ("null": none);
- the layout's picture sheet is the one this folder builds, and every frame the layout shows is
  in it.
"""

import json
import os
import plistlib
import sys

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.content.ingredients.test_ingredients")
from tools.content import test_content as shared  # noqa: E402
from tools.content.ingredients import build  # noqa: E402

RESOURCES = shared.RESOURCES
check = shared.check
WINDOW_INDEX = 4
ANIMATION_KEYS = ["AniIdle", "AniTakeUp", "AniPour", "AniRemindTakeUp", "AniRemindPour", "AniRemindOnBowl",
                  "AniEffectTakeUp", "AniEffectPutDown", "AniEffectOnBowl"]


def check_ingredient_table():
    with open(os.path.join(RESOURCES, "Config", "SkMaterial.json")) as f:
        rows = json.load(f)
    built = {f"Ani/cailiao_{name}" for name in build.INGREDIENTS}
    for row in rows:
        where = f"SkMaterial.json row {row.get('ID')}"
        stem = os.path.splitext(row.get("JsonName", "?"))[0]
        check(stem in built, f"{where}: {row.get('JsonName')} is one of this folder's skeletons")
        check(row.get("AtlasName") == stem + ".atlas", f"{where}: the atlas goes with the skeleton")
        if stem not in built:
            continue
        animations = shared.load_skeleton(os.path.basename(stem)).get("animations", {})
        for key in ANIMATION_KEYS:
            name = row.get(key, "null")
            check(name == "null" or name in animations, f"{where}: {stem}.json has the {key} animation '{name}'")


def check_layout():
    with open(os.path.join(RESOURCES, "Config", "UIPaths.json")) as f:
        row = {r.get("ID"): r for r in json.load(f)}.get(WINDOW_INDEX, {})
    check(row.get("PlistPath") == "UI/SelectMaterial.plist", "the station loads the sheet this folder builds")
    layout = shared.load_layout(os.path.join(RESOURCES, row.get("File", "?")))
    with open(os.path.join(RESOURCES, row.get("PlistPath", "?")), "rb") as f:
        frames = set(plistlib.load(f)["frames"])
    shared.check_pictures(layout, frames, row.get("PlistPath"))


def main():
    shared.check_rebuild(__package__)
    check_ingredient_table()
    check_layout()
    print(f"{'FAILED' if shared.failures else 'passed'}: {len(shared.failures)} failure(s)")
    return 1 if shared.failures else 0


if __name__ == "__main__":
    sys.exit(main())
