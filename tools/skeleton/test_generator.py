#!/usr/bin/env python3
"""Checks the skeleton generator: reproducible bytes, an atlas that matches its page and skeleton,
and clear errors for broken descriptions. Exits non-zero on a failure.

    python3 -m tools.skeleton.test_generator
"""

import copy
import filecmp
import json
import os
import sys
import tempfile

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.skeleton.test_generator")
from . import build_skeleton  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

build_skeleton.ensure_pillow_and_numpy()
from PIL import Image  # noqa: E402

SAMPLE = os.path.join(HERE, "skeletons", "cupcake.py")
COMMITTED = os.path.join(build_skeleton.DEFAULT_OUT, "gallery", "skeleton")
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def read_atlas(path):
    """{region: {"xy": (x, y), "size": (w, h)}} and the page size."""
    regions, page_size, current = {}, None, None
    with open(path, encoding="utf-8") as f:
        for line in f.read().splitlines():
            if not line.strip() or line.endswith(".png"):
                continue
            if not line.startswith(" ") and ":" not in line:
                current = regions.setdefault(line, {})
                continue
            key, value = (part.strip() for part in line.split(":", 1))
            numbers = tuple(int(v) for v in value.split(",")) if key in ("xy", "size", "orig", "offset") else value
            if current is None and key == "size":
                page_size = numbers
            elif current is not None:
                current[key] = numbers
    return regions, page_size


def test_reproducible():
    with tempfile.TemporaryDirectory() as a, tempfile.TemporaryDirectory() as b:
        first = build_skeleton.build_skeleton(SAMPLE, a)
        second = build_skeleton.build_skeleton(SAMPLE, b)
        for one, two in zip(first, second):
            check(filecmp.cmp(one, two, shallow=False), f"{os.path.basename(one)} differs between two builds")
            committed = os.path.join(COMMITTED, os.path.basename(one))
            check(os.path.exists(committed) and filecmp.cmp(one, committed, shallow=False),
                  f"{committed} is not what the description builds; rebuild and commit it")


def test_atlas_matches_page_and_skeleton():
    with tempfile.TemporaryDirectory() as out:
        png, atlas, skeleton_json = build_skeleton.build_skeleton(SAMPLE, out)
        regions, page_size = read_atlas(atlas)
        page = Image.open(png)
        check(page_size == page.size, f"atlas page size {page_size} is not the picture's {page.size}")
        for name, region in regions.items():
            (x, y), (w, h) = region["xy"], region["size"]
            check(0 <= x and 0 <= y and x + w <= page.width and y + h <= page.height, f"region {name} leaves the page")
            check(page.crop((x, y, x + w, y + h)).getchannel("A").getbbox() is not None, f"region {name} is empty")
        with open(skeleton_json, encoding="utf-8") as f:
            skeleton = json.load(f)
        seen_bones = set()
        for bone in skeleton["bones"]:
            check("parent" not in bone or bone["parent"] in seen_bones, f"bone {bone['name']} before its parent")
            seen_bones.add(bone["name"])
        for slot_name, attachments in skeleton["skins"]["default"].items():
            for name, attachment in attachments.items():
                if attachment.get("type") != "boundingbox":
                    check(attachment["path"] in regions, f"{slot_name}/{name} names a region the atlas lacks")
        box = skeleton["skins"]["default"]["001"]["001"]
        check(box["type"] == "boundingbox" and len(box["vertices"]) == 2 * box["vertexCount"], "bounding box 001")
        check(skeleton["animations"]["wave"]["events"][0]["name"] == "sound", "wave fires 'sound'")


def test_broken_descriptions_are_explained():
    good = build_skeleton.load_description(SAMPLE)
    cases = [
        ("bones", lambda d: d["bones"].append({"name": "x", "parent": "ghost"}), "parent 'ghost'"),
        ("slots", lambda d: d["slots"].append({"name": "s", "bone": "ghost"}), "bone 'ghost' does not exist"),
        ("attachments", lambda d: d["attachments"]["arm"].update({"a2": {"part": "ghost"}}), "part 'ghost'"),
        ("setup attachment", lambda d: d["slots"][0].update({"attachment": "ghost"}), "'ghost' is not described"),
        ("event key", lambda d: d["animations"]["wave"]["events"].append([0.5, "ghost"]), "an event key"),
        ("curve", lambda d: d["animations"]["idle"]["bones"]["top"]["translate"][0].__setitem__(3, "wobbly"),
         "a curve is"),
        ("key time", lambda d: d["animations"]["idle"]["bones"]["cherry"]["rotate"].append([-1, 0]), "seconds from 0"),
        ("unknown key", lambda d: d.update({"colour": {}}), "unknown keys"),
        ("escaping folder", lambda d: d.update({"folder": "../outside"}), "inside the output folder"),
    ]
    for name, breaks, expected in cases:
        description = copy.deepcopy(good)
        breaks(description)
        with tempfile.TemporaryDirectory() as out:
            try:
                build_skeleton.SkeletonBuilder(description, "broken.py").build(out)
                failures.append(f"{name}: a broken description was built")
            except Exception as error:  # SkeletonError, or SetError from the art tools for names
                check(expected in str(error), f"{name}: unhelpful message {error}")
                check(not os.listdir(out), f"{name}: files written despite the error")


if __name__ == "__main__":
    test_reproducible()
    test_atlas_matches_page_and_skeleton()
    test_broken_descriptions_are_explained()
    for failure in failures:
        print("FAIL:", failure)
    print("ok" if not failures else f"{len(failures)} failure(s)")
    sys.exit(1 if failures else 0)
