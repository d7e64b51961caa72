#!/usr/bin/env python3
"""Checks of the fruit cutting station's content: exits non-zero on a failure.

- rebuilding the descriptions beside this file reproduces the committed files byte for byte;
- the layout has every widget the window looks up, drawn from frames of its own sheet or from
  pictures that exist;
- the three pages hold the nine fruits once each (tag % 100 the fruit type, nothing else tagged as a
  fruit), each showing its own board picture, and the knife has a blade;
- every picture the fruit record names exists.
"""

import json
import os
import plistlib
import sys

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.content.fruit.test_fruit")
from tools.content import test_content as shared  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
RESOURCES = os.path.join(REPO, "Resources")
check = shared.check

WIDGETS = ["bg", "Button_Return", "Button_Next", "Button_Left", "Button_Right", "Image_Knife", "PageView",
           "Image_Fruit", "Image_Fruit_Left", "Image_Fruit_Middle", "Image_Fruit_Right", "Image_Line_Left",
           "Image_Line_Right", "Panel_Select_Fruit", "Panel_Left_Top_Point", "Panel_Left_Bottom_Point",
           "Panel_Rigth_Top_Point", "Panel_Rigth_Bottom_Point", "Panel_Left_Knife_Pos", "Panel_Right_Knife_Pos",
           "PanelDots", "Panel_Page_1", "Panel_Page_2", "Panel_Page_3"]
# The board picture number of each fruit type, and the names of its falling and lying pictures.
ITEM = {1: 1, 2: 4, 3: 7, 4: 2, 5: 5, 6: 8, 7: 3, 8: 6, 9: 9}
CUT = {1: "lanmei", 2: "li", 3: "yingtao", 4: "pudao", 5: "xiangjiao", 6: "caomei", 7: "xigua", 8: "mangguo",
       9: "lizhi"}
DROP = {1: "lanmei", 2: "li", 3: "yingtao", 4: "putao", 5: "xiangjiao", 6: "caomei", 7: "xigua", 8: "mangguo",
        9: "lizi"}


def record_pictures():
    for fruit in range(1, 10):
        for piece in range(1, 5):
            yield f"UI/Fruit/ani_item_fruit_{ITEM[fruit]}_{piece}.png"
        yield f"UI/Fruit/ani_{CUT[fruit]}_1.png"
        yield f"UI/Fruit/ani_{DROP[fruit]}.png"


def check_layout():
    with open(os.path.join(RESOURCES, "Config", "UIPaths.json")) as f:
        row = {r.get("ID"): r for r in json.load(f)}.get(5, {})
    layout = shared.load_layout(os.path.join(RESOURCES, row.get("File", "?")))
    with open(os.path.join(RESOURCES, row.get("PlistPath", "?")), "rb") as f:
        frames = set(plistlib.load(f)["frames"])
    found = {node.get("name"): node for node, _ in shared.widgets(layout)}
    for name in WIDGETS:
        check(name in found, f"the cutting layout has '{name}'")
    for frame in ("ui_item_dao_1.png", "ani_item_dao_1.png"):
        check(frame in frames, f"the knife's frame {frame} is in {row.get('PlistPath')}")
    shared.check_pictures(layout, frames, row.get("PlistPath"))
    types = []
    for page in ("Panel_Page_1", "Panel_Page_2", "Panel_Page_3"):
        for child in found.get(page, {}).get("children", []):
            tag = child.get("tag", -1)
            if tag > 1000:
                continue
            fruit = tag % 100
            types.append(fruit)
            check(child.get("image") == f"UI/Fruit/ani_item_fruit_{ITEM.get(fruit, 0)}_1.png",
                  f"{child.get('name')} (tag {tag}) shows its own fruit")
            check(child.get("touchEnabled") is True, f"{child.get('name')} takes touches")
    check(sorted(types) == list(range(1, 10)), f"the pages hold the nine fruits once each: {sorted(types)}")
    dots = [c.get("tag", -1) for c in found.get("PanelDots", {}).get("children", []) if c.get("tag", -1) <= 3]
    check(sorted(dots) == [0, 1, 2], f"one dot a page: {dots}")
    check(len(found.get("Image_Knife", {}).get("children", [])) >= 1, "the knife has a blade")
    check(found.get("PageView", {}).get("clipping") is False, "a dragged fruit stays drawn outside the page view")


def main():
    shared.check_rebuild(__package__)
    check_layout()
    for picture in record_pictures():
        check(os.path.exists(os.path.join(RESOURCES, picture)), f"the fruit record's picture {picture} exists")
    print(f"{'FAILED' if shared.failures else 'passed'}: {len(shared.failures)} failure(s)")
    return 1 if shared.failures else 0


if __name__ == "__main__":
    sys.exit(main())
