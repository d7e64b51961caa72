#!/usr/bin/env python3
"""End-to-end check of the daily play time, set on the grown-ups page by touch: a station goes on
past the limit, the next step change shows the resting screen instead, and the step waits there
(the back key does nothing); a restart the same day rests at once; the grown-ups' door on the
resting screen, past its gate and page, lets play go on to the step that waited, and the day's
count starts again.

usage: playtime_check.py CAKESHOP
"""
import os
import shutil
import sys
import tempfile

from cakeshop_run import Checks, difference
from grownups_check import OPEN_GATE, asked_for, run

PAST_THE_LIMIT = 15 * 60 + 5


def keys(sequence, gate="ParentsGate"):
    return "".join(f"tap-node {gate}/Key_{digit}\n" for digit in sequence)


def frame_of(result, tag, text):
    found = [e["frame"] for e in result.of("log", tag=tag) if e["text"].startswith(text)]
    return found[0] if found else None


def scenes_after(result, frame):
    return [e["current"] for e in result.of("scene") if e["frame"] > frame]


def main(argv):
    if len(argv) != 1:
        print(__doc__)
        return 2
    cakeshop = argv[0]
    check = Checks()
    work = tempfile.mkdtemp(prefix="playtime-")
    data = os.path.join(work, "data")

    sequence = asked_for(run(cakeshop, "probe", OPEN_GATE, os.path.join(work, "probe"), work))
    limit = run(cakeshop, "limit", OPEN_GATE + keys(sequence) + f"""wait 0.5
tap-node GrownUpsPage/PlayTime_15
tap-node GrownUpsPage/Button_Close
wait 0.5
goto-scene 3
wait {PAST_THE_LIMIT}
shot {{out}}/station.png
key back
wait 2.5
shot {{out}}/rest.png
key back
wait 1
""", data, work)
    check(limit.status == 0, f"limit: exit {limit.status}: {limit.stderr[-300:]}")
    check(limit.last_state().get("settings", {}).get("playTimeMinutes") == 15, "the page sets 15 minutes")
    back = limit.first("key")
    up = frame_of(limit, "PlayTime", "play time is up")
    check(back is not None and up is not None and up >= back["frame"],
          f"the station goes on past the limit; the step change (frame {back and back['frame']}) rests ({up})")
    check(up is not None and not scenes_after(limit, up), "the step waits behind the resting screen")
    check(difference(limit.path("station.png"), limit.path("rest.png")) > 30, "the resting screen is shown")

    # A restart the same day: the count was kept, the first step change rests.
    door = "goto-scene 3\nwait 1\nkey back\nwait 2.5\ntap-node RestScreen/Button_Door\nwait 0.5\n"
    # The gate's numbers on this run, from a run on a copy of the same settings.
    door_data = shutil.copytree(data, os.path.join(work, "door"))
    door_sequence = asked_for(run(cakeshop, "door-probe", "wait-scene 0\n" + door, door_data, work))
    check(len(door_sequence) == 3, "the resting screen's door opens the gate")
    passed = run(cakeshop, "passed", "wait-scene 0\n" + door + keys(door_sequence) +
                 "wait 0.5\ntap-node GrownUpsPage/Button_Close\nwait 2\n", data, work)
    check(passed.status == 0, f"passed: exit {passed.status}: {passed.stderr[-300:]}")
    rested = frame_of(passed, "PlayTime", "play time is up")
    on = frame_of(passed, "PlayTime", "a grown-up lets play go on")
    check(rested is not None, "after a restart the first step change rests at once")
    check(on is not None and scenes_after(passed, on)[:1] == [2],
          f"past the door the step that waited is made: {on and scenes_after(passed, on)}")

    fresh = run(cakeshop, "fresh", "wait-scene 0\ngoto-scene 3\nwait 1\nkey back\nwait 1\n", data, work)
    check(frame_of(fresh, "PlayTime", "play time is up") is None and 2 in scenes_after(fresh, 0),
          "the day's count started again: play goes on")

    return check.finish("playtime")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
