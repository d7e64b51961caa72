#!/usr/bin/env python3
"""End-to-end check that input reaches only the windows of the step that is on screen: a window
being removed takes no more touches or keys, and one frame's input moves the route at most one
step per source. Both cases were found by seeded random play.

usage: leaving_windows_check.py CAKESHOP
"""
import sys

from cakeshop_run import Checks, Run

# Jumps and the back key in one frame: the key belongs to the cold store, not to the title that is
# leaving (whose back key ends the game).
BACK_AFTER_JUMPS = "wait 1\ngoto-scene 3\ngoto-scene 3\ngoto-scene 2\nkey back\nframes 5\n"
# The menu overlay's Return (top left at 640x960) and the back key in one frame: one step back,
# from the ingredients to the cold store.
RETURN_AND_BACK = "wait 3\ngoto-scene 3\nwait 2\ndown 64 896\nframes 1\nup 64 896\nkey back\nframes 30\n"


def main(argv):
    if len(argv) != 1:
        print(__doc__)
        return 2
    check = Checks()

    run = Run(argv[0], BACK_AFTER_JUMPS, prefix="leaving-")
    check(run.status == 0, f"back after jumps: exit status {run.status}: {run.stderr[-300:]}")
    quits = [e for e in run.of("log") if "quitting" in e.get("text", "")]
    check(not quits, f"the title that was leaving took the back key: {quits}")
    check(run.state().get("scene", {}).get("current") == 2,
          f"back after jumps ends in the cold store, got {run.state().get('scene')}")

    run = Run(argv[0], RETURN_AND_BACK, prefix="leaving-")
    check(run.status == 0, f"return and back: exit status {run.status}: {run.stderr[-300:]}")
    scene = run.state().get("scene", {})
    check(scene.get("current") == 2 and scene.get("comeFrom") == 3,
          f"return and back in one frame go one step, from 3 to 2; got {scene}")
    changes = [e for e in run.of("scene") if e["frame"] > 300]
    check(len(changes) == 1, f"one step change after the touch, got {changes}")

    return check.finish("leaving windows")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
