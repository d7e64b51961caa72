#!/usr/bin/env python3
"""An afternoon of play in one process: the whole route (as route_check plays it, without its
shots) ten times over at 1080x1920, each from the title where the last one ended.

Memory stays flat: the memory held on the title after each route (the resident size of the last
`--stats` event before the next Play) stays within 10 MB of what the first route left, and the
run's peak stays under 200 MB. Flat, not equal: it moves by a few MB from route to route; without
freed memory handed back the same run swings by 40 MB and more.
Every step change of the route has its `stepChange` event. Under the sanitizers (their own
memory) only the flatness is checked.

usage: soak_check.py CAKESHOP
"""
import json
import os
import subprocess
import sys
import tempfile

import route_check
from cakeshop_run import Checks, sanitized

SIZE = "1080x1920"
ROUTES = 10
FROM_FIRST_MB = 10
PEAK_ALLOWED_KB = 200 * 1024
# After the route's last step the title waits 1 s, and the next route 1.5 s more before its Play.
TITLE_FRAMES = 150
TIMEOUT = 600


def route():
    return "".join(line + "\n" for line in route_check.script(route_check.SIZES[SIZE]).splitlines()
                   if not line.startswith("shot"))


def play(cakeshop, routes, work):
    """(events of the trace, peak resident KB, exit status) of the routes played in one run."""
    script = os.path.join(work, "soak.script")
    with open(script, "w") as f:
        f.write(route() * routes)
    trace = os.path.join(work, "trace.jsonl")
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", ASAN_OPTIONS="detect_leaks=0:quarantine_size_mb=0",
               XDG_PICTURES_DIR=os.path.join(work, "Pictures"))
    process = subprocess.Popen([cakeshop, "--headless", "--size", SIZE, "--script", script, "--stats",
                                "--trace", trace, "--data-dir", os.path.join(work, "data"),
                                "--host", "isNativeLoaded=0"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    try:
        _, status, usage = os.wait4(process.pid, 0)
    except BaseException:
        process.kill()
        raise
    with open(trace) as f:
        events = [json.loads(line) for line in f if line.strip()]
    return events, usage.ru_maxrss, os.waitstatus_to_exitcode(status)


def held_on_title(events):
    """MB held on the title after each route: the last stats event before the next route's Play."""
    stats = [e for e in events if e["event"] == "stats"]
    # The title is entered once at the start, then once at the end of each route.
    ends = [e["frame"] for e in events if e["event"] == "scene" and e.get("current") == 0][1:]
    held = []
    for end in ends:
        before = [e for e in stats if end < e["frame"] <= end + TITLE_FRAMES]
        held.append(before[-1]["rssMB"] if before else None)
    return held


def main(argv):
    if len(argv) != 1:
        print(__doc__)
        return 2
    check = Checks()
    plain = not sanitized(argv[0])
    with tempfile.TemporaryDirectory(prefix="soak-") as work:
        events, peak_kb, status = play(argv[0], ROUTES, work)
    check(status == 0, f"exit status {status}")
    held = held_on_title(events)
    print(f"{ROUTES} routes: {held} MB on the title after each, peak {peak_kb // 1024} MB")
    if check(len(held) == ROUTES and None not in held, f"the title reached after each route: {held}"):
        drift = max(abs(mb - held[0]) for mb in held)
        check(drift <= FROM_FIRST_MB, f"{drift:.1f} MB from the first route's {held[0]} MB on the title")
    if plain:
        check(peak_kb <= PEAK_ALLOWED_KB, f"peak {peak_kb // 1024} MB")
    scenes = [e for e in events if e["event"] == "scene"]
    changes = [e for e in events if e["event"] == "stepChange"]
    # The first scene of the run is entered from none: a change too.
    check(len(changes) == len(scenes), f"{len(changes)} stepChange events for {len(scenes)} scenes entered")
    check([c["scene"] for c in changes] == [s.get("current") for s in scenes],
          "each stepChange names the scene entered, in order")
    return check.finish("soak")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
