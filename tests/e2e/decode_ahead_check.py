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

Then the same route with a way back taken at every station (the back key at one, Return at the
next, the menu overlay's Home at the stirring): the step reached back is shown once its pictures
are decoded, so its change decodes no more on the main thread than a step change forward does.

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
# Where the way back of each station leads (the cold store's to the title, the eating table's to
# the photo), and how many chosen pictures the change back may decode.
BACK_TO = {2: 0, 3: 2, 4: 3, 5: 4, 6: 5, 7: 6, 8: 7, 9: 8, 10: 9, 11: 10, 12: 11}
CHOSEN_BACK = {(4, 3): 2, (6, 5): 1, (8, 7): 6, (9, 8): 3, (11, 10): 4, (12, 11): 6}
# The menu overlay's Home, answered Yes: the way back to the title from a station with the menu.
HOME = ["tap-node Button_MenuList", "wait 1", "tap-node Button_Home", "wait 1", "tap-node Button_Yes"]
HOME_FROM = 5


def way_back(station):
    """The commands of a way back from the station, and the scene they lead to."""
    if station == HOME_FROM:
        return HOME, 0
    return ["key back" if station % 2 else "tap-node Button_Return"], BACK_TO[station]


def route_with_backs():
    """The route with a way back two seconds into each station (the back key, Return, Home), and
    the changes (from, to) they make; the station is then opened again from the step before and
    the route goes on."""
    lines = []
    backs = set()
    for line in soak_check.route().splitlines():
        lines.append(line)
        words = line.split()
        if words[0] == "wait-scene" and int(words[1]) in BACK_TO:
            station = int(words[1])
            commands, scene = way_back(station)
            backs.add((station, scene))
            lines += ["wait 2", *commands, f"wait-scene {scene} 5", "wait 1"]
            if scene != BACK_TO[station]:
                lines += [f"goto-scene {BACK_TO[station]}", "wait 1"]
            lines += [f"goto-scene {station}", f"wait-scene {station} 3"]
    return "\n".join(lines) + "\n", backs


def play(cakeshop, script):
    with tempfile.TemporaryDirectory(prefix="decode-ahead-") as work:
        return Run(cakeshop, script, "--stats", "--host", "isNativeLoaded=0", work=work, size=soak_check.SIZE,
                   env_extra={"XDG_PICTURES_DIR": os.path.join(work, "Pictures")})


def check_changes(check, cakeshop, changes, allowed_decodes, name):
    for change in changes:
        step = (change["from"], change["scene"])
        allowed = allowed_decodes.get(step, 0)
        check(change.get("mainThreadDecodes", -1) <= allowed,
              f"{name}: {step[0]} -> {step[1]}: {change.get('mainThreadDecodes')} pictures decoded on the main"
              f" thread (at most {allowed})")
        if not sanitized(cakeshop):
            check(change["cpuMsMax"] < WORST_FRAME_MS,
                  f"{name}: {step[0]} -> {step[1]}: worst frame {change['cpuMsMax']} ms (frame {change['worstFrame']})")
    print(f"{name} (from, to, worst ms, decoded on the main thread):",
          [(c["from"], c["scene"], c["cpuMsMax"], c.get("mainThreadDecodes")) for c in changes])


def main(argv):
    if len(argv) != 1:
        print(__doc__)
        return 2
    check = Checks()
    run = play(argv[0], soak_check.route())
    check(run.status == 0, f"exit status {run.status}: {run.stderr[-300:]}")
    changes = run.of("stepChange")
    check(len(changes) >= 14, f"{len(changes)} step changes in the route")
    check_changes(check, argv[0], changes, CHOSEN, "step changes")

    script, ways = route_with_backs()
    run = play(argv[0], script)
    check(run.status == 0, f"ways back: exit status {run.status}: {run.stderr[-300:]}")
    backs = [c for c in run.of("stepChange") if (c["from"], c["scene"]) in ways]
    check(len(backs) >= len(ways), f"{len(backs)} ways back taken in the route, {len(ways)} stations")
    check_changes(check, argv[0], backs, CHOSEN_BACK, "ways back")
    return check.finish("decode ahead")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
