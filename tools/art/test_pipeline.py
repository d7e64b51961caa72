#!/usr/bin/env python3
"""Checks of the picture pipeline: reproducible output, sound sheets, clear errors.

    python3 -m tools.art.test_pipeline      (exits non-zero on a failure)
"""

import filecmp
import io
import os
import plistlib
import re
import sys
import tempfile
import unittest

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.art.test_pipeline")
from .pyenv import ensure_pillow_and_numpy  # noqa: E402

ensure_pillow_and_numpy()

import numpy as np  # noqa: E402
from PIL import Image  # noqa: E402

from . import build, painter  # noqa: E402
from .pack_sheet import PackError, pack, write_sheet  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
GALLERY = os.path.join(HERE, "sets", "gallery.json")
GROWN_UPS = os.path.join(HERE, "sets", "grownups.json")
ALBUM = os.path.join(HERE, "sets", "album.json")


def parse_rect(text):
    return [int(v) for v in re.findall(r"-?\d+", text)]


def tree_files(root):
    return sorted(os.path.relpath(os.path.join(d, f), root) for d, _, files in os.walk(root) for f in files)


class Reproducible(unittest.TestCase):
    def test_same_description_gives_identical_bytes(self):
        with tempfile.TemporaryDirectory() as a, tempfile.TemporaryDirectory() as b:
            build.build_set(GALLERY, a)
            build.build_set(GALLERY, b)
            files = tree_files(a)
            self.assertEqual(files, tree_files(b))
            self.assertTrue(any(f.endswith(".plist") for f in files))
            _, mismatch, errors = filecmp.cmpfiles(a, b, files, shallow=False)
            self.assertEqual((mismatch, errors), ([], []))

    def test_committed_sets_are_what_their_descriptions_build(self):
        for description, folder in ((GALLERY, "gallery"), (GROWN_UPS, "GrownUps"), (ALBUM, "Album")):
            with self.subTest(folder), tempfile.TemporaryDirectory() as out:
                build.build_set(description, out)
                fresh = os.path.join(out, folder)
                files = tree_files(fresh)
                committed = os.path.join(build.REPO, "Resources", folder)
                _, mismatch, errors = filecmp.cmpfiles(fresh, committed, files, shallow=False)
                self.assertEqual((mismatch, errors), ([], []),
                                 f"rebuild Resources/{folder} with python3 -m tools.art.build")


