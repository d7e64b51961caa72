#!/usr/bin/env python3
"""Checks of the menu overlay's and the message box's content: exits non-zero on a failure.

- rebuilding the descriptions beside this file reproduces the committed files byte for byte;
- each layout has the widgets its window looks up, drawn from frames of its own sheet;
- the buttons a child taps are at least 96 units across and the box's text at least 28 units high.
"""

import json
import os
import plistlib
import re
import sys

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.content.menu.test_menu")
from tools.content import test_content as shared  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
RESOURCES = os.path.join(REPO, "Resources")
check = shared.check

LAYOUTS = {
    14: ["Panel_Button", "Button_Music_On", "Button_Music_Off", "Button_Camera", "Button_Home", "Button_MenuList",
         "Button_Close", "Button_Next", "Button_Return", "Button_Icon"],
    18: ["Image_Back", "Label_Text", "Panel_Star", "Panel_bg", "Button_Yes", "Button_No", "Button_Ok"],
}


def frame_sizes(plist_path):
    with open(plist_path, "rb") as f:
        frames = plistlib.load(f)["frames"]
    sizes = {}
    for name, frame in frames.items():
        w, h = (int(v) for v in re.findall(r"-?\d+", frame["sourceSize"]))
        sizes[name] = (w, h)
    return sizes


def check_layouts():
    with open(os.path.join(RESOURCES, "Config", "UIPaths.json")) as f:
        rows = {r.get("ID"): r for r in json.load(f)}
    for index, names in LAYOUTS.items():
        row = rows.get(index, {})
        layout = shared.load_layout(os.path.join(RESOURCES, row.get("File", "?")))
        sizes = frame_sizes(os.path.join(RESOURCES, row.get("PlistPath", "?")))
        found = {node.get("name"): node for node, _ in shared.widgets(layout)}
        for name in names:
            check(name in found, f"row {index}'s layout has '{name}'")
        for node, _ in shared.widgets(layout):
            picture = node.get("image", node.get("normal", ""))
            if not picture.startswith("frame:"):
                continue
            frame = picture[len("frame:"):]
            check(frame in sizes, f"frame {picture} is in {row['PlistPath']}")
            if node.get("type") == "Button" and frame in sizes:
                check(min(node.get("size", sizes[frame])) >= 96, f"{node.get('name')} is at least 96 units across")
        text = found.get("Label_Text", {})
        if index == 18:
            check(text.get("fontSize", 28) >= 28, "the box's text is at least 28 units high")
    with open(os.path.join(RESOURCES, "Config", "messageBox.json")) as f:
        ids = {row.get("MessageID") for row in json.load(f)}
    check(1 in ids, "message 1, the home question, exists")


def main():
    shared.check_rebuild(__package__)
    check_layouts()
    print(f"{'FAILED' if shared.failures else 'passed'}: {len(shared.failures)} failure(s)")
    return 1 if shared.failures else 0


if __name__ == "__main__":
    sys.exit(main())
