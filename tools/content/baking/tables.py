#!/usr/bin/env python3
"""Writes position tables from a description that computes them from the pictures they fit.

    python3 -m tools.content.baking.tables tools/content/baking/positions.py [--out DIR]

A description defines TABLES: {"Config/Name.json": [row, ...]}, each row a dict written on one
line, in the order given. Same description, same bytes.
"""

import json
import os
import sys

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.content.baking.tables DESCRIPTION [...]")
from tools.art.build import safe_relative  # noqa: E402
from tools.art.descriptions import DescriptionError, load_description, run  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))


def build(filename, out):
    tables = load_description(filename, "TABLES")
    written = []
    for name, rows in sorted(tables.items()):
        path = os.path.join(out, safe_relative(name, filename))
        if not isinstance(rows, list) or not all(isinstance(row, dict) for row in rows):
            raise DescriptionError(f"{filename}: {name} must be a list of rows")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        lines = ",\n".join("  " + json.dumps(row, ensure_ascii=False) for row in rows)
        with open(path, "w", encoding="utf-8") as f:
            f.write("[\n" + lines + "\n]\n")
        written.append(path)
    return written


if __name__ == "__main__":
    sys.exit(run(sys.argv[1:], build, "tables", __doc__, os.path.join(REPO, "Resources")))