class Sheets(unittest.TestCase):
    def check_sheet(self, sources, sheet, plist):
        """Every frame lies inside the sheet, none overlap, and each rebuilds its source exactly."""
        width, height = parse_rect(plist["metadata"]["size"])
        self.assertEqual((width, height), sheet.size)
        self.assertLessEqual(max(width, height), 2048)
        self.assertEqual(plist["metadata"]["format"], 2)
        boxes = []
        for name, source in sources:
            entry = plist["frames"][name]
            x, y, w, h = parse_rect(entry["frame"])
            left, top, cw, ch = parse_rect(entry["sourceColorRect"])
            sw, sh = parse_rect(entry["sourceSize"])
            ox, oy = parse_rect(entry["offset"])
            self.assertFalse(entry["rotated"])
            self.assertTrue(0 <= x and 0 <= y and x + w <= width and y + h <= height, name)
            self.assertEqual((w, h), (cw, ch))
            self.assertEqual((sw, sh), source.size)
            # The offset is the frame centre's distance from the source centre, y up.
            self.assertEqual(2 * ox, 2 * left + w - sw)
            self.assertEqual(2 * oy, sh - 2 * top - h)
            rebuilt = Image.new("RGBA", source.size, (0, 0, 0, 0))
            rebuilt.paste(sheet.crop((x, y, x + w, y + h)), (left, top))
            self.assertTrue(np.array_equal(np.asarray(rebuilt), np.asarray(source.convert("RGBA"))), name)
            boxes.append((x, y, w, h))
        for i, (x, y, w, h) in enumerate(boxes):
            for x2, y2, w2, h2 in boxes[i + 1:]:
                self.assertTrue(x + w <= x2 or x2 + w2 <= x or y + h <= y2 or y2 + h2 <= y, "frames overlap")

    def sample_images(self):
        images = []
        cases = [(40, 30, (2, 3, 20, 10)), (10, 10, (7, 2, 8, 3)), (64, 64, (0, 0, 64, 64)), (9, 13, None),
                 (300, 20, (1, 1, 299, 19)), (11, 11, (5, 5, 6, 6))]
        for i, (w, h, box) in enumerate(cases):
            image = Image.new("RGBA", (w, h), (0, 0, 0, 0))
            if box:
                image.paste((30 * i, 200, 90, 255), box)
            images.append((f"p{i}.png", image))
        return images

    def test_trimmed_and_untrimmed_frames_rebuild_their_pictures(self):
        images = self.sample_images()
        for trim in (False, True):
            with self.subTest(trim=trim):
                sheet, plist = pack(images, trim=trim, padding=2)
                self.check_sheet(images, sheet, plist)

    def test_written_plist_parses_and_names_its_texture(self):
        images = self.sample_images()
        with tempfile.TemporaryDirectory() as out:
            base = os.path.join(out, "things")
            write_sheet(images, base, trim=True)
            with open(base + ".plist", "rb") as f:
                plist = plistlib.load(f)
            self.assertEqual(plist["metadata"]["textureFileName"], "things.png")
            with Image.open(base + ".png") as sheet:
                self.check_sheet(images, sheet.convert("RGBA"), plist)

    def test_gallery_sheet_holds_every_picture(self):
        with tempfile.TemporaryDirectory() as out:
            build.build_set(GALLERY, out)
            with open(os.path.join(out, "gallery", "gallery.plist"), "rb") as f:
                plist = plistlib.load(f)
            names = set(build.load_set(GALLERY)["pictures"])
            self.assertEqual(set(plist["frames"]), {n + ".png" for n in names})

    def test_impossible_sheets_are_refused_with_a_reason(self):
        big = Image.new("RGBA", (2049, 10), (255, 0, 0, 255))
        tile = Image.new("RGBA", (1500, 1500), (255, 0, 0, 255))
        cases = [
            ([("big.png", big)], "larger than the sheet limit"),
            ([("a.png", tile), ("b.png", tile)], "do not fit"),
            ([("a.png", tile), ("a.png", tile)], "used twice"),
            ([], "no pictures"),
        ]
        for images, reason in cases:
            with self.subTest(reason=reason):
                with self.assertRaisesRegex(PackError, reason):
                    pack(images)

    # From a padding of 2 on, each frame's edge is repeated one pixel out into the padding.
    def expected_sheet(self, sheet, plist, ring):
        """The sheet as it should be: each frame, widened by its edge repeated `ring` pixels out
        where the sheet has room, on a see-through background."""
        pixels = np.asarray(sheet)
        height, width = pixels.shape[:2]
        expected = np.zeros_like(pixels)
        for entry in plist["frames"].values():
            x, y, w, h = parse_rect(entry["frame"])
            grown = np.pad(pixels[y:y + h, x:x + w], ((ring, ring), (ring, ring), (0, 0)), mode="edge")
            x0, y0 = max(0, x - ring), max(0, y - ring)
            x1, y1 = min(width, x + w + ring), min(height, y + h + ring)
            expected[y0:y1, x0:x1] = grown[y0 - y + ring:y1 - y + ring, x0 - x + ring:x1 - x + ring]
        return expected

    def noisy_frames(self, count, size):
        """Opaque frames of distinct random colours, so a pixel copied from the wrong place shows."""
        generator = np.random.default_rng(20)
        frames = []
        for i in range(count):
            rgb = generator.integers(0, 256, (size[1], size[0], 3), dtype=np.uint8)
            alpha = np.full((size[1], size[0], 1), 255, dtype=np.uint8)
            picture = Image.fromarray(np.concatenate([rgb, alpha], axis=2), "RGBA")
            frames.append((f"n{size[0]}x{size[1]}-{i}.png", picture))
        return frames

    def test_an_opaque_frames_ring_repeats_its_edge_and_nothing_else_is_drawn(self):
        # Frames of one size pack edge to edge, 2 pixels apart: a ring one pixel too wide, or one
        # written after its neighbour's, would paint over the neighbour's ring or frame.
        cases = [("tight grid", self.noisy_frames(16, (14, 14)), 2, 1),
                 ("mixed sizes", self.noisy_frames(3, (30, 7)) + self.noisy_frames(4, (5, 21)), 2, 1),
                 ("wide padding", self.noisy_frames(5, (9, 9)), 4, 1),
                 ("padding 1 stays see-through", self.noisy_frames(9, (6, 6)), 1, 0),
                 ("no padding", self.noisy_frames(4, (6, 6)), 0, 0)]
        for label, images, padding, ring in cases:
            with self.subTest(label):
                sheet, plist = pack(images, padding=padding)
                self.check_sheet(images, sheet, plist)
                self.assertTrue(np.array_equal(np.asarray(sheet), self.expected_sheet(sheet, plist, ring)))

    def test_a_see_through_edge_keeps_a_see_through_ring(self):
        framed = Image.new("RGBA", (12, 12), (0, 0, 0, 0))
        framed.paste((200, 90, 40, 255), (2, 2, 10, 10))
        images = self.noisy_frames(4, (12, 12)) + [("framed.png", framed)]
        sheet, plist = pack(images, padding=2)
        x, y, w, h = parse_rect(plist["frames"]["framed.png"]["frame"])
        alpha = np.asarray(sheet)[..., 3]
        ring = np.ones(alpha.shape, dtype=bool)
        ring[y:y + h, x:x + w] = False
        ring[:max(0, y - 1)] = ring[y + h + 1:] = False
        ring[:, :max(0, x - 1)] = ring[:, x + w + 1:] = False
        self.assertTrue(ring.any(), "the frame has a ring inside the sheet")
        self.assertTrue((alpha[ring] == 0).all())

    def test_every_windows_background_is_opaque_out_to_the_texel_sampling_reads_beside_it(self):
        # Only then is the full-screen picture drawn without blending and the frame left uncleared.
        import json

        def named(node, name):
            if node.get("name") == name:
                return node
            found = [named(child, name) for child in node.get("children", [])]
            return next((f for f in found if f), None)

        resources = os.path.join(build.REPO, "Resources")
        with open(os.path.join(resources, "Config", "UIPaths.json")) as f:
            rows = [row for row in json.load(f) if row["PlistPath"] != "null"]
        checked = []
        for row in rows:
            with open(os.path.join(resources, row["File"])) as f:
                layout = json.loads("\n".join(line for line in f if not line.lstrip().startswith("//")))
            picture = (named(layout, "bg") or {}).get("image", "")
            if not picture.startswith("frame:"):
                continue
            with self.subTest(row["File"]), open(os.path.join(resources, row["PlistPath"]), "rb") as f:
                x, y, w, h = parse_rect(plistlib.load(f)["frames"][picture[len("frame:"):]]["frame"])
                with Image.open(os.path.join(resources, row["ImgPath"])) as sheet:
                    alpha = np.asarray(sheet.convert("RGBA"))[..., 3]
                checked.append(row["File"])
                self.assertTrue((alpha[max(0, y - 1):y + h + 1, max(0, x - 1):x + w + 1] == 255).all())
        self.assertIn("UI/MainWindow.json", checked)


