#!/usr/bin/env python3
"""Packs many pictures into one sprite sheet: a PNG of at most 2048 x 2048 and a plist in the
TexturePacker "format 2" layout the engine's sprite-frame cache reads.

    python3 -m tools.art.pack_sheet --out Resources/gallery/sheet [--trim] [--padding 2] a.png b.png ...

writes Resources/gallery/sheet.png and Resources/gallery/sheet.plist; frames are named after the
files ("a.png"). As a library: pack(named_images, ...) -> (sheet image, plist dict).
"""

import os
import plistlib
import sys

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.art.pack_sheet --out BASE PICTURE [...]")
from .pyenv import ensure_pillow_and_numpy  # noqa: E402

MAX_SIZE = 2048


class PackError(Exception):
    """The pictures cannot be packed as asked; the message says why."""


# ----------------------------------------------------------------------------------------------
# Trimming

def trim_box(image):
    """(left, top, width, height) of the non-transparent part of an RGBA image, widened by a pixel
    where needed so that the frame's offset from the source centre is a whole number of pixels."""
    sw, sh = image.size
    box = image.getchannel("A").getbbox()
    if box is None:
        left, top, right, bottom = 0, 0, min(1, sw), min(1, sh)
    else:
        left, top, right, bottom = box
    left, width = _even_offset(left, right - left, sw)
    top, height = _even_offset(top, bottom - top, sh)
    return left, top, width, height


def _even_offset(start, length, full):
    if (2 * start + length - full) % 2 != 0:
        if start + length < full:
            length += 1
        else:
            start -= 1
            length += 1
    return start, length


# ----------------------------------------------------------------------------------------------
# Packing (max-rects, best short side fit, no rotation)

class _MaxRects:
    def __init__(self, width, height):
        self.free = [(0, 0, width, height)]

    def insert(self, w, h):
        best = None
        for fx, fy, fw, fh in self.free:
            if w <= fw and h <= fh:
                score = (min(fw - w, fh - h), max(fw - w, fh - h), fy, fx)
                if best is None or score < best[0]:
                    best = (score, (fx, fy))
        if best is None:
            return None
        x, y = best[1]
        self._split(x, y, w, h)
        return x, y

    def _split(self, x, y, w, h):
        out = []
        for fx, fy, fw, fh in self.free:
            if x >= fx + fw or x + w <= fx or y >= fy + fh or y + h <= fy:
                out.append((fx, fy, fw, fh))
                continue
            if x > fx:
                out.append((fx, fy, x - fx, fh))
            if x + w < fx + fw:
                out.append((x + w, fy, fx + fw - x - w, fh))
            if y > fy:
                out.append((fx, fy, fw, y - fy))
            if y + h < fy + fh:
                out.append((fx, y + h, fw, fy + fh - y - h))
        self.free = [r for i, r in enumerate(out)
                     if not any(j != i and _contains(o, r) and (o != r or j < i) for j, o in enumerate(out))]


def _contains(outer, inner):
    return (inner[0] >= outer[0] and inner[1] >= outer[1] and inner[0] + inner[2] <= outer[0] + outer[2]
            and inner[1] + inner[3] <= outer[1] + outer[3])


def _candidate_sizes(max_size):
    sizes = []
    w = 16
    while w <= max_size:
        h = 16
        while h <= max_size:
            sizes.append((w, h))
            h *= 2
        w *= 2
    # Smallest area first; among equal areas the squarer one.
    return sorted(sizes, key=lambda s: (s[0] * s[1], abs(s[0] - s[1]), -s[0]))


def _place(boxes, width, height, padding):
    packer = _MaxRects(width + padding, height + padding)
    places = {}
    for name, (w, h) in boxes:
        spot = packer.insert(w + padding, h + padding)
        if spot is None:
            return None
        places[name] = spot
    return places


