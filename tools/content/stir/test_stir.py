#!/usr/bin/env python3
"""Checks of the stirring station's content: exits non-zero on a failure.

- rebuilding the descriptions beside this file reproduces the committed files byte for byte;
- the layout has every widget the window looks up, and at least five falling pieces;
- the tools carry "stand" and "naqi" with the outlines "001" and "002" in their slots, the mixer
  its bone "effect"; the cold air its "animation"; the batter one animation a fruit;
- the particle files the window names exist.
"""

import json
import os
import sys

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.content.stir.test_stir")
from tools.content import test_content as shared  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
RESOURCES = os.path.join(REPO, "Resources")
check = shared.check

WIDGETS = ["bg", "Button_Next", "Button_Return", "Button_OK", "Panel_bg", "Image_WellDone", "Panel_Collision",
           "Image_bowl_back", "Image_Friut", "Image_StirSomething", "ani_item_jiaobanqi.png",
           "ani_item_jiaobanshao.png", "Panel_Fruit"]
STIR_ANIMATIONS = ["lanmei", "li", "yingtao", "putao", "xiangjiao", "caomei", "xigua", "mangguo", "lizhi"]
PARTICLES = ["effect_shoudongjiaobanwusijian_r", "effect_shoudongjiaobanwusijian_l", "effect_jiaobanwusijian"]


def check_layout():
    with open(os.path.join(RESOURCES, "Config", "UIPaths.json")) as f:
        row = {r.get("ID"): r for r in json.load(f)}.get(6, {})
    layout = shared.load_layout(os.path.join(RESOURCES, row.get("File", "?")))
    found = {node.get("name"): node for node, _ in shared.widgets(layout)}
    for name in WIDGETS:
        check(name in found, f"the stirring layout has '{name}'")
    pieces = [c for c in found.get("Panel_Fruit", {}).get("children", []) if c.get("type") == "ImageView"]
    check(len(pieces) >= 5, f"five pieces fall into the bowl ({len(pieces)})")


def check_tools():
    for name in ("jiaobanqi_01", "jiaobanqi_02"):
        skeleton = shared.load_skeleton(name)
        for animation in ("stand", "naqi"):
            check(animation in skeleton.get("animations", {}), f"{name} has '{animation}'")
        slots = {slot["name"] for slot in skeleton.get("slots", [])}
        for outline in ("001", "002"):
            check(outline in slots, f"{name} has the slot '{outline}'")
            box = skeleton.get("skins", {}).get("default", {}).get(outline, {}).get(outline, {})
            check(box.get("type") == "boundingbox", f"{name}'s '{outline}' holds the bounding box '{outline}'")
    bones = {bone["name"] for bone in shared.load_skeleton("jiaobanqi_02").get("bones", [])}
    check("effect" in bones, "the mixer has the bone 'effect'")
    check("animation" in shared.load_skeleton("lengqi").get("animations", {}), "the cold air has 'animation'")
    batter = shared.load_skeleton("jiaoban").get("animations", {})
    for name in STIR_ANIMATIONS:
        check(name in batter, f"the batter has the stirring animation '{name}'")


def main():
    shared.check_rebuild(__package__)
    check_layout()
    check_tools()
    for name in PARTICLES:
        check(os.path.exists(os.path.join(RESOURCES, "Particles", name + ".plist")), f"Particles/{name}.plist exists")
    print(f"{'FAILED' if shared.failures else 'passed'}: {len(shared.failures)} failure(s)")
    return 1 if shared.failures else 0


if __name__ == "__main__":
    sys.exit(main())
