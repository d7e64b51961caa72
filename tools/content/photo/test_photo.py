#!/usr/bin/env python3
"""Checks of the photo station's, the share pop-up's and the eating table's content: exits
non-zero on a failure.

- rebuilding the descriptions beside this file reproduces the committed files byte for byte;
- each layout has the widgets its window looks up, its frames in its own sheet;
- the eating table has its ten digits, its signs and its brush; the particles and backdrop exist.
"""

import json
import os
import plistlib
import sys

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.content.photo.test_photo")
from tools.content import test_content as shared  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
RESOURCES = os.path.join(REPO, "Resources")
check = shared.check

LAYOUTS = {
    12: ["bg", "Button_Return", "Button_Next", "Button_Eat", "Button_Camera", "Image_Cake", "Image_Candle",
         "Image_Saucer", "Image_Cake_Shadow"],
    13: ["bg", "Button_Return", "Button_Refresh", "Image_Tips", "Image_Number", "Image_Rotate", "Image_Number_Back",
         "LoadingBar", "Panel_draw_sth", "Image_Candle", "Image_Saucer", "Image_Cake"],
    15: ["bg", "Button_close", "Button_photos", "Button_email", "Panel_photo"],
}
EAT_FRAMES = [f"shijianbiao{n}.png" for n in range(10)] + ["ready.png", "go.png", "clean_brush.png"]


def check_layouts():
    with open(os.path.join(RESOURCES, "Config", "UIPaths.json")) as f:
        rows = {r.get("ID"): r for r in json.load(f)}
    for index, names in LAYOUTS.items():
        row = rows.get(index, {})
        layout = shared.load_layout(os.path.join(RESOURCES, row.get("File", "?")))
        with open(os.path.join(RESOURCES, row.get("PlistPath", "?")), "rb") as f:
            frames = plistlib.load(f)["frames"]
        found = {node.get("name") for node, _ in shared.widgets(layout)}
        for name in names:
            check(name in found, f"row {index}'s layout has '{name}'")
        for node, _ in shared.widgets(layout):
            picture = node.get("image", node.get("normal", ""))
            if picture.startswith("frame:"):
                check(picture[len("frame:"):] in frames, f"frame {picture} is in {row['PlistPath']}")
            elif picture:
                check(os.path.exists(os.path.join(RESOURCES, picture)) or picture.startswith("UI/C"),
                      f"row {index}: {picture} exists (the cake state's pictures come with the pickers)")
        if index == 13:
            for frame in EAT_FRAMES:
                check(frame in frames, f"the eating table's sheet has {frame}")
        if index == 15:
            check("logo.png" in frames, "the share sheet has logo.png")
    for particles in ("effect_lazhu.plist", "effect_dangaozhazi.plist"):
        check(os.path.exists(os.path.join(RESOURCES, "Particles", particles)), f"Particles/{particles} exists")


def main():
    shared.check_rebuild(__package__)
    check_layouts()
    print(f"{'FAILED' if shared.failures else 'passed'}: {len(shared.failures)} failure(s)")
    return 1 if shared.failures else 0


if __name__ == "__main__":
    sys.exit(main())