def pack(named_images, trim=False, padding=2, max_size=MAX_SIZE, texture_file_name="sheet.png"):
    """named_images: list of (frame name, RGBA PIL image). Returns (sheet image, plist dict)."""
    from PIL import Image

    names = [n for n, _ in named_images]
    duplicates = sorted({n for n in names if names.count(n) > 1})
    if duplicates:
        raise PackError(f"frame names used twice: {', '.join(duplicates)}")
    if not named_images:
        raise PackError("no pictures to pack")
    frames = []
    for name, image in named_images:
        image = image.convert("RGBA")
        box = trim_box(image) if trim else (0, 0) + image.size
        frames.append((name, image, box))
    # Large pictures first; the name breaks ties so the order never depends on the input order.
    order = sorted(frames, key=lambda f: (-max(f[2][2], f[2][3]), -f[2][2] * f[2][3], f[0]))
    boxes = [(name, (box[2], box[3])) for name, _, box in order]
    for name, (w, h) in boxes:
        if w > max_size or h > max_size:
            raise PackError(f"'{name}' is {w} x {h} pixels, larger than the sheet limit {max_size}")
    area = sum((w + padding) * (h + padding) for _, (w, h) in boxes)
    for width, height in _candidate_sizes(max_size):
        if width * height < area:
            continue
        places = _place(boxes, width, height, padding)
        if places is not None:
            break
    else:
        raise PackError(f"{len(boxes)} pictures do not fit in one {max_size} x {max_size} sheet; "
                        "split them into more sheets")

    sheet = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    plist_frames = {}
    for name, image, (left, top, w, h) in order:
        x, y = places[name]
        sheet.paste(image.crop((left, top, left + w, top + h)), (x, y))
        sw, sh = image.size
        offset_x = (2 * left + w - sw) // 2
        offset_y = (sh - 2 * top - h) // 2  # the sheet's y grows down, the engine's y grows up
        plist_frames[name] = {
            "frame": f"{{{{{x},{y}}},{{{w},{h}}}}}",
            "offset": f"{{{offset_x},{offset_y}}}",
            "rotated": False,
            "sourceColorRect": f"{{{{{left},{top}}},{{{w},{h}}}}}",
            "sourceSize": f"{{{sw},{sh}}}",
        }
    if padding >= 2:
        sheet = _extrude_edges(sheet, [(places[name], box[2:]) for name, _, box in order])
    plist = {
        "frames": plist_frames,
        "metadata": {
            "format": 2,
            "textureFileName": texture_file_name,
            "realTextureFileName": texture_file_name,
            "size": f"{{{width},{height}}}",
        },
    }
    return sheet, plist


def _extrude_edges(sheet, frames):
    """Repeats each frame's edge pixels one pixel out into its padding, corners included, so that
    smooth sampling at a frame's edge reads the frame and not the see-through padding. frames:
    ((x, y), (w, h)) each. Frames are at least 2 pixels apart along one axis, so no ring reaches
    another frame or another ring; at the sheet's edge sampling clamps and no ring is needed."""
    import numpy as np
    from PIL import Image

    pixels = np.array(sheet)
    height, width = pixels.shape[:2]
    for (x, y), (w, h) in frames:
        x0, y0, x1, y1 = max(0, x - 1), max(0, y - 1), min(width, x + w + 1), min(height, y + h + 1)
        rows = np.clip(np.arange(y0, y1), y, y + h - 1)
        columns = np.clip(np.arange(x0, x1), x, x + w - 1)
        pixels[y0:y1, x0:x1] = pixels[np.ix_(rows, columns)]
    return Image.fromarray(pixels, "RGBA")


def write_sheet(named_images, out_base, trim=False, padding=2, max_size=MAX_SIZE):
    """Packs and writes out_base + ".png" and out_base + ".plist"; returns the plist dict."""
    from .painter import save_png

    texture_name = os.path.basename(out_base) + ".png"
    sheet, plist = pack(named_images, trim=trim, padding=padding, max_size=max_size,
                        texture_file_name=texture_name)
    save_png(sheet, out_base + ".png")
    with open(out_base + ".plist", "wb") as f:
        plistlib.dump(plist, f, fmt=plistlib.FMT_XML, sort_keys=True)
    return plist


def main(argv):
    import argparse

    parser = argparse.ArgumentParser(description="Pack PNG pictures into a sprite sheet (PNG + plist).")
    parser.add_argument("--out", required=True, help="output path without extension")
    parser.add_argument("--trim", action="store_true", help="cut transparent borders off each frame")
    parser.add_argument("--padding", type=int, default=2,
                        help="pixels between frames; from 2 on, each frame's edge is repeated one pixel into them")
    parser.add_argument("--max-size", type=int, default=MAX_SIZE, help="largest sheet side in pixels")
    parser.add_argument("pictures", nargs="+", help="PNG files; each becomes a frame named after the file")
    args = parser.parse_args(argv)
    if args.padding < 0 or not 16 <= args.max_size <= MAX_SIZE:
        parser.error(f"padding must be >= 0 and max-size within 16..{MAX_SIZE}")

    from PIL import Image, UnidentifiedImageError

    images = []
    for filename in args.pictures:
        try:
            with Image.open(filename) as image:
                images.append((os.path.basename(filename), image.convert("RGBA")))
        except (OSError, UnidentifiedImageError) as error:
            print(f"pack_sheet: cannot read '{filename}': {error}", file=sys.stderr)
            return 1
    try:
        plist = write_sheet(images, args.out, trim=args.trim, padding=args.padding, max_size=args.max_size)
    except PackError as error:
        print(f"pack_sheet: {error}", file=sys.stderr)
        return 1
    print(f"pack_sheet: {len(images)} frames -> {args.out}.png {plist['metadata']['size']}")
    return 0


if __name__ == "__main__":
    ensure_pillow_and_numpy()
    sys.exit(main(sys.argv[1:]))
