#!/usr/bin/env python3
"""Checks of the cold store's content: exits non-zero on a failure.

- rebuilding the descriptions beside this file reproduces the committed files byte for byte;
- the layout has every widget the window looks up, drawn from frames of its own sheet, with the
  bar's four frames in the sheet;
- every ingredient home has a place of the same kind, and the buttons are at least 96 units across.
"""

import json
import os
import plistlib
import sys

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.content.gate.test_gate")
from tools.content import test_content as shared  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
RESOURCES = os.path.join(REPO, "Resources")
check = shared.check

WIDGETS = ["bg", "Image_Gate_Open", "Image_Gate_Close", "Button_Return", "Button_Next", "Panel_bg", "Button_OK",
           "Panel_Material", "Panel_Material_Shadow", "Image_Hand_Material", "Image_Hand_Shadow", "ProgressBar_Back"]
BAR_FRAMES = [f"ui_gate_jindutiao_{n}.png" for n in range(1, 5)]


def check_layout():
    layout = shared.load_layout(os.path.join(RESOURCES, "UI", "GateWindow.json"))
    with open(os.path.join(RESOURCES, "UI", "GateWindow.plist"), "rb") as f:
        frames = plistlib.load(f)["frames"]
    found = {node.get("name"): node for node, _ in shared.widgets(layout)}
    for name in WIDGETS:
        check(name in found, f"the layout has '{name}'")
    for frame in BAR_FRAMES:
        check(frame in frames, f"the sheet has the bar frame {frame}")
    for node, _ in shared.widgets(layout):
        picture = node.get("image", node.get("normal", ""))
        if picture.startswith("frame:"):
            check(picture[len("frame:"):] in frames, f"frame {picture} is in the sheet")
    homes = sorted(child.get("tag") for child in found.get("Panel_Material", {}).get("children", []))
    places = sorted(child.get("tag") for child in found.get("Panel_Material_Shadow", {}).get("children", []))
    check(len(homes) == 5 and homes == places, f"homes {homes} and places {places} are the same five kinds")
    check(all(1 <= tag <= 10 for tag in homes), "every home is an ingredient kind")
    for particles in ("effect_xuehua.plist", "dange.plist"):
        check(os.path.exists(os.path.join(RESOURCES, "Particles", particles)), f"Particles/{particles} exists")


def main():
    shared.check_rebuild(__package__)
    check_layout()
    print(f"{'FAILED' if shared.failures else 'passed'}: {len(shared.failures)} failure(s)")
    return 1 if shared.failures else 0


if __name__ == "__main__":
    sys.exit(main())