class Painting(unittest.TestCase):
    def test_circle_is_filled_inside_outlined_at_its_edge_and_empty_outside(self):
        canvas = painter.Canvas(100, 100)
        canvas.shape(painter.circle(50, 50, 40), fill="mint", outline=4)
        pixels = np.asarray(canvas.to_image())
        mint = painter.color("mint")
        self.assertEqual(tuple(pixels[50, 50]), tuple(int(round(c * 255)) for c in mint))
        edge = pixels[50, 90]
        self.assertEqual(edge[3], 255)
        self.assertLess(int(edge[:3].astype(int).sum()), int(pixels[50, 50][:3].astype(int).sum()),
                        "the outline is darker than the fill")
        self.assertEqual(pixels[50, 95][3], 0)
        self.assertEqual(pixels[5, 5][3], 0)

    def test_colour_names_words_and_errors(self):
        self.assertEqual(painter.color("#FF000080")[3], 128 / 255)
        self.assertGreater(sum(painter.color("sky pale")[:3]), sum(painter.color("sky")[:3]))
        self.assertLess(sum(painter.color("sky dark")[:3]), sum(painter.color("sky")[:3]))
        self.assertAlmostEqual(painter.color("mint 50%")[3], 0.5)
        self.assertEqual(painter.color("leaf", {"leaf": "mint dark"}), painter.color("mint dark"))
        for bad in ["", "tomato", "mint shiny", "#12345", [1, 2], "self"]:
            with self.subTest(bad=bad):
                with self.assertRaises(painter.ArtError):
                    painter.color(bad, {"self": "self"})

    def test_path_areas_and_lines(self):
        geometry = painter.path("M 10 10 L 50 10 L 50 50 Z m 10 0 l 20 0 c 5 5 5 10 0 20")
        self.assertEqual(len(geometry.rings), 1)
        self.assertEqual(len(geometry.lines), 1)
        self.assertEqual(geometry.lines[0][:2], [(20.0, 10.0), (40.0, 10.0)])  # relative to the closed start
        with self.assertRaises(painter.ArtError):
            painter.path("L 10 10")


