#!/usr/bin/env python3
"""End-to-end check of the ingredient station: tests/e2e/select_material.script plays scene 3 and
the trace must show the five pours in order (each ingredient's own sound), the fruit button's
looping sound, and the change to scene 4.

usage: select_material_check.py CAKESHOP
"""
import os
import sys
import tempfile

from cakeshop_run import Checks, Run

# The pour sounds, in the order the child pours: flour, sugar, yoghourt, water, egg.
POURS = ["effect_daomianfen", "effect_spillsuger", "effect_pouringwater", "effect_pouringwater", "effect_kickegg"]


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    check = Checks()
    with tempfile.TemporaryDirectory(prefix="select-material-") as work:
        run = Run(argv[1], script_file="select_material.script", work=work)
        check(run.status == 0, f"exit status {run.status}: {run.stderr[-400:]}")
        plays = run.of("sound", op="play")
        poured = [os.path.splitext(os.path.basename(e["file"]))[0] for e in plays
                  if os.path.splitext(os.path.basename(e["file"]))[0] in POURS]
        check(poured == POURS, f"pour sounds {poured}, expected {POURS}")
        fruit = [e for e in plays if "item_nextaddfruitbuttonapper" in e["file"]]
        check(len(fruit) == 1 and fruit[0].get("loop") is True, f"fruit button sound {fruit}")
        scenes = run.of("scene")
        check(bool(scenes) and scenes[-1].get("current") == 4, f"last scene change {scenes[-1:]}")
        if fruit and scenes:
            check(run.position(fruit[0]) < run.position(scenes[-1]), "the scene changed before the fruit button")
        takes = [e for e in plays if "effect_takeprops" in e["file"]]
        check(len(takes) == 5, f"{len(takes)} pick-ups, expected 5")
        for shot in ("select_material_start.png", "select_material_pour.png", "select_material_done.png"):
            check(os.path.exists(run.path(shot)) and os.path.getsize(run.path(shot)) > 0, f"no screenshot {shot}")
        check(run.state().get("scene", {}).get("current") == 4, f"final state {run.state().get('scene')}")
    return check.finish("select_material_check")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
