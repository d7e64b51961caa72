#!/usr/bin/env python3
"""Puts the headless demo's pictures on one page: every NN-name.png of a folder, in order, four to
a row, each with its name beneath, written to sheet.png in the same folder.

    python3 -m tools.demo.contact_sheet build/demo
"""

import glob
import os
import sys

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.demo.contact_sheet FOLDER")
from tools.art.pyenv import ensure_pillow_and_numpy  # noqa: E402

ensure_pillow_and_numpy()

from PIL import Image, ImageDraw  # noqa: E402

SHEET = "sheet.png"
COLUMNS = 4
CELL_W = 270
LABEL_H = 28
GAP = 12
BACKGROUND = "#FFF4E0"  # cream
INK = "#3D2C2E"


def pictures(folder):
    names = sorted(glob.glob(os.path.join(folder, "[0-9][0-9]-*.png")))
    return [n for n in names if os.path.basename(n) != SHEET]


def label(path):
    """'05-ingredients.png' -> '05 ingredients'."""
    return os.path.splitext(os.path.basename(path))[0].replace("-", " ")


def make_sheet(paths):
    shots = [Image.open(p).convert("RGB") for p in paths]
    cell_h = max(round(s.height * CELL_W / s.width) for s in shots)
    rows = (len(shots) + COLUMNS - 1) // COLUMNS
    sheet = Image.new("RGB", (GAP + COLUMNS * (CELL_W + GAP), GAP + rows * (cell_h + LABEL_H + GAP)), BACKGROUND)
    draw = ImageDraw.Draw(sheet)
    for i, (shot, path) in enumerate(zip(shots, paths)):
        x = GAP + (i % COLUMNS) * (CELL_W + GAP)
        y = GAP + (i // COLUMNS) * (cell_h + LABEL_H + GAP)
        sheet.paste(shot.resize((CELL_W, round(shot.height * CELL_W / shot.width))), (x, y))
        draw.text((x + 4, y + cell_h + 6), label(path), fill=INK)
    return sheet


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    paths = pictures(argv[1])
    if not paths:
        print(f"contact_sheet: no NN-name.png pictures in {argv[1]}", file=sys.stderr)
        return 1
    out = os.path.join(argv[1], SHEET)
    make_sheet(paths).save(out)
    print(f"contact_sheet: {len(paths)} pictures on {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
