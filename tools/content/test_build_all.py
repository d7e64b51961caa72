#!/usr/bin/env python3
"""Checks of the one command that rebuilds all content: it names every description the tools can
build (a description left out would go stale unseen), and it reports new, changed and gone files.
Exits non-zero on a failure."""

import pathlib
import sys
import tempfile
import unittest

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.content.test_build_all")
from tools.content import build_all  # noqa: E402

TOOLS = build_all.TOOLS
# Folders whose every file of that kind is a description some tool builds.
DESCRIPTION_FOLDERS = [
    ("art/sets", "*.json"),
    ("armature/sets", "*.py"),
    ("skeleton/skeletons", "*.py"),
    ("particles/effects", "*.py"),
    ("content/characters", "*.py"),
]


class BuildAllTest(unittest.TestCase):
    def test_every_description_and_station_folder_is_a_step(self):
        steps = build_all.steps()
        arguments = {argument for _, argument_list in steps for argument in argument_list}
        for folder, pattern in DESCRIPTION_FOLDERS:
            for path in sorted((TOOLS / folder).glob(pattern)):
                if path.name != "__init__.py":
                    self.assertIn(str(path), arguments, f"{path.relative_to(TOOLS)} is never built")
        modules = [module for module, _ in steps]
        for build in sorted((TOOLS / "content").glob("*/build.py")):
            self.assertIn(f"tools.content.{build.parent.name}.build", modules)

    def test_differences_name_new_changed_and_gone_files(self):
        cases = [
            ({}, {}, []),
            ({"a": "1"}, {"a": "1"}, []),
            ({"a": "1"}, {"a": "2"}, [("M", "a")]),
            ({}, {"b": "1"}, [("+", "b")]),
            ({"c": "1"}, {}, [("-", "c")]),
            ({"b": "1", "a": "1"}, {"a": "2", "c": "1"}, [("M", "a"), ("-", "b"), ("+", "c")]),
        ]
        for before, after, expected in cases:
            self.assertEqual(build_all.differences(before, after), expected, (before, after))

    def test_fingerprints_follow_the_bytes(self):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            (root / "sub").mkdir()
            (root / "sub" / "x.bin").write_bytes(b"one")
            first = build_all.fingerprints([root], root)
            (root / "sub" / "x.bin").write_bytes(b"two")
            second = build_all.fingerprints([root], root)
        self.assertEqual(list(first), ["sub/x.bin"])
        self.assertNotEqual(first, second)


if __name__ == "__main__":
    unittest.main()