class Descriptions(unittest.TestCase):
    def build_description(self, description):
        with tempfile.TemporaryDirectory() as out:
            written = build.SetBuilder(description, "test.json").build(out)
            return [os.path.relpath(p, out) for p in written]

    def test_mistakes_are_reported_with_where_they_are(self):
        good_shape = {"circle": [10, 10, 8], "fill": "mint"}
        cases = [
            ({"folder": "../outside", "pictures": {"a": {"size": [20, 20]}}}, "folder"),
            ({"pictures": {"/etc/a": {"size": [20, 20]}}}, "must be letters"),
            ({"pictures": {"a/../../b": {"size": [20, 20]}}}, "must be letters"),
            ({"pictures": {"a": {"size": [20, 20], "shapes": [{"circle": [1, 2]}]}}}, r"shapes\[0\].*3 numbers"),
            ({"pictures": {"a": {"size": [20, 20], "shapes": [dict(good_shape, fil="x")]}}}, "unknown keys"),
            ({"pictures": {"a": {"size": [20, 20], "shapes": [{"circle": [1, 2, 3], "rect": [1, 1, 2, 2]}]}}},
             "exactly one"),
            ({"pictures": {"a": {"size": [20, 20], "shapes": [dict(good_shape, fill="tomato")]}}}, "tomato"),
            ({"pictures": {"a": {"size": [20, 20], "shapes": [{"line": [[0, 0], [5, 5]]}]}}}, "width"),
            ({"pictures": {"a": {"size": [20, 20], "shapes": [{"text": "Hi", "rotate": 30}]}}}, "not turned"),
            ({"pictures": {"a": {"size": [0, 20]}}}, "positive size"),
            ({"pictures": {"a": {"size": [20, 20]}}, "sheets": {"s": {"pictures": ["b"]}}}, "no such pictures"),
            ({"pictures": {}}, "at least one picture"),
        ]
        for description, message in cases:
            with self.subTest(message=message):
                with self.assertRaisesRegex((build.SetError, painter.ArtError), message):
                    self.build_description(description)

    def test_pictures_in_a_sheet_are_not_written_loose_unless_asked(self):
        shape = [{"star": [20, 20, 16], "fill": "butter"}]
        written = self.build_description({
            "folder": "things",
            "pictures": {"a": {"size": [40, 40], "shapes": shape},
                         "b": {"size": [40, 40], "shapes": shape, "loose": True},
                         "c": {"size": [40, 40], "shapes": shape}},
            "sheets": {"sheet": {"pictures": ["a", "b"]}},
        })
        self.assertEqual(sorted(written), ["things/b.png", "things/c.png", "things/sheet.plist", "things/sheet.png"])

    def test_repeat_and_transforms_move_the_ink(self):
        def ink_columns(shape):
            canvas = painter.Canvas(100, 40)
            builder = build.SetBuilder({"pictures": {"a": {"size": [100, 40]}}}, "t.json")
            builder.draw_item(canvas, shape, painter.IDENTITY, "t")
            alpha = np.asarray(canvas.to_image())[..., 3]
            return set(np.nonzero(alpha.max(axis=0) > 128)[0].tolist())

        dot = {"circle": [10, 20, 5], "fill": "grape", "outline": 0}
        self.assertTrue(ink_columns(dot) <= set(range(4, 16)))
        repeated = ink_columns(dict(dot, repeat=[[0, 0], [60, 0]]))
        self.assertIn(10, repeated)
        self.assertIn(70, repeated)
        self.assertNotIn(40, repeated)
        bar = {"rect": [30, 18, 10, 4], "fill": "grape", "outline": 0}
        group = {"group": [dot, bar, dict(bar, rect=[80, 18, 10, 4])]}
        self.assertIn(35, ink_columns(group))
        flipped = ink_columns(dict(group, flip="h"))
        self.assertNotIn(35, flipped)  # mirrored around the group's centre, x 47.5
        self.assertIn(60, flipped)


if __name__ == "__main__":
    result = unittest.main(exit=False, verbosity=1).result
    sys.exit(0 if result.wasSuccessful() else 1)
