#!/usr/bin/env python3
"""End-to-end check of the scripts' node targets: tests/e2e/select_material_by_tag.script pours the
five ingredients of scene 3 by their tags, at the smallest and at the default frame size; a NODE
that matches nothing stops the run as a script error.

usage: script_targets_check.py CAKESHOP
"""
import os
import sys

from cakeshop_run import Checks, Run

POURS = ["effect_daomianfen", "effect_spillsuger", "effect_pouringwater", "effect_pouringwater", "effect_kickegg"]


def sound_names(run):
    return [os.path.splitext(os.path.basename(e["file"]))[0] for e in run.of("sound", op="play")]


def check_pours_by_tag(check, cakeshop, size):
    run = Run(cakeshop, script_file="select_material_by_tag.script", size=size)
    check(run.status == 0, f"{size}: exit status {run.status}: {run.stderr[-300:]}")
    poured = [name for name in sound_names(run) if name in POURS]
    check(poured == POURS, f"{size}: pour sounds {poured}, expected {POURS}")
    check(run.state().get("scene", {}).get("current") == 4, f"{size}: final scene {run.state().get('scene')}")
    # The fruit button is a widget: aimed at its rectangle's centre, (540, 150) on the layout.
    downs = run.of("touch", phase="began")
    check(bool(downs) and (round(downs[-1]["x"]), round(downs[-1]["y"])) == (540, 150),
          f"{size}: the fruit button was touched at {downs[-1:]}")


def check_missing_nodes(check, cakeshop):
    cases = [
        ("wait-scene 0 10\nwait 0.5\n\ntap-node Button_Nowhere\n", "line 4: no visible node Button_Nowhere"),
        ("wait-scene 0 10\ndrag-node Panel_Root to #777\n", "line 2: no node #777"),
        ("wait-scene 0 10\ntap-node #4/#9\n", "line 2: no visible node #4/#9"),
    ]
    for script, reason in cases:
        run = Run(cakeshop, script)
        check(run.status == 2, f"a NODE that matches nothing exits 2, not {run.status} ({script!r})")
        check(reason in run.stderr, f"the reason names the line: {run.stderr[-200:]!r}, expected {reason!r}")


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    check = Checks()
    for size in ("640x960", "1080x1920"):
        check_pours_by_tag(check, argv[1], size)
    check_missing_nodes(check, argv[1])
    return check.finish("script_targets")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
