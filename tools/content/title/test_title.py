#!/usr/bin/env python3
"""Checks of the title window's content: exits non-zero on a failure.

- rebuilding the descriptions beside this file reproduces the committed files byte for byte;
- the title layout has the widgets the window looks up, drawn from its own sheet;
- the start skeleton has the animations the window plays and the tap outline "001" in slot "001";
- the logo has the animations and bones the window uses, and its events name particle files that exist.
"""

import json
import os
import plistlib
import sys

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.content.title.test_title")
from tools.content import test_content as shared  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
RESOURCES = os.path.join(REPO, "Resources")

check = shared.check


def check_layout():
    with open(os.path.join(RESOURCES, "Config", "UIPaths.json")) as f:
        row = {r.get("ID"): r for r in json.load(f)}.get(1, {})
    layout = shared.load_layout(os.path.join(RESOURCES, row.get("File", "?")))
    with open(os.path.join(RESOURCES, row.get("PlistPath", "?")), "rb") as f:
        frames = set(plistlib.load(f)["frames"])
    children = {child.get("name") for child in layout.get("children", [])}
    for name in ("bg", "Button_Share", "Button_Rate", "Button_Sound_On", "Button_Sound_Off", "Button_ForParent",
                 "Button_Icon"):
        check(name in children, f"the title layout has '{name}' under its root")
    for node, _ in shared.widgets(layout):
        for key in ("image", "normal", "pressed", "disabled", "backgroundImage"):
            picture = node.get(key, "")
            if picture.startswith("frame:"):
                check(picture[len("frame:"):] in frames, f"frame {picture} is in {row['PlistPath']}")
    check(os.path.exists(os.path.join(RESOURCES, "Minigames", "xiaoyouxi_minigame.png")), "the mini-game button exists")


def check_start():
    skeleton = shared.load_skeleton("start")
    for name in ("animation", "animation2", "animation3"):
        check(name in skeleton.get("animations", {}), f"start.json has '{name}'")
    slots = {slot["name"]: slot for slot in skeleton.get("slots", [])}
    check(slots.get("001", {}).get("attachment") == "001", "slot '001' shows attachment '001' in the setup pose")
    box = skeleton.get("skins", {}).get("default", {}).get("001", {}).get("001", {})
    check(box.get("type") == "boundingbox" and box.get("vertexCount", 0) >= 8, "'001' is a bounding box outline")


def check_logo():
    skeleton = shared.load_skeleton("fengmian")
    for name in ("animation01", "animation02"):
        check(name in skeleton.get("animations", {}), f"fengmian.json has '{name}'")
    bones = {bone["name"] for bone in skeleton.get("bones", [])}
    events = {"effect_sijian": "bone3", "effect_sijian_1": "bone2", "effect_sijian01": "bone6", "effect_star": "bone"}
    for event, bone in events.items():
        check(bone in bones, f"fengmian.json has the bone '{bone}' for '{event}'")
    keyed = set()
    for animation in skeleton.get("animations", {}).values():
        for event in animation.get("events", []):
            keyed.add(event.get("name"))
            file = event.get("string", "")
            check(os.path.exists(os.path.join(RESOURCES, file)),
                  f"event {event.get('name')} names {file}, which exists")
    check(keyed == set(events), f"every sparkle event is keyed ({sorted(keyed)})")
    for name in ("effect_start", "effect_logo_guoli"):
        check(os.path.exists(os.path.join(RESOURCES, "Particles", name + ".plist")), f"Particles/{name}.plist exists")


def main():
    shared.check_rebuild(__package__)
    check_layout()
    check_start()
    check_logo()
    print(f"{'FAILED' if shared.failures else 'passed'}: {len(shared.failures)} failure(s)")
    return 1 if shared.failures else 0


if __name__ == "__main__":
    sys.exit(main())
