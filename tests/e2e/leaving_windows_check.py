#!/usr/bin/env python3
"""End-to-end check that input reaches only the windows of the step that is on screen: a window
being removed takes no more touches or keys, and one frame's input moves the route at most one
step per source. Both cases were found by seeded random play.

usage: leaving_windows_check.py CAKESHOP
"""
import sys

from cakeshop_run import Checks, Run

# Jumps and the back key in one frame: the key belongs to the cold store, not to the title that is
# leaving (whose back key asks to end the game); the cold store's back key leads to the title.
BACK_AFTER_JUMPS = "wait 1\ngoto-scene 3\ngoto-scene 3\ngoto-scene 2\nkey back\nframes 5\n"
# The menu overlay's Return (top left at 640x960) and the back key in one frame: the touch takes one
# step back, from the ingredients to the cold store; the key, a second source, may take the cold
# store's own step back to the title, but never a step of the window that is leaving.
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
    asked = [e for e in run.of("host") if e.get("method") == "ExitAD"]
    check(not asked, f"the title that was leaving took the back key: {asked}")
    check(run.state().get("scene", {}).get("current") == 0,
          f"the cold store's back key leads to the title, got {run.state().get('scene')}")

    run = Run(argv[0], RETURN_AND_BACK, prefix="leaving-")
    check(run.status == 0, f"return and back: exit status {run.status}: {run.stderr[-300:]}")
    scene = run.state().get("scene", {})
    check(scene.get("current") in (2, 0) and scene.get("comeFrom") == 3,
          f"return and back in one frame go one step each, from 3 to 2 (and on to the title); got {scene}")
    # The cold store's step back waits for the title's pictures, so it may come a frame later.
    changes = [e["current"] for e in run.of("scene") if e["frame"] > 300]
    check(changes in ([2], [0], [2, 0]), f"one step back for each source after the touch, got {changes}")

    return check.finish("leaving windows")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
