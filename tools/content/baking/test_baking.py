#!/usr/bin/env python3
"""Checks of the mould, baking, saucer and candle stations' content: exits non-zero on a failure.

- rebuilding the descriptions beside this file reproduces the committed files byte for byte;
- each layout has the widgets its window looks up, drawn from frames of its own sheet or from files
  that exist; the bar's widgets sit inside the oven;
- the items are tagged so that tag modulo 100 numbers pictures 1 to 9, and every picture the
  choices name exists (moulds, batters, cakes, saucers, candles);
- what a child drags or taps is at least 80 units across;
- the position tables have a row for each of the nine shapes and candles.
"""

import json
import os
import sys

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.content.baking.test_baking")
from tools.content import test_content as shared  # noqa: E402
from tools.content.menu.test_menu import frame_sizes  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(HERE))), "Resources")
check = shared.check

COMMON = ["bg", "Button_Return", "Button_Next"]
PAGES = ["PageView", "Panel_Page_1", "Panel_Page_2", "Panel_Page_3", "Button_Left", "Button_Right", "PanelDots",
         "Image_Saucer", "Image_Cake", "Image_Cake_Shadow"]
LAYOUTS = {
    7: (COMMON + ["Image_Cake_Mold", "Image_Cake_Mold_Shadow", "Panel_Collision", "Image_Panel_1", "Image_Panel_2",
                  "Image_Panel_3", "Image_Hand_Begin", "Image_Hand_End"], ["Image_Panel_1", "Image_Panel_2",
                                                                          "Image_Panel_3"], 300),
    8: (COMMON + ["Button_OK", "Panel_bg", "Button_On", "Button_Off", "Image_Glass_Open", "Image_Glass_Close",
                  "Image_OvenWare", "Image_Begin", "Image_End", "Image_Oven", "Image_Bowl", "Image_Heater_Red",
                  "Image_Heater_Left", "Image_Heater_Right", "Image_Cake", "Image_CakeMold", "Image_CakeMold_Shadow",
                  "LoadingBarBack", "LoadingBar", "Image_Face"], [], 0),
    9: (COMMON + PAGES + ["Panel_Saucer"], ["Panel_Page_1", "Panel_Page_2", "Panel_Page_3"], 900),
    11: (COMMON + PAGES + ["Panel_Candle", "Image_Candle"], ["Panel_Page_1", "Panel_Page_2", "Panel_Page_3"], 1000),
}
CHOICE_FILES = ["CakeMold/item_mojv_{n}.png", "CakeMold/item_mojv_{n}_sd.png", "CakeMold/ani_item_muju_{n}_dao.png",
                "CakeMold/ani_item_muju_{n}_kao_1.png", "CakeMold/ani_item_muju_{n}_kao_2.png",
                "CakeMold/ani_item_muju_{n}_kao_3.png", "CakeMold/ani_item_muju_{n}_kao_4.png",
                "CakeMold/ani_item_wancheng_{n}.png", "CakeMold/ani_item_wancheng_{n}_sd.png",
                "Saucer/ani_item_tuopan_{n}.png", "Candle/ani_item_lazhu_{n}.png"]


def picture_size(node, sizes):
    picture = node.get("image", node.get("normal", ""))
    if picture.startswith("frame:"):
        return sizes.get(picture[len("frame:"):])
    return None


def check_layout(index, row, names, item_parents, tag_base):
    layout = shared.load_layout(os.path.join(RESOURCES, row["File"]))
    sizes = frame_sizes(os.path.join(RESOURCES, row["PlistPath"]))
    found = {node.get("name"): (node, parent) for node, parent in shared.widgets(layout)}
    for name in names:
        check(name in found, f"row {index}'s layout has '{name}'")
    for node, _ in shared.widgets(layout):
        picture = node.get("image", node.get("normal", ""))
        if picture.startswith("frame:"):
            check(picture[len("frame:"):] in sizes, f"row {index}: {picture} is in {row['PlistPath']}")
        elif picture:
            check(os.path.exists(os.path.join(RESOURCES, picture)), f"row {index}: {picture} exists")
        if node.get("type") == "Button" and picture_size(node, sizes):
            check(min(picture_size(node, sizes)) >= 80, f"row {index}: {node.get('name')} is at least 80 across")
    tags = []
    for parent in item_parents:
        for item in found.get(parent, ({}, None))[0].get("children", []):
            tags.append(item.get("tag", -1) - tag_base)
            size = picture_size(item, sizes)
            check(size is not None and min(size) >= 80, f"row {index}: item {item.get('name')} is at least 80 across")
            if index == 7:
                check(item.get("image") == "frame:" + item.get("name", ""), f"mould {item.get('name')} is its frame")
                check(item.get("touchEnabled") is True, f"mould {item.get('name')} takes touches")
    if item_parents:
        check(sorted(tags) == list(range(1, 10)), f"row {index}: item tags number pictures 1-9, not {sorted(tags)}")
    return found


def main():
    shared.check_rebuild(__package__)
    with open(os.path.join(RESOURCES, "Config", "UIPaths.json")) as f:
        rows = {r.get("ID"): r for r in json.load(f)}
    for index, (names, item_parents, tag_base) in LAYOUTS.items():
        found = check_layout(index, rows[index], names, item_parents, tag_base)
        if index == 8:
            oven = found.get("Image_Oven", ({}, None))[0]
            inside = {node.get("name") for node, _ in shared.widgets(oven)}
            for name in ("Button_On", "LoadingBarBack", "LoadingBar", "Image_Face"):
                check(name in inside, f"'{name}' is inside the oven")
    for n in range(1, 10):
        for pattern in CHOICE_FILES:
            path = os.path.join(RESOURCES, "UI", pattern.format(n=n))
            check(os.path.exists(path), f"{pattern.format(n=n)} exists")
    for table, key in (("CreamShell.json", "BowlPosY"), ("Candle.json", "PosY")):
        with open(os.path.join(RESOURCES, "Config", table)) as f:
            table_rows = json.load(f)
        check([r.get("ID") for r in table_rows] == list(range(1, 10)), f"{table} has rows 1-9")
        check(all(r.get(key, 0) > 0 for r in table_rows), f"{table}: every {key} is measured")
    print(f"{'FAILED' if shared.failures else 'passed'}: {len(shared.failures)} failure(s)")
    return 1 if shared.failures else 0


if __name__ == "__main__":
    sys.exit(main())
