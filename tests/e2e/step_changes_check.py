#!/usr/bin/env python3
"""Several step changes in one frame: the step shown keeps every picture of its station. Three
jumps in one frame, then the station is played a little (the eating table's candle blown, its
clock, "ready", "go" and brush shown); no picture may be missing and no lookup may be by an empty
name.

usage: step_changes_check.py CAKESHOP
"""
import sys

from cakeshop_run import Checks, Run

# The jumps of one frame; the last is the step shown.
CASES = [(12, 5, 12), (11, 12, 12), (7, 5, 7), (5, 7, 5)]
PLAY = "wait 8\ntap 320 480\nwait 4\ntap 320 300\nwait 4\n"
MISSING = ("not found", '""')


def main(argv):
    if len(argv) != 1:
        print(__doc__)
        return 2
    check = Checks()
    for steps in CASES:
        script = "wait-scene 0 10\nwait 1\n" + "".join(f"goto-scene {step}\n" for step in steps) + PLAY
        run = Run(argv[0], script, prefix="steps-")
        missing = [line for line in run.stderr.splitlines() if any(word in line for word in MISSING)]
        check(run.status == 0, f"{steps}: exit status {run.status}: {run.stderr[-300:]}")
        check(not missing, f"{steps}: {len(missing)} pictures missing, first {missing[:3]}")
    return check.finish("step changes")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
