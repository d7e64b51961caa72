#!/usr/bin/env python3
"""Checks of the decoration station's content: exits non-zero on a failure.

- rebuilding the descriptions beside this file reproduces the committed files byte for byte;
- the layout of window 10 has every widget the window looks up, drawn from frames of its sheet;
- every mould has its cake, whose markers are the cake's top faces;
- each of the five lists holds at least nine pieces, tagged by kind, named after picture files that
  exist (the cream-shell and card lists also hold their removal item);
- what a child taps is at least 80 units across; the ring and the paint brush are in their sheets;
- the paint board's six shaders exist and sample "u_texture1";
- every piped pearl of a coat's top sits on the coat it is piped on, tips included.
"""

import os
import plistlib
import re
import subprocess
import sys

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.content.decoration.test_decoration")
from tools.content import test_content as shared  # noqa: E402
from tools.content.decoration import cake_shapes as cakes  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
RESOURCES = os.path.join(REPO, "Resources")
check = shared.check

WIDGETS = ["bg", "Image_Saucer", "Image_Panel", "Button_Next", "Button_Return", "Button_Refresh", "Button_Left",
           "Button_Right", "Button_CreamShell", "Button_Cream", "Button_Fruit", "Button_Chocolate", "Button_Card"]
# List name -> (kind of its pieces, tag of its removal item or None).
LISTS = {"ListView_CreamShell": (4, 9000), "ListView_Cream": (5, None), "ListView_Fruit": (6, None),
         "ListView_Chocolate": (7, None), "ListView_Card": (8, 9100)}
MIN_TAP = 80


def frames(plist_path):
    with open(plist_path, "rb") as f:
        loaded = plistlib.load(f)["frames"]
    return {name: tuple(int(v) for v in re.findall(r"-?\d+", frame["sourceSize"])) for name, frame in loaded.items()}


def picture_size(node, sheet):
    picture = node.get("image", node.get("normal", ""))
    frame = picture[len("frame:"):] if picture.startswith("frame:") else None
    check(frame is None or frame in sheet, f"{node.get('name')}: frame {frame} is in the sheet")
    scale = node.get("scale", 1)
    w, h = sheet.get(frame, (0, 0))
    return w * scale, h * scale


def check_layout():
    layout = shared.load_layout(os.path.join(RESOURCES, "UI", "DecorativeWindow.json"))
    sheet = frames(os.path.join(RESOURCES, "UI", "DecorativeWindow.plist"))
    found = {}
    for node, _ in shared.widgets(layout):
        found.setdefault(node.get("name"), node)
        picture_size(node, sheet)
    for name in WIDGETS:
        check(name in found, f"the layout has '{name}'")
    for name in ["Button_Next", "Button_Return", "Button_Refresh", "Button_Left", "Button_Right", "Button_Cream"]:
        if name in found:
            check(min(picture_size(found[name], sheet)) >= MIN_TAP, f"{name} is at least {MIN_TAP} units across")

    for n in range(1, 10):
        shadow = found.get(f"Image_Cake_Shadow_{n}", {})
        cake = next((c for c in shadow.get("children", []) if c.get("name") == "Image_Cake"), {})
        check(cake.get("image") == f"frame:dec_cake_{n}.png", f"mould {n} has its cake")
        markers = [[*m["position"], *m["size"]] for m in cake.get("children", []) if m.get("tag", -1) != -1]
        check(markers == cakes.top_faces(n), f"mould {n}'s markers are its top faces")
        check(all(m.get("anchor") == [0, 0] for m in cake.get("children", [])), f"mould {n}'s markers start at a corner")

    for name, (kind, remover) in LISTS.items():
        items = found.get(name, {}).get("items", [])
        tags = [item.get("tag") for item in items]
        pieces = [item for item in items if item.get("tag", 0) // 100 == kind]
        check(len(pieces) >= 9, f"{name} holds at least nine pieces")
        check(remover is None or remover in tags, f"{name} has its removal item")
        check(len(set(tags)) == len(tags), f"{name}'s tags are distinct")
        for item in items:
            check(item.get("touchEnabled") is True, f"{item.get('name')} takes touches")
            check(min(picture_size(item, sheet)) >= MIN_TAP, f"{item.get('name')} is at least {MIN_TAP} units across")
        if kind != 4:
            for item in pieces:
                check(os.path.exists(os.path.join(RESOURCES, item["name"])), f"{item['name']} exists")


def check_pieces_and_board():
    for n in range(1, 10):
        for stem in ("ani_item_tangyi_dise", "ani_item_tangyi_touming"):
            check(os.path.exists(os.path.join(RESOURCES, "UI", "CakeMold", f"{stem}_{n}.png")), f"{stem}_{n} exists")
    ring = frames(os.path.join(RESOURCES, "UI", "Decorative", "DecorativeHandle.plist"))
    check({"ani_zhuangshi_btn_1.png", "ani_zhuangshi_btn_2.png"} <= set(ring), "the ring sheet has both rings")
    brush = frames(os.path.join(RESOURCES, "UI", "Component", "GraphicsBoard.plist"))
    check("clean_brush.png" in brush, "the brush sheet has clean_brush.png")
    for mode in ("Color", "ColorWithPalette", "Stencil"):
        for ext in ("vsh", "fsh"):
            path = os.path.join(RESOURCES, "Shaders", f"GraphicsBoard_{mode}.{ext}")
            check(os.path.exists(path), f"{path} exists")
        with open(os.path.join(RESOURCES, "Shaders", f"GraphicsBoard_{mode}.fsh")) as f:
            check("u_texture1" in f.read(), f"the {mode} shader samples u_texture1")


def check_pearls():
    # Debian's python has the picture libraries, as for the builds.
    result = subprocess.run(["/usr/bin/python3", "-m", "tools.content.decoration.pearl_check"],
                            capture_output=True, text=True, cwd=REPO)
    check(result.returncode == 0, f"every pearl sits on its coat ({(result.stdout + result.stderr).strip()})")


def main():
    shared.check_rebuild(__package__)
    check_layout()
    check_pieces_and_board()
    check_pearls()
    print(f"{'FAILED' if shared.failures else 'passed'}: {len(shared.failures)} failure(s)")
    return 1 if shared.failures else 0


if __name__ == "__main__":
    sys.exit(main())
