#!/usr/bin/env python3
"""Checks of the mini-game area's content: exits non-zero on a failure.

- rebuilding the descriptions beside this file reproduces the committed files byte for byte;
- each layout has the widgets its screen looks up, and every picture it names exists;
- the buttons a child taps are at least 80 units across;
- HitMouseAni has the eight movements by index, the die movements play once and the runs loop;
- the sheet, the particles, the game pictures and the 22 sounds the game names exist;
- Fishing.plist has every frame fishing names, its line holds the cap insets (1, 0, 6, 2), and
  FindCatAni's openings (4, 5, 6) play once after a looping cat (0) and a closed box (1).
"""

import json
import os
import plistlib
import sys

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.content.minigames.test_minigames")
from tools.content import test_content as shared  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
RESOURCES = os.path.join(REPO, "Resources")
check = shared.check

LAYOUTS = {
    "Mini_UI_Loading.json": ["Image_Bg", "Image_Loading", "Image_Loading_Dot1", "Image_Loading_Dot2",
                             "Image_Loading_Dot3"],
    "Mini_UI_List.json": ["Image_Bg", "Image_CoinBg", "Panel_Top", "Button_Close", "Image_Bar", "ListView_Items",
                          "Panel_Row", "Item_1", "Item_2", "Item_3"],
    "Mini_UI_Select.json": ["Image_Bg", "Panel_Top", "Button_Start", "Image_Bar", "Image_Preview", "Image_Game",
                            "Image_Name_Title"],
    "Mini_Game_Pause.json": ["Img_Center", "Panel_Board", "Panel_Board_Top", "Panel_Board_Bottom", "Button_Restart",
                             "Button_Quit", "Button_Close", "Img_Title"],
    "Mini_Game_GameOver.json": ["Img_Center", "Panel_Board", "Panel_Board_Top", "Panel_Board_Bottom",
                                "Img_Success_Title", "Img_Fail_Title", "Label_Ticket_1", "Label_Ticket_2",
                                "Label_Ticket_3", "Img_Board_Bg", "Img_Bonus", "Img_Target", "Button_Retry",
                                "Button_Quit"],
    "Mini_Game_Fishing.json": ["Panel_Top", "Img_Bar_Bg", "Button_Pause", "Image_Sea", "Image_Sky", "Label_Time",
                               "Label_Coin", "Label_Target"],
    "Mini_Game_FindCat.json": ["Panel_Game", "Panel_Top", "Img_Bar_Bg", "Button_Pause", "Image_Bg", "Label_Round",
                               "Label_Coin", "Label_Target"],
    "Mini_Game_HitMouse.json": ["Panel_Game", "Panel_Top", "Img_Bar_Bg", "Button_Pause", "Image_House", "Image_Bg",
                                "Image_Line", "Image_Board", "Label_Time", "Label_Coin", "Label_Target"],
}
GAME_PICTURES = [
    "HitMouse/mini_game_hitmouse.png", "HitMouse/ui_name_hitmouse.png", "HitMouse/mini_preview_hitmouse.png",
    "FindCat/mini_game_findcat.png", "FindCat/ui_name_findcat.png", "FindCat/mini_preview_findcat.png",
    "Fishing/mini_game_fishingt.png", "Fishing/ui_name_fishing.png", "Fishing/mini_preview_fishing.png",
    "Common/countdown_03.png", "Common/countdown_02.png", "Common/countdown_01.png", "Common/countdown_go.png",
    "Common/ui_minigame_floor_stars.png", "Common/mini_ui_info_time.png",
    "HitMouse/effect_dalaoshu_bao_add.plist", "HitMouse/effect_dalaoshu_star.plist",
]
SOUNDS = ["catmiaomiao", "coin1", "coin2", "decreasetime", "increasetime", "escape", "hit1", "hit2", "hit3", "hit4",
          "hitmouse", "rope", "button", "321", "go", "damage", "junk", "catbg", "fishbg", "mousebg", "gamewin",
          "gameover"]
# By index: the hammer's strike and rest, then run and die of the lane-changer, the fast and the slow mouse.
MOVEMENTS = [("hammer_strike", False), ("hammer_idle", True), ("run_changer", True), ("die_changer", False),
             ("run_fast", True), ("die_fast", False), ("run_slow", True), ("die_slow", False)]
MIN_TAP_UNITS = 80


def picture_size(path):
    with open(path, "rb") as f:
        header = f.read(24)
    return int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big")


