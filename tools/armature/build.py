#!/usr/bin/env python3
"""Builds an armature file (docs/armature-format.md) and its sprite sheet from a description.

    python3 -m tools.armature.build tools/armature/sets/shownext.py [more ...] [--out DIR]

A description (Python defining ARMATURES, or JSON of the same shape) holds the pictures, drawn by
the picture pipeline (tools/art/README.md), and the armatures in the file format, with displays
naming pictures:

    ARMATURES = {
        "folder": "gallery/armature",     # under Resources/ (or --out)
        "file": "ShowNext",               # ShowNext.json + ShowNext.png + ShowNext.plist
        "colors": {...},                  # the pictures' own colour names
        "pictures": {"shownext_ring": {"size": [160, 160], "shapes": [...]}},
        "armatures": [{"name": "ShowNext", "bones": [...], "animations": [...]}],
    }

A display is a picture name, or {"picture": name, "x": .., "y": .., "rotation": .., "scale": ..}.
Frames are named after the pictures ("shownext_ring.png"), so picture names should carry the
armature's prefix: the sprite-frame cache is shared by every sheet. Same description, same bytes.
"""

import copy
import json
import os
import sys

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.armature.build DESCRIPTION [...]")
from tools.art import build as art  # noqa: E402
from tools.art.descriptions import DescriptionError, load_description, run  # noqa: E402
from tools.art.pyenv import ensure_pillow_and_numpy  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))

DEFAULT_OUT = os.path.join(REPO, "Resources")
TWEENS = ("linear", "step", "easeIn", "easeOut", "easeInOut")
POSE_KEYS = {"x", "y", "scale", "scaleX", "scaleY", "rotation", "opacity", "display", "z"}


class ArmatureError(DescriptionError):
    """A description that cannot be built; the message says where and why."""


def _check_number(value, context, low=None, high=None, whole=False):
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        raise ArmatureError(f"{context}: expected a number, not {value!r}")
    if whole and value != int(value):
        raise ArmatureError(f"{context}: expected a whole number, not {value!r}")
    if (low is not None and value < low) or (high is not None and value > high):
        raise ArmatureError(f"{context}: {value} is outside {low}..{high}")


def _check_pose(item, context, extra=()):
    unknown = set(item) - POSE_KEYS - set(extra)
    if unknown:
        raise ArmatureError(f"{context}: unknown keys {sorted(unknown)}")
    for key in POSE_KEYS & set(item):
        limits = {"opacity": (0, 255), "display": (-1, 255), "z": (-10000, 10000)}.get(key, (None, None))
        _check_number(item[key], f"{context}.{key}", *limits, whole=key in ("display", "z"))


def _display(display, pictures, context):
    """The file's display entry for a description's display."""
    if isinstance(display, str):
        display = {"picture": display}
    if not isinstance(display, dict) or not isinstance(display.get("picture"), str):
        raise ArmatureError(f"{context}: a display is a picture name or {{\"picture\": name, ...}}")
    if display["picture"] not in pictures:
        raise ArmatureError(f"{context}: no picture named '{display['picture']}'")
    _check_pose({k: v for k, v in display.items() if k != "picture"}, context)
    out = {"frame": display["picture"] + ".png"}
    out.update({k: v for k, v in display.items() if k != "picture"})
    return out if len(out) > 1 else out["frame"]


