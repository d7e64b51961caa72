#!/usr/bin/env python3
"""End-to-end check of the window host's pacing: game time follows real time in a small and in a
large window (cakeshop under Xvfb with --stats).

usage: window_pacing_check.py CAKESHOP

A scripted `wait` of a few seconds takes that long on the wall clock, neither faster (a small
window drawing hundreds of frames a second) nor slower (a large window drawing a few); the
stats events, one a real second, are about 60 game frames apart.
"""
import shutil
import sys
import time

from cakeshop_run import Checks, Run

WAIT_SECONDS = 5
# Start-up and shutdown of the program under Xvfb on a busy machine, on top of the wait.
LAUNCH_SLACK_SECONDS = 4.0
# Game frames per real second, as the stats events see them.
FRAMES_PER_SECOND = 60
RATE_TOLERANCE = 0.05
SIZES = [("180x320", "1280x1024"), ("1080x1920", "1280x2200")]

check = Checks()


def check_size(cakeshop, size, screen):
    started = time.monotonic()
    run = Run(cakeshop, f"wait-scene 0 20\nwait {WAIT_SECONDS}\nquit\n", "--stats", size=size, headless=False,
              screen=screen)
    elapsed = time.monotonic() - started
    if not check(run.status == 0, f"{size}: the window host runs under Xvfb ({run.status}: {run.stderr[-300:]})"):
        return
    check(elapsed >= WAIT_SECONDS, f"{size}: a {WAIT_SECONDS} s wait lasts at least that long ({elapsed:.2f} s)")
    check(elapsed <= WAIT_SECONDS + LAUNCH_SLACK_SECONDS,
          f"{size}: a {WAIT_SECONDS} s wait is not stretched ({elapsed:.2f} s in all)")
    startup = run.of("startup")
    check(len(startup) == 1 and 0 < startup[0]["firstSceneMs"] < elapsed * 1000,
          f"{size}: one startup event, within the run ({startup})")
    stats = run.of("stats")
    if not check(len(stats) >= WAIT_SECONDS, f"{size}: a stats event every second ({len(stats)})"):
        return
    # The last one is the end of the run, part of a second.
    seconds = stats[:-1]
    rate = (seconds[-1]["frame"] - seconds[0]["frame"]) / (len(seconds) - 1)
    check(abs(rate - FRAMES_PER_SECOND) <= FRAMES_PER_SECOND * RATE_TOLERANCE,
          f"{size}: game time follows real time ({rate:.1f} frames a second)")
    check(all(e["frames"] > 0 and e["drawCalls"] > 0 and e["triangles"] > 0 for e in seconds),
          f"{size}: every second draws frames, {[(e['frames'], e['drawCalls']) for e in seconds]}")


def main(argv):
    if len(argv) != 1:
        print(__doc__)
        return 2
    if not check(shutil.which("xvfb-run") is not None, "xvfb-run is installed"):
        return check.finish("window pacing")
    for size, screen in SIZES:
        check_size(argv[0], size, screen)
    return check.finish("window pacing")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
