#!/usr/bin/env python3
"""Checks that the web page's committed icons are what tools.web.icons draws from the game's art
today, and that they are the page's icons: square PNGs of the manifest's sizes, not one flat colour.

    python3 -m tools.web.test_icons      (exits non-zero on a failure)
"""

import json
import os
import subprocess
import sys
import tempfile
import unittest

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.web.test_icons")

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PAGE = os.path.join(REPOSITORY, "host", "web", "page")


class IconsTest(unittest.TestCase):
    def test_regenerating_reproduces_the_committed_icons(self):
        with tempfile.TemporaryDirectory() as out:
            subprocess.run([sys.executable, "-m", "tools.web.icons", out], cwd=REPOSITORY, check=True,
                           stdout=subprocess.DEVNULL)
            for name in sorted(os.listdir(out)):
                with open(os.path.join(out, name), "rb") as made, open(os.path.join(PAGE, name), "rb") as kept:
                    self.assertEqual(made.read(), kept.read(), f"{name} differs: run python3 -m tools.web.icons")

    def test_the_manifest_names_each_icon_at_its_size(self):
        from tools.art import pyenv
        pyenv.ensure_modules(["PIL"], ["python3-pil"])
        from PIL import Image, ImageStat

        with open(os.path.join(PAGE, "manifest.webmanifest")) as f:
            icons = json.load(f)["icons"]
        self.assertTrue(icons)
        for icon in icons:
            width, height = (int(v) for v in icon["sizes"].split("x"))
            with Image.open(os.path.join(PAGE, icon["src"])) as image:
                self.assertEqual(image.format, "PNG", icon["src"])
                self.assertEqual(image.size, (width, height), icon["src"])
                self.assertGreater(sum(ImageStat.Stat(image.convert("RGB")).stddev) / 3, 12, icon["src"])


if __name__ == "__main__":
    unittest.main()
