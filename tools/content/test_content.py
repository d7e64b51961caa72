#!/usr/bin/env python3
"""Checks of the first windows' content: exits non-zero on a failure.

- rebuilding the descriptions reproduces the committed files byte for byte;
- Config/UIPaths.json has one well-formed row per window index;
- the loading layout has the widgets the loading windows look up, drawn from its own sheet;
- the skeletons carry the animations and events the windows play and listen to, and the events
  name particle files and sounds that exist.
"""

import filecmp
import json
import os
import plistlib
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
RESOURCES = os.path.join(REPO, "Resources")
WINDOW_INDICES = list(range(16)) + [18]
SOUND_IDS = range(2, 53)  # the effects; 0 and 1 are music

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)


def load_layout(path):
    """Our layout files allow // comments on their own lines."""
    with open(path) as f:
        text = "\n".join(line for line in f.read().splitlines() if not re.match(r"\s*//", line))
    return json.loads(text)


def widgets(node, parent=None):
    yield node, parent
    for key in ("children", "items", "pages"):
        for child in node.get(key, []):
            yield from widgets(child, node)


def check_pictures(layout, frames, sheet):
    """Every picture the layout shows is a frame of its sheet (the frame names `frames`) or a file."""
    for node, _ in widgets(layout):
        picture = node.get("image", node.get("normal", ""))
        if picture.startswith("frame:"):
            check(picture[len("frame:"):] in frames, f"frame {picture} is in {sheet}")
        elif picture:
            check(os.path.exists(os.path.join(RESOURCES, picture)), f"{node.get('name')}'s picture {picture} exists")


def check_rebuild(package="tools.content"):
    """Runs the build module of `package` (this folder's or a station's) into a scratch folder."""
    with tempfile.TemporaryDirectory() as out:
        result = subprocess.run(["/usr/bin/python3", "-m", f"{package}.build", "--out", out],
                                capture_output=True, text=True, cwd=REPO)
        check(result.returncode == 0, f"the content builds ({result.stderr.strip()})")
        built = [os.path.relpath(os.path.join(d, f), out) for d, _, files in os.walk(out) for f in files]
        check(len(built) > 0, "the build writes files")
        for name in sorted(built):
            committed = os.path.join(RESOURCES, name)
            check(os.path.exists(committed) and filecmp.cmp(os.path.join(out, name), committed, shallow=False),
                  f"Resources/{name} is what its description builds")


def check_ui_paths():
    with open(os.path.join(RESOURCES, "Config", "UIPaths.json")) as f:
        rows = json.load(f)
    check(isinstance(rows, list), "UIPaths.json is an array")
    ids = [row.get("ID") for row in rows]
    check(sorted(ids) == WINDOW_INDICES, f"one row for each window index ({ids})")
    for row in rows:
        where = f"UIPaths.json row {row.get('ID')}"
        check(all(isinstance(row.get(k), str) for k in ("File", "ImgPath", "PlistPath")),
              f"{where} has File, ImgPath and PlistPath strings")
        check(row.get("File", "").startswith("UI/") and row.get("File", "").endswith(".json"),
              f"{where}: the layout is a UI/*.json file")
        img, plist = row.get("ImgPath"), row.get("PlistPath")
        check((img == "null") == (plist == "null"), f"{where}: a sheet has both a picture and a frame list")
        if img != "null":
            check(os.path.splitext(img)[0] == os.path.splitext(plist)[0] and img.endswith(".png")
                  and plist.endswith(".plist"), f"{where}: the sheet is a .png and a .plist of one name")
    by_id = {row.get("ID"): row for row in rows}
    loading = by_id.get(0, {})
    for key in ("File", "ImgPath", "PlistPath"):
        check(os.path.exists(os.path.join(RESOURCES, loading.get(key, "?"))), f"the loading window's {key} exists")
    check(by_id.get(2, {}).get("File") == loading.get("File"), "the second loading window names the same layout")
    return loading


def check_loading_layout(row):
    layout = load_layout(os.path.join(RESOURCES, row["File"]))
    with open(os.path.join(RESOURCES, row["PlistPath"]), "rb") as f:
        frames = set(plistlib.load(f)["frames"])
    found = {node.get("name"): (node, parent) for node, parent in widgets(layout)}
    for name in ("bg", "Image_LoadingBarBg", "ProgressBar"):
        check(name in found, f"the loading layout has '{name}'")
    if "ProgressBar" in found:
        bar, parent = found["ProgressBar"]
        check(bar.get("type") == "LoadingBar", "'ProgressBar' is a loading bar")
        check(parent is not None and parent.get("name") == "Image_LoadingBarBg",
              "'ProgressBar' moves with 'Image_LoadingBarBg' (its parent)")
    if "bg" in found:
        check(found["bg"][0].get("anchor") == [0, 0] and found["bg"][0].get("position", [0, 0]) == [0, 0],
              "'bg' is anchored at the bottom left, so stretching it covers the screen")
    for node, _ in widgets(layout):
        for key in ("image", "normal", "pressed", "disabled", "backgroundImage"):
            picture = node.get(key, "")
            if picture.startswith("frame:"):
                check(picture[len("frame:"):] in frames, f"frame {picture} is in {row['PlistPath']}")


def load_skeleton(name):
    with open(os.path.join(RESOURCES, "Ani", name + ".json")) as f:
        return json.load(f)


def check_loading_skeleton():
    skeleton = load_skeleton("loading")
    animation = skeleton.get("animations", {}).get("animation")
    check(animation is not None, "loading.json has 'animation'")
    sounds = [e for e in (animation or {}).get("events", []) if e.get("name") == "sound"]
    check(sounds and all(e.get("int") == 52 for e in sounds), "the loading animation's bounces play sound 52")


def check_welldone_skeleton():
    skeleton = load_skeleton("welldone")
    animations = skeleton.get("animations", {})
    for name in ("animation", "animation2", "animation3", "animation4"):
        check(name in animations, f"welldone.json has '{name}'")
    particle_events = ("effect_lizi_zhuanquan", "effect_star1", "effect_star2")
    declared = skeleton.get("events", {})
    for name in particle_events + ("sound",):
        check(name in declared, f"welldone.json declares the event '{name}'")
    named = set()
    for animation in animations.values():
        for event in animation.get("events", []):
            if event.get("name") in particle_events:
                named.add(event["name"])
                file = event.get("string", "")
                check(os.path.exists(os.path.join(RESOURCES, "Particles", file)),
                      f"event {event['name']} names Particles/{file}, which exists")
            elif event.get("name") == "sound":
                check(event.get("int") in SOUND_IDS, f"a sound event plays an effect id ({event.get('int')})")
    check(named == set(particle_events), "every particle event is keyed in an animation")
    check(os.path.exists(os.path.join(RESOURCES, "Particles", "effect_yanhua.plist")), "the fireworks exist")


def main():
    check_rebuild()
    row = check_ui_paths()
    if row:
        check_loading_layout(row)
    check_loading_skeleton()
    check_welldone_skeleton()
    print(f"{'FAILED' if failures else 'passed'}: {len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
