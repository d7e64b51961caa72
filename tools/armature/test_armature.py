#!/usr/bin/env python3
"""Checks of the armature generator: reproducible output, committed files up to date, clear errors.

    python3 -m tools.armature.test_armature      (exits non-zero on a failure)
"""

import copy
import filecmp
import json
import os
import plistlib
import sys
import tempfile
import unittest

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.armature.test_armature")
from tools.art.pyenv import ensure_pillow_and_numpy  # noqa: E402

ensure_pillow_and_numpy()

from . import build as armature  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = armature.REPO
COMMITTED = [
    (os.path.join(HERE, "sets", "shownext.py"), os.path.join(REPO, "Resources"), "gallery/armature", "ShowNext"),
    (os.path.join(REPO, "tests", "data", "armature", "rig.py"), os.path.join(REPO, "tests", "data"), "armature", "rig"),
]

MINIMAL = {
    "file": "tiny",
    "pictures": {"tiny_dot": {"size": [10, 10], "shapes": [{"circle": [5, 5, 4], "fill": "mint"}]}},
    "armatures": [{
        "name": "tiny",
        "bones": [{"name": "root"}, {"name": "dot", "parent": "root", "displays": ["tiny_dot"]}],
        "animations": [{"name": "pulse", "duration": 4, "timelines": {"dot": [{"frame": 0, "scale": 1}]}}],
    }],
}


def write_description(folder, description):
    path = os.path.join(folder, "description.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(description, f)
    return path


class Reproducible(unittest.TestCase):
    def test_committed_files_are_what_their_descriptions_build_byte_for_byte(self):
        for description, out_root, folder, stem in COMMITTED:
            with self.subTest(stem=stem), tempfile.TemporaryDirectory() as a, tempfile.TemporaryDirectory() as b:
                armature.build(description, a)
                armature.build(description, b)
                names = [stem + ext for ext in (".json", ".png", ".plist")]
                self.assertEqual(filecmp.cmpfiles(os.path.join(a, folder), os.path.join(b, folder), names,
                                                  shallow=False)[1:], ([], []))
                self.assertEqual(filecmp.cmpfiles(os.path.join(a, folder), os.path.join(out_root, folder), names,
                                                  shallow=False)[1:], ([], []),
                                 f"rebuild {stem} with python3 -m tools.armature.build")


class Output(unittest.TestCase):
    def test_displays_name_frames_of_the_sheet_the_file_lists(self):
        with tempfile.TemporaryDirectory() as out:
            json_path, _, plist_path = armature.build(write_description(out, MINIMAL), out)
            with open(json_path, encoding="utf-8") as f:
                document = json.load(f)
            with open(plist_path, "rb") as f:
                sheet = plistlib.load(f)
            self.assertEqual(document["spriteSheets"], ["tiny.plist"])
            self.assertEqual(sheet["metadata"]["textureFileName"], "tiny.png")
            display = document["armatures"][0]["bones"][1]["displays"][0]
            self.assertIn(display, sheet["frames"])


class Errors(unittest.TestCase):
    def broken(self, change):
        description = copy.deepcopy(MINIMAL)
        change(description)
        return description

    def test_bad_descriptions_say_where_and_why(self):
        cases = [
            (lambda d: d["armatures"][0]["bones"][1].update(parent="nobody"), "parent"),
            (lambda d: d["armatures"][0]["bones"][1].update(displays=["missing"]), "missing"),
            (lambda d: d["armatures"][0]["bones"].append({"name": "root"}), "twice"),
            (lambda d: d["armatures"][0]["bones"][1].update(opacity=400), "opacity"),
            (lambda d: d["armatures"][0]["animations"][0]["timelines"].update(ghost=[]), "ghost"),
            (lambda d: d["armatures"][0]["animations"][0]["timelines"]["dot"][0].update(tween="wobble"), "tween"),
            (lambda d: d["armatures"][0]["animations"][0]["timelines"]["dot"][0].update(frame=1.5), "frame"),
            (lambda d: d.update(file="../up"), "file"),
            (lambda d: d.update(armatures=[]), "armatures"),
        ]
        for change, expected in cases:
            with self.subTest(expected=expected), tempfile.TemporaryDirectory() as out:
                with self.assertRaises(armature.ArmatureError) as caught:
                    armature.build(write_description(out, self.broken(change)), out)
                self.assertIn(expected, str(caught.exception))


if __name__ == "__main__":
    unittest.main()