def _armature(armature, pictures, context):
    if not isinstance(armature, dict) or not isinstance(armature.get("name"), str) or not armature["name"]:
        raise ArmatureError(f"{context}: an armature is an object with a 'name'")
    unknown = set(armature) - {"name", "bones", "animations", "about"}
    if unknown:
        raise ArmatureError(f"{context}: unknown keys {sorted(unknown)}")
    bones_out, names = [], []
    for i, bone in enumerate(armature.get("bones") or []):
        where = f"{context}.bones[{i}]"
        if not isinstance(bone, dict) or not isinstance(bone.get("name"), str) or not bone["name"]:
            raise ArmatureError(f"{where}: a bone is an object with a 'name'")
        if bone["name"] in names:
            raise ArmatureError(f"{where}: bone '{bone['name']}' is named twice")
        parent = bone.get("parent")
        if parent is not None and parent not in names:
            raise ArmatureError(f"{where}.parent: no earlier bone named {parent!r}")
        _check_pose({k: v for k, v in bone.items() if k not in ("name", "parent", "displays")}, where)
        out = {k: v for k, v in bone.items() if k != "displays"}
        if "displays" in bone:
            out["displays"] = [_display(d, pictures, f"{where}.displays[{j}]") for j, d in enumerate(bone["displays"])]
        bones_out.append(out)
        names.append(bone["name"])
    if not bones_out:
        raise ArmatureError(f"{context}.bones: an armature needs at least one bone")

    movements = []
    for i, movement in enumerate(armature.get("animations") or []):
        where = f"{context}.animations[{i}]"
        if not isinstance(movement, dict) or not isinstance(movement.get("name"), str) or not movement["name"]:
            raise ArmatureError(f"{where}: an animation is an object with a 'name'")
        unknown = set(movement) - {"name", "frameRate", "duration", "loop", "durationTo", "timelines", "events"}
        if unknown:
            raise ArmatureError(f"{where}: unknown keys {sorted(unknown)}")
        _check_number(movement.get("frameRate", 24), f"{where}.frameRate", 1, 1000)
        _check_number(movement.get("duration", 0), f"{where}.duration", 0, 100000, whole=True)
        for bone_name, keys in (movement.get("timelines") or {}).items():
            if bone_name not in names:
                raise ArmatureError(f"{where}.timelines: no bone named '{bone_name}'")
            for k, key in enumerate(keys):
                key_where = f"{where}.timelines.{bone_name}[{k}]"
                if not isinstance(key, dict) or "frame" not in key:
                    raise ArmatureError(f"{key_where}: a key is an object with a 'frame'")
                _check_number(key["frame"], f"{key_where}.frame", 0, 100000, whole=True)
                if key.get("tween", "linear") not in TWEENS:
                    raise ArmatureError(f"{key_where}.tween: expected one of {', '.join(TWEENS)}")
                _check_pose({k2: v for k2, v in key.items() if k2 != "frame"}, key_where, extra=("tween",))
        movements.append(copy.deepcopy(movement))
    return {"name": armature["name"], "bones": bones_out, "animations": movements}


def build(filename, out_root=DEFAULT_OUT):
    """Writes the armature file and its sheet; returns the written paths."""
    ensure_pillow_and_numpy()
    from tools.art.pack_sheet import PackError, write_sheet

    d = load_description(filename, "ARMATURES", ArmatureError)
    if not isinstance(d, dict):
        raise ArmatureError(f"{filename}: expected an object with 'file', 'pictures' and 'armatures'")
    unknown = set(d) - {"folder", "file", "colors", "pictures", "armatures", "about"}
    if unknown:
        raise ArmatureError(f"{filename}: unknown keys {sorted(unknown)}")
    stem = d.get("file")
    if not isinstance(stem, str) or not stem or "/" in stem or stem.startswith("."):
        raise ArmatureError(f"{filename}.file: expected a plain file name")
    try:
        folder = art.safe_relative(d.get("folder", ""), f"{filename}: folder") if d.get("folder") else ""
        pictures = d.get("pictures") or {}
        painter_set = art.SetBuilder({"folder": folder or "armature", "colors": d.get("colors") or {},
                                      "pictures": pictures}, filename)
        images = [(name + ".png", painter_set.draw_picture(name, desc)) for name, desc in pictures.items()]
    except art.SetError as error:
        raise ArmatureError(str(error)) from None
    armatures = [_armature(a, pictures, f"{filename}: armatures[{i}]") for i, a in enumerate(d.get("armatures") or [])]
    if not armatures:
        raise ArmatureError(f"{filename}.armatures: name at least one armature")

    base = os.path.join(out_root, folder, stem)
    os.makedirs(os.path.dirname(base), exist_ok=True)
    try:
        write_sheet(images, base, trim=True, padding=2)
    except PackError as error:
        raise ArmatureError(f"{filename}: {error}") from None
    document = {"version": 1, "spriteSheets": [stem + ".plist"], "armatures": armatures}
    with open(base + ".json", "w", encoding="utf-8", newline="\n") as f:
        f.write(json.dumps(document, indent=1, ensure_ascii=False) + "\n")
    return [base + ".json", base + ".png", base + ".plist"]


def main(argv):
    return run(argv, build, "armature", "Build armature files and their sprite sheets.", DEFAULT_OUT)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
