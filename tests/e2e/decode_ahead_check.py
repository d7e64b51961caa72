#!/usr/bin/env python3
"""The pictures of a step are decoded before the step is shown, not in the frames that show it:
the whole route (as route_check plays it, without its shots) headless at 1080x1920 with --stats.

Headless, a picture decoding ahead counts as decoded ahead whenever it is asked for (as on a
device, after the real time of the frames between), so what a step change decodes on the main
thread (its `stepChange` event's `mainThreadDecodes`) is the same run after run: none where the step's pictures are known ahead, and at most a few small ones
where they hang on the child's choices made in the step before (the fruit, the mould's batter,
the saucer, the candle, the decorations). Outside the sanitizers every step change's worst frame
also stays under a bound generous enough for a loaded machine (a frame that decodes a station's
sheet on the main thread takes longer).

usage: decode_ahead_check.py CAKESHOP
"""
import os
import sys
import tempfile

import soak_check
from cakeshop_run import Checks, Run, sanitized

# Step changes (from, to) whose windows ask for pictures the child chose a step before, and at
# most how many of them.
CHOSEN = {(4, 5): 1, (6, 7): 3, (7, 8): 3, (9, 10): 3, (10, 11): 3, (11, 12): 5, (12, 11): 6}
WORST_FRAME_MS = 40


def main(argv):
    if len(argv) != 1:
        print(__doc__)
        return 2
    check = Checks()
    with tempfile.TemporaryDirectory(prefix="decode-ahead-") as work:
        run = Run(argv[0], soak_check.route(), "--stats", "--host", "isNativeLoaded=0", work=work, size=soak_check.SIZE,
                  env_extra={"XDG_PICTURES_DIR": os.path.join(work, "Pictures")})
    check(run.status == 0, f"exit status {run.status}: {run.stderr[-300:]}")
    changes = run.of("stepChange")
    check(len(changes) >= 14, f"{len(changes)} step changes in the route")
    for change in changes:
        step = (change["from"], change["scene"])
        allowed = CHOSEN.get(step, 0)
        check(change.get("mainThreadDecodes", -1) <= allowed,
              f"{step[0]} -> {step[1]}: {change.get('mainThreadDecodes')} pictures decoded on the main thread"
              f" (at most {allowed})")
        if not sanitized(argv[0]):
            check(change["cpuMsMax"] < WORST_FRAME_MS,
                  f"{step[0]} -> {step[1]}: worst frame {change['cpuMsMax']} ms (frame {change['worstFrame']})")
    print("step changes (from, to, worst ms, decoded on the main thread):",
          [(c["from"], c["scene"], c["cpuMsMax"], c.get("mainThreadDecodes")) for c in changes])
    return check.finish("decode ahead")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
