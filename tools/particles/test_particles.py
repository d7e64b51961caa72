#!/usr/bin/env python3
"""Checks of the particle generator: reproducible output, committed effects up to date, clear errors.

    python3 -m tools.particles.test_particles      (exits non-zero on a failure)
"""

import filecmp
import os
import plistlib
import sys
import tempfile
import unittest

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.particles.test_particles")
from tools.art.pyenv import ensure_pillow_and_numpy  # noqa: E402

ensure_pillow_and_numpy()

from PIL import Image  # noqa: E402

from . import build as particles  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
GALLERY = os.path.join(HERE, "effects", "gallery.py")
COMMITTED = os.path.join(particles.REPO, "Resources", "gallery", "particles")


def write_description(folder, effects):
    path = os.path.join(folder, "effects.py")
    with open(path, "w", encoding="utf-8") as f:
        f.write(f"EFFECTS = {{'folder': 'fx', 'effects': {effects!r}}}\n")
    return path


class Reproducible(unittest.TestCase):
    def test_same_description_gives_identical_bytes_and_matches_the_committed_gallery(self):
        with tempfile.TemporaryDirectory() as a, tempfile.TemporaryDirectory() as b:
            written = particles.build(GALLERY, a)
            particles.build(GALLERY, b)
            names = sorted(os.path.basename(p) for p in written)
            fresh_a = os.path.join(a, "gallery", "particles")
            fresh_b = os.path.join(b, "gallery", "particles")
            self.assertEqual(filecmp.cmpfiles(fresh_a, fresh_b, names, shallow=False)[1:], ([], []))
            self.assertEqual(filecmp.cmpfiles(fresh_a, COMMITTED, names, shallow=False)[1:], ([], []),
                             "rebuild Resources/gallery/particles with python3 -m tools.particles.build")


class Effects(unittest.TestCase):
    def test_every_kind_builds_an_emitter_with_its_texture(self):
        with tempfile.TemporaryDirectory() as out:
            effects = {kind.replace("-", "_"): {"kind": kind} for kind in particles.KINDS}
            particles.build(write_description(out, effects), out)
            for name in effects:
                with open(os.path.join(out, "fx", name + ".plist"), "rb") as f:
                    emitter = plistlib.load(f)
                texture = Image.open(os.path.join(out, "fx", emitter["textureFileName"]))
                self.assertEqual(texture.size, (particles.TEXTURE_SIZE, particles.TEXTURE_SIZE))
                # White pictures with some coverage, clear at the corners: the particles' colours tint them.
                alpha = texture.getchannel("A")
                self.assertGreater(alpha.getextrema()[1], 200, name)
                self.assertEqual(alpha.getpixel((0, 0)), 0, name)
                self.assertGreater(emitter["maxParticles"], 0)
                self.assertGreater(emitter["emissionRate"], 0)

    def test_a_burst_emits_its_count_within_its_duration(self):
        emitter, _ = particles.emitter("pop", {"kind": "firework", "count": 90, "duration": 0.3}, "t")
        self.assertAlmostEqual(emitter["emissionRate"] * emitter["duration"], 90)
        endless, _ = particles.emitter("rise", {"kind": "bubbles", "count": 30, "life": 3}, "t")
        self.assertEqual(endless["duration"], -1)

    def test_colours_come_from_the_palette_with_their_spread(self):
        emitter, _ = particles.emitter("c", {"kind": "sparkle", "colors": ["white", "black"]}, "t")
        self.assertAlmostEqual(emitter["startColorRed"], 0.5)
        self.assertAlmostEqual(emitter["startColorVarianceRed"], 0.5)
        self.assertEqual(emitter["finishColorAlpha"], 0.0)


class Errors(unittest.TestCase):
    CASES = [
        ({"kind": "rocket"}, "kind"),
        ({"kind": "firework", "count": 0}, "count"),
        ({"kind": "firework", "count": 2.5}, "count"),
        ({"kind": "firework", "life": "long"}, "life"),
        ({"kind": "firework", "colors": ["mauve"]}, "colors"),
        ({"kind": "firework", "blend": "multiply"}, "blend"),
        ({"kind": "firework", "gravity": [1]}, "gravity"),
        ({"kind": "firework", "sparkliness": 3}, "unknown keys"),
        ({"kind": "firework", "texture": "heart"}, "texture"),
    ]

    def test_bad_descriptions_say_where_and_why(self):
        for effect, expected in self.CASES:
            with self.subTest(effect=effect), tempfile.TemporaryDirectory() as out:
                with self.assertRaises(particles.EffectError) as caught:
                    particles.build(write_description(out, {"bad": effect}), out)
                self.assertIn(expected, str(caught.exception))
                self.assertIn("bad", str(caught.exception))

    def test_a_folder_outside_the_output_is_refused(self):
        with tempfile.TemporaryDirectory() as out:
            path = os.path.join(out, "escape.py")
            with open(path, "w", encoding="utf-8") as f:
                f.write("EFFECTS = {'folder': '../elsewhere', 'effects': {'a': {'kind': 'sparkle'}}}\n")
            with self.assertRaises(particles.EffectError):
                particles.build(path, out)


if __name__ == "__main__":
    unittest.main()