def check_layouts():
    for name, wanted in LAYOUTS.items():
        layout = shared.load_layout(os.path.join(RESOURCES, "Minigames", name))
        found = {node.get("name") for node, _ in shared.widgets(layout)}
        for widget in wanted:
            check(widget in found, f"{name} has '{widget}'")
        for node, _ in shared.widgets(layout):
            picture = node.get("image", node.get("normal", ""))
            if not picture:
                continue
            path = os.path.join(RESOURCES, picture)
            check(os.path.exists(path), f"{name}: {node.get('name')}'s picture {picture} exists")
            if node.get("type") == "Button" and os.path.exists(path):
                check(min(picture_size(path)) >= MIN_TAP_UNITS, f"{name}: {node.get('name')} is big enough to tap")


def check_hit_the_mouse():
    with open(os.path.join(RESOURCES, "Minigames", "HitMouse", "HitMouseAni.json")) as f:
        armatures = {a["name"]: a for a in json.load(f)["armatures"]}
    movements = armatures.get("HitMouseAni", {}).get("animations", [])
    check([m["name"] for m in movements] == [name for name, _ in MOVEMENTS], "HitMouseAni's movements by index")
    for movement, (name, loops) in zip(movements, MOVEMENTS):
        check(bool(movement.get("loop", False)) == loops, f"{name} {'loops' if loops else 'plays once'}")
    with open(os.path.join(RESOURCES, "Minigames", "HitMouse", "hitmouse.plist"), "rb") as f:
        frames = plistlib.load(f)["frames"]
    for frame in ("ani_suzi_2s.png", "ani_suzi_5s.png", "ani_suzi_10s.png"):
        check(frame in frames, f"hitmouse.plist has {frame}")
    for name in GAME_PICTURES:
        check(os.path.exists(os.path.join(RESOURCES, "Minigames", name)), f"Minigames/{name} exists")
    for stem in SOUNDS:
        check(os.path.exists(os.path.join(RESOURCES, "Minigames", "Sound", stem + ".ogg")),
              f"Minigames/Sound/{stem}.ogg exists")


FISHING_FRAMES = [f"fishing_ani_fiah_{k:02d}.png" for k in range(1, 10)] + [
    "fishing_ani_chuang.png", "fishing_ani_hook.png", "fish_add_5s.png", "fish_add_10s.png", "fish_sub_5s.png",
    "fish_sub_10s.png", "fish_attack_effect.png", "fish_ani_jianyi_01.png", "fish_ani_zengyi_01.png"]
# The band fish swim in is 530 units tall: two fish must fit one above the other.
FISH_BAND = 530


def check_fishing_and_find_the_cat():
    with open(os.path.join(RESOURCES, "Minigames", "Fishing", "Fishing.plist"), "rb") as f:
        frames = plistlib.load(f)["frames"]
    for frame in FISHING_FRAMES:
        check(frame in frames, f"Fishing.plist has {frame}")
    for k in range(1, 10):
        size = frames.get(f"fishing_ani_fiah_{k:02d}.png", {}).get("sourceSize", "{0,0}")
        height = int(size.strip("{}").split(",")[1])
        check(0 < 2 * height < FISH_BAND, f"fish {k} ({height} tall) leaves room for a second fish")
    width, height = picture_size(os.path.join(RESOURCES, "Minigames", "Fishing", "fishrope.png"))
    check(width >= 1 + 6 + 1 and height >= 2, f"fishrope.png ({width}x{height}) holds the insets (1, 0, 6, 2)")
    check(os.path.exists(os.path.join(RESOURCES, "Minigames", "Fishing", "effect_diaoyu_paopao.plist")),
          "the bubbles exist")
    with open(os.path.join(RESOURCES, "Minigames", "FindCat", "FindCatAni.json")) as f:
        armatures = {a["name"]: a for a in json.load(f)["armatures"]}
    movements = armatures.get("FindCatAni", {}).get("animations", [])
    check(len(movements) == 7, "FindCatAni has the movements 0 to 6")
    for index, loops in ((0, True), (1, True), (4, False), (5, False), (6, False)):
        check(len(movements) > index and bool(movements[index].get("loop", False)) == loops,
              f"FindCatAni movement {index} {'loops' if loops else 'plays once'}")


def main():
    shared.check_rebuild(__package__)
    check_layouts()
    check_hit_the_mouse()
    check_fishing_and_find_the_cat()
    print(f"{'FAILED' if shared.failures else 'passed'}: {len(shared.failures)} failure(s)")
    return 1 if shared.failures else 0


if __name__ == "__main__":
    sys.exit(main())
